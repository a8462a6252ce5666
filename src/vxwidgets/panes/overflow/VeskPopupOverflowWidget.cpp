/*
 * Builds a card with a scroll area in it, and fills the scrolled column as titles, panes and
 * widgets arrive. The title header and the pane stack come into being together, on the first call
 * that needs either. When the panel is shown or moved, the height of the scroll area is capped to
 * the room left on the screen, so the contents scroll instead of running off the bottom.
 */
#include <vxwidgets/panes/overflow/VeskPopupOverflowWidget.h>

#include <vxwidgets/panes/overflow/VeskPopupOverflowScrollArea.h>
#include <vxwidgets/panes/panes/VeskPaneHeader.h>
#include <vxwidgets/panes/panes/VeskPanes.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QScreen>

namespace {

constexpr int kContentsMargin = 10;

} // namespace

VeskPopupOverflowWidget::VeskPopupOverflowWidget(QWidget* inParent)
    : VeskPopupOverflowWidgetBase(inParent)
    , mScrollArea(new VeskPopupOverflowScrollArea)
{
    using namespace Forms;
    setArrowLocation(VeskArrowPane::ArrowLocationTop);

    QWidget* contents = mScrollArea->widget();
    Column{store(mContentsLayout), margins(kContentsMargin)}.attachTo(contents);
    mScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScrollArea->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // The card behind the scroll area is to show through, round corners and all.
    mScrollArea->viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);

    auto* card = new VeskFramePane;
    Column{margins(0), spacing(0), mScrollArea}.attachTo(card);
    setContentsWidget(card);
}

void VeskPopupOverflowWidget::ensureContentPanes()
{
    // The header and the stack are made once, as a pair, and mContentPanes stands for both.
    if (mContentPanes)
        return;
    mTitleHeader = new VeskPaneHeader;
    mTitleHeader->setObjectName(QStringLiteral("mContentLabel"));
    mTitleHeader->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    mContentPanes = new VeskPanes;
    mContentPanes->setObjectName(QStringLiteral("mContentPanes"));
    mContentPanes->layout()->setObjectName(QStringLiteral("mContentPanesLayout"));
    mContentPanes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mContentPanes->setPanePart(VeskFramePane::PanePartContainer);
    mContentPanes->setPaneStyle(VeskFramePane::PaneStyleSubPane);

    // Panes run from edge to edge.
    mContentsLayout->setContentsMargins({});
    mContentsLayout->setSpacing(0);
    mContentsLayout->addWidget(mTitleHeader);
    mContentsLayout->addWidget(mContentPanes, 100);
}

void VeskPopupOverflowWidget::setTitle(const QString& inTitle)
{
    ensureContentPanes();
    mTitleHeader->setHeaderName(inTitle);
}

void VeskPopupOverflowWidget::addPane(VeskPane* inPane)
{
    ensureContentPanes();
    mContentPanes->addPane(inPane);
}

VeskPane* VeskPopupOverflowWidget::addPane(VeskPaneControlsWidget* inControls, const QString& inTitle)
{
    auto* pane = new VeskPane;
    pane->setBody(inControls);
    // Set after the body, because setBody() takes over a window title of the controls, and inTitle
    // is to win.
    pane->setHeaderName(inTitle);
    pane->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    addPane(pane);
    return pane;
}

void VeskPopupOverflowWidget::addWidget(QWidget* inWidget)
{
    if (!inWidget)
        return;
    // With panes present, ensureContentPanes() has taken away the margins of the column, so the
    // widget brings the same 10 itself.
    if (mContentPanes)
        inWidget->setContentsMargins(QMargins() + kContentsMargin);
    mContentsLayout->addWidget(inWidget);
}

void VeskPopupOverflowWidget::showEvent(QShowEvent* inEvent)
{
    VeskPopupOverflowWidgetBase::showEvent(inEvent);
    limitHeightToScreen();
}

void VeskPopupOverflowWidget::moveEvent(QMoveEvent* inEvent)
{
    VeskPopupOverflowWidgetBase::moveEvent(inEvent);
    limitHeightToScreen();
}

void VeskPopupOverflowWidget::limitHeightToScreen()
{
    // Only a top-level panel has a place on a screen to measure against.
    if (!isWindow() || !screen())
        return;
    // Measured from the top, for the scroll area obeys a new limit before the panel has shrunk to match. The room for
    // the arrow is the same below the card as above it.
    const int arrowRoom = mScrollArea->mapTo(this, QPoint()).y() - shadowSize();
    // bottom() is the last row inside the rectangle, hence the 1. With a last row of 1039, the
    // scroll area's top at 300 and an arrow room of 10, the limit is 1039 + 1 - 300 - 10 = 730.
    const int limit = screen()->availableGeometry().bottom() + 1 - mScrollArea->mapToGlobal(QPoint()).y() - arrowRoom;
    // Low on the screen the limit can be tiny or negative; the minimum hint then takes its place.
    mScrollArea->setMaximumHeight(std::max(limit, mScrollArea->minimumSizeHint().height()));
}

#include "moc_VeskPopupOverflowWidget.cpp"
