/*
 * Holds three wheel groups in a list, below a stack that shows either a page of numbers or an
 * empty page. A report from any group is first passed on as the container's own signal and then
 * reaches handleHSVChanged(), which turns to the numbers page and fills it. Showing the container
 * or calling clearDisplayHSV() turns back to the empty page. On a resize the width is compared
 * with a remembered first size, and the resulting factor goes to all the groups.
 */
#include <vxwidgets/editors/wheels/VeskColorWheelContainerWidget.h>

#include <vxwidgets/editors/wheels/ColorWheelCaptions_p.h>
#include <vxwidgets/editors/wheels/VeskColorWheelGroupWidget.h>
#include <vxwidgets/theme/Forms_p.h>

#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

// buildForm() places the groups by the fixed indexes 0 to 2, so another count needs another layout
// there.
constexpr int kWheels = 3;

} // namespace

VeskColorWheelContainerWidget::VeskColorWheelContainerWidget(QWidget* inParent)
    : VeskFramePane(inParent)
{
    // The groups must exist before buildForm() puts them into the layout. They start without a
    // parent and become children of this widget when the layout is attached.
    for (int index = 0; index < kWheels; ++index) {
        auto* group = new VeskColorWheelGroupWidget;
        group->setObjectName(QStringLiteral("colorWheelGroup%1").arg(index));
        // Keeps a group at its size hint, so spare room does not stretch it; the wheels grow
        // through setScaleFactor() instead.
        group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(group, &VeskColorWheelGroupWidget::hsvChanged, this, &VeskColorWheelContainerWidget::hsvChanged);
        // Slots run in the order of connection, so directly connected listeners of the container
        // hear a report before the labels change. This slot takes three arguments and drops the
        // final flag.
        connect(group, &VeskColorWheelGroupWidget::hsvChanged, this, &VeskColorWheelContainerWidget::handleHSVChanged);
        mGroups.append(group);
    }
    buildForm();
    for (QLabel* label :
         {mHueLabel, mHueValueLabel, mSaturationLabel, mSaturationValueLabel, mBrightnessLabel, mBrightnessValueLabel})
        ColorWheelCaptions::makeBold(label);
    for (QLabel* caption : {mHueLabel, mSaturationLabel, mBrightnessLabel})
        ColorWheelCaptions::highlight(caption);
}

VeskColorWheelContainerWidget::~VeskColorWheelContainerWidget()
{
    // Deletes the groups while this object is still whole, rather than leaving them to the QWidget
    // destructor. The list is emptied first, so that colorWheelWidget() called meanwhile returns
    // null and not a dangling pointer.
    for (VeskColorWheelGroupWidget* group : std::exchange(mGroups, {}))
        delete group;
}

void VeskColorWheelContainerWidget::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskColorWheelContainerWidget");
    resize(352, 486);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setPanePart(PanePartNone);
    setPaneBorderStyle(PaneBorderStyleNone);
    setPaneState({});
    setPaneSelectionState({});
    setPaneSequenceState({});

    mValuesPage = new QWidget;
    mValuesPage->setObjectName("valuesStackedWidgetPage1");
    // clang-format off
    Row{name("valuesLayout"), spacing(6), margins(0),
        spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
        make(mHueLabel, "hueLabel", tr("H:")),
        make(mHueValueLabel, "hueValueLabel"),
        make(mSaturationLabel, "saturationLabel", tr("S:")),
        make(mSaturationValueLabel, "saturationValueLabel"),
        make(mBrightnessLabel, "brightnessLabel", tr("B:")),
        make(mBrightnessValueLabel, "brightnessValueLabel"),
        spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
    }.attachTo(mValuesPage);
    // clang-format on
    mEmptyPage = new QWidget;
    mEmptyPage->setObjectName("emptyPage");

    // clang-format off
    Column{name("verticalLayout"), spacing(6), margins(0),
        make(mValuesStackedWidget, "valuesStackedWidget"),
        Column{
            Row{Item(mGroups[0]).aligned(Qt::AlignCenter)},
            Row{Item(mGroups[1]).stretched(1).aligned(Qt::AlignCenter),
                Item(mGroups[2]).stretched(1).aligned(Qt::AlignCenter)},
        },
    }.attachTo(this);
    // clang-format on
    mValuesStackedWidget->addWidget(mValuesPage);
    // The stack owns both pages from here on. The page added first is the current one until
    // showEvent() picks the empty page.
    mValuesStackedWidget->addWidget(mEmptyPage);
    setWindowTitle(tr("Form"));
}

VeskColorWheelGroupWidget* VeskColorWheelContainerWidget::colorWheelWidget(int inIndex) const
{
    return inIndex >= 0 && inIndex < mGroups.size() ? mGroups[inIndex] : nullptr;
}

void VeskColorWheelContainerWidget::setTitles(const QList<QString>& inTitles)
{
    if (inTitles.isEmpty() || inTitles.size() != mGroups.size())
        return;
    for (int index = 0; index < mGroups.size(); ++index)
        mGroups[index]->setTitle(inTitles[index]);
}

void VeskColorWheelContainerWidget::clearDisplayHSV()
{
    // The stack takes its size hint from the larger of its pages, so the wheels below do not jump
    // when the numbers go.
    mValuesStackedWidget->setCurrentWidget(mEmptyPage);
}

// Rounds for display only; the signal carries the full values. A hue of 359.6 reads 360, not 0.
void VeskColorWheelContainerWidget::handleHSVChanged(double inHue, double inSaturation, double inValue)
{
    mValuesStackedWidget->setCurrentWidget(mValuesPage);
    // qRound takes halves away from zero, and never shows a negative zero.
    mHueValueLabel->setText(QString::number(qRound(inHue)));
    mSaturationValueLabel->setText(QString::number(qRound(inSaturation)));
    mBrightnessValueLabel->setText(QString::number(qRound(inValue)));
}

void VeskColorWheelContainerWidget::resizeEvent(QResizeEvent* inEvent)
{
    // The first size that the container had is the one at which the wheels are at their smallest. A size of no width
    // gives no factor.
    if (!mReferenceSize.isValid() && inEvent->oldSize().width() > 0)
        mReferenceSize = inEvent->oldSize();
    if (mReferenceSize.isValid()) {
        // The cast avoids an integer division: 600 over a reference of 400 gives 1.5, not 1. Below
        // 1 the wheels stay at their base size, because their size hint never goes under it.
        const double factor = double(inEvent->size().width()) / mReferenceSize.width();
        for (VeskColorWheelGroupWidget* group : std::as_const(mGroups))
            group->setScaleFactor(factor);
    }
    VeskFramePane::resizeEvent(inEvent);
}

void VeskColorWheelContainerWidget::showEvent(QShowEvent* inEvent)
{
    clearDisplayHSV();
    VeskFramePane::showEvent(inEvent);
}

void VeskColorWheelContainerWidget::changeEvent(QEvent* inEvent)
{
    VeskFramePane::changeEvent(inEvent);
    // The captions hold a copy of the theme's colour, so it has to be fetched again. Setting a
    // palette sends PaletteChange, not StyleChange, so this does not call itself again.
    if (inEvent->type() == QEvent::StyleChange) {
        for (QLabel* caption : {mHueLabel, mSaturationLabel, mBrightnessLabel})
            ColorWheelCaptions::highlight(caption);
    }
}

#include "moc_VeskColorWheelContainerWidget.cpp"
