/*
 * Lays a titled panel over the main window, either directly or inside a modal VeskModalBackground
 * that it creates and moves into. Escape, the close button and a press beside the frame become
 * signals, which the owner answers with closeModal(). With a background, that closes the
 * background, whose deletion takes the frame along. showAndFadeIn() shows the background first,
 * then the frame, and places the frame once it has its size.
 */
#include <vxwidgets/panes/windows/VeskModalFrame.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>
#include <vxwidgets/theme/CommonTransition.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace {

constexpr QSize kInitialSize(272, 201);
constexpr QSize kMinimumSize(200, 200);
constexpr int kHeaderHeight = 32;
constexpr int kCloseButtonSide = 14;
constexpr int kFadeInMs = 150;

} // namespace

VeskModalFrame::VeskModalFrame(bool inWithBackground)
    : VeskFrame(VXWidgetsActiveMainWindow(), Qt::FramelessWindowHint)
    , mHasBackground(inWithBackground)
{
    buildForm();
    if (!inWithBackground)
        return;

    // Has to come before setParent(), while parentWidget() is still the main window.
    auto* shade = new VeskModalBackground(parentWidget(), Qt::Widget, true);
    setParent(shade);
    connect(shade, &VeskModalBackground::clicked, this, &VeskModalFrame::onBackgroundClicked);
}

VeskModalFrame::~VeskModalFrame()
{
    // Left on its own, the background would block the application and refuse to close.
    if (VeskModalBackground* shade = background())
        shade->deleteLater();
}

void VeskModalFrame::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskModalFrame");
    setWindowTitle(tr("Dialog"));
    setFrameStyle(StyledPanel | Plain);
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    setSizePolicy(policy);
    setMinimumSize(kMinimumSize);
    resize(kInitialSize);

    QWidget* header = nullptr;
    VeskCloseButton* closeButton = nullptr;
    // clang-format off
    Column{name("verticalLayout"), store(mFrameLayout), margins(0), spacing(0),
        make(header, "header").containing(
            Row{name("headerLayout"), store(mHeaderLayout), margins(12, 4, 12, 4), spacing(0),
                make(closeButton, "closeButton"),
                spacer(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
                make(mTitle, "title", tr("Undefined")),
                make(mCenterButtons, "centerButtons").containing(
                    Row{name("horizontalLayout"), margins(0, 0, 0, 8), spacing(1)}),
                spacer(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum),
                spacer(kCloseButtonSide, kCloseButtonSide, QSizePolicy::Maximum, QSizePolicy::Minimum),
            }),
        make(mBody, "body"),
    }.attachTo(this);
    // clang-format on

    header->setMinimumWidth(kHeaderHeight);
    header->setFixedHeight(kHeaderHeight);
    // Right to left puts the close button, first in the row, at the right edge. The spacer of the
    // same width at the other end keeps the title in the middle.
    header->setLayoutDirection(Qt::RightToLeft);
    closeButton->setFixedSize(kCloseButtonSide, kCloseButtonSide);
    // The padding of the plain icon style would leave next to nothing of the cross.
    closeButton->setButtonStyle(VeskToolButton::IconOnOffStyle);
    mTitle->setFont(VeskFont::fontPlus());
    // A title that contains markup is shown as typed.
    mTitle->setTextFormat(Qt::PlainText);
    // Undoes the header's direction, so that buttons added here run in their usual order.
    mCenterButtons->setLayoutDirection(Qt::LeftToRight);
    mCenterButtons->setEnabled(false);
    mCenterButtons->hide();

    connect(closeButton, &QAbstractButton::clicked, this, &VeskModalFrame::closeFromCloseButton);
}

/// Null, too, while the background is being destroyed and takes the frame with it.
VeskModalBackground* VeskModalFrame::background() const
{
    // When the background's base destructor deletes its children, the object is no longer a
    // VeskModalBackground and the cast fails.
    return mHasBackground ? qobject_cast<VeskModalBackground*>(parentWidget()) : nullptr;
}

void VeskModalFrame::setTitle(const QString& inTitle)
{
    mTitle->setText(inTitle);
}

void VeskModalFrame::resizeFrameTo(const QSize& inSize)
{
    // The minimum goes first: with the initial 200 x 200 still in force, resizing to 150 x 100
    // would stop at 200 x 200.
    setMinimumSize(inSize);
    resize(inSize);
    mBody->updateGeometry();
}

void VeskModalFrame::resizeFrameTo(int inWidth, int inHeight)
{
    // With margins of 10 on each side, 300 x 200 becomes 320 x 220.
    resizeFrameTo(QSize(inWidth, inHeight).grownBy(mFrameLayout->contentsMargins()));
}

void VeskModalFrame::setBackgroundVisible(bool inVisible)
{
    if (VeskModalBackground* shade = background())
        shade->setVisible(inVisible);
}

void VeskModalFrame::showAndFadeIn(bool inFade)
{
    setBackgroundVisible(true);
    show();
    // Only now has the layout given the frame its size.
    if (!testAttribute(Qt::WA_Moved) && VXWidgetsActiveMainWindow())
        positionOnScreen();
    // Escape gets here only from inside the frame.
    if (!isAncestorOf(window()->focusWidget()))
        setFocus();
    CommonTransition::addDropShadow(this);
    // Set after show(), whose showEvent() has already used the earlier value, which starts as
    // true.
    mFadeIn = inFade;
}

void VeskModalFrame::closeModal()
{
    if (VeskModalBackground* shade = background()) {
        // Without this the background's closeEvent() would refuse.
        shade->setSafeToClose(true);
        shade->close();
    } else {
        close();
    }
}

void VeskModalFrame::centerOnWindow()
{
    if (!VXWidgetsActiveMainWindow())
        Q_EMIT closeFromCloseButton();
    else if (parentWidget())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), parentWidget()->rect()));
}

void VeskModalFrame::positionOnScreen()
{
    centerOnWindow();
}

void VeskModalFrame::keyPressEvent(QKeyEvent* inEvent)
{
    if (inEvent->key() == Qt::Key_Escape)
        Q_EMIT closeFromEscape();
    else
        VeskFrame::keyPressEvent(inEvent);
}

void VeskModalFrame::closeEvent(QCloseEvent* inEvent)
{
    if (!background())
        return;
    // The close request is passed to the background, which would otherwise stay behind, still
    // blocking the application.
    inEvent->ignore();
    closeModal();
}

void VeskModalFrame::showEvent(QShowEvent*)
{
    if (mFadeIn)
        CommonTransition::fadeIn(this, kFadeInMs);
}

/// A press that nothing in the frame takes reaches the background as well.
void VeskModalFrame::onBackgroundClicked(const QMouseEvent* inEvent)
{
    // The press and geometry() are both in the background's coordinates. One more pixel at the
    // right and bottom counts as inside: a frame 272 wide at 364 ends at 635, and 636 is still no
    // click beside it.
    if (!geometry().adjusted(0, 0, 1, 1).contains(inEvent->position().toPoint()))
        Q_EMIT closeFromBackgroundClick();
}

#include "moc_VeskModalFrame.cpp"
