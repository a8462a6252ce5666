/*
 * Builds the row of command buttons and turns each click into the matching signal of the widget,
 * with no other action. Form creates the buttons and the layout, then the constructor gives each
 * button its icon, tooltip and connection. The visibility setters all go through placeButton(),
 * which takes a button out of the layout or puts it back. Their indexes, mostly from indexAfter(),
 * keep the order fixed: clockwise, counterclockwise, flip vertical, flip horizontal, fill,
 * whichever buttons are hidden and in whatever order the setters are called.
 */
#include <vxwidgets/tools/crop/VeskTransformButtonsBase.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QHBoxLayout>

namespace {

constexpr QSize kButtonSize(24, 24);
// Four less than the button each way, which leaves 2 pixels around a centred icon.
constexpr QSize kIconSize(20, 20);

/// Gives inButton an icon from inImage that is tinted as the bars' on/off buttons are. The on/off style makes a
/// button checkable, and these are commands. It also takes the icon size of a free-standing tool button, which would
/// fill these smaller buttons to their edges.
void setCommandIcon(VeskToolButton* inButton, const QImage& inImage)
{
    inButton->initOnOffStyle(inImage, VeskIconPalette::IconTintingOnAlternateOffForeground);
    // This and the icon size must come after initOnOffStyle(), which sets both its own way.
    inButton->setCheckable(false);
    inButton->setIconSize(kIconSize);
}

} // namespace

// The pointers are null until setupUi() has run, so the constructor calls it before anything else.
// Form deletes no widget; the buttons belong to their Qt parent.
struct VeskTransformButtonsBase::Form
{
    QHBoxLayout* mTransformButtonsLayout = nullptr;
    VeskToolButton* mRotateClockwiseButton = nullptr;
    VeskToolButton* mRotateCounterClockwiseButton = nullptr;
    VeskToolButton* mFlipVerticalButton = nullptr;
    VeskToolButton* mFlipHorizontalButton = nullptr;
    VeskToolButton* mFillButton = nullptr;

    void setupUi(QWidget* ioForm)
    {
        using namespace Forms;
        setDefaultName(ioForm, "VeskTransformButtonsBase");
        ioForm->resize(211, 32);
        // With a fixed policy a parent layout keeps the row at its size hint, which follows the
        // buttons still in the layout: five take 5 * 24 + 4 * 4 = 136 pixels, two take 52.
        ioForm->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        ioForm->setWindowTitle(QStringLiteral("Form"));
        // clang-format off
        Row{name("mTransformButtonsLayout"), margins(0), spacing(4), store(mTransformButtonsLayout),
            make(mRotateClockwiseButton, "mRotateClockwiseButton"),
            make(mRotateCounterClockwiseButton, "mRotateCounterClockwiseButton"),
            make(mFlipVerticalButton, "mFlipVerticalButton"),
            make(mFlipHorizontalButton, "mFlipHorizontalButton"),
            make(mFillButton, "mFillButton"),
        }.attachTo(ioForm);
        // clang-format on
        for (VeskToolButton* button : {mRotateClockwiseButton, mRotateCounterClockwiseButton, mFlipVerticalButton,
                                       mFlipHorizontalButton, mFillButton}) {
            button->setFixedSize(kButtonSize);
            button->setIconSize(kIconSize);
            button->setCheckable(false);
        }
    }
};

VeskTransformButtonsBase::VeskTransformButtonsBase(QWidget* inParent)
    : QWidget(inParent)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);

    using Row = VeskTransformButtonsBase;
    // One entry a button: the widget, its icon resource, its tooltip and the signal that its click
    // sends on.
    const std::tuple<VeskToolButton*, const char*, QString, void (Row::*)()> buttons[] = {
        {mForm->mRotateClockwiseButton, ":/VXWidgets/ToolButtons/RotateRight.png", tr("Rotate 90° Clockwise"),
         &Row::rotateClockwiseClicked},
        {mForm->mRotateCounterClockwiseButton, ":/VXWidgets/ToolButtons/RotateLeft.png",
         tr("Rotate 90° Counterclockwise"), &Row::rotateCounterClockwiseClicked},
        {mForm->mFlipVerticalButton, ":/VXWidgets/ToolButtons/FlipVertical.png", tr("Flip Vertically"),
         &Row::flipVerticalClicked},
        {mForm->mFlipHorizontalButton, ":/VXWidgets/ToolButtons/FlipHorizontal.png", tr("Flip Horizontally"),
         &Row::flipHorizontalClicked},
        {mForm->mFillButton, ":/VXWidgets/ToolButtons/Fill.png", tr("Fill Canvas"), &Row::fillClicked},
    };
    for (const auto& [button, path, toolTip, signal] : buttons) {
        setupToolButton(button, QString::fromLatin1(path), toolTip);
        // Connects signal to signal; the checked flag of clicked() is dropped because the row's
        // signals take no argument.
        connect(button, &QAbstractButton::clicked, this, signal);
    }
}

// Defined here, where Form is complete, because unique_ptr needs the full type to delete it.
VeskTransformButtonsBase::~VeskTransformButtonsBase() = default;

void VeskTransformButtonsBase::setupToolButton(VeskToolButton* inButton, const QString& inImagePath,
                                               const QString& inToolTip)
{
    setCommandIcon(inButton, VXWidgetsLoadImage(inImagePath));
    inButton->setToolTip(inToolTip);
}

// The icon setters replace the image only. Going through setCommandIcon() keeps the button
// uncheckable and its icon at 20 pixels, and the tooltip from the constructor stays.
void VeskTransformButtonsBase::setRotateClockwiseIcon(const QImage& inImage)
{
    setCommandIcon(mForm->mRotateClockwiseButton, inImage);
}

void VeskTransformButtonsBase::setRotateCounterClockwiseIcon(const QImage& inImage)
{
    setCommandIcon(mForm->mRotateCounterClockwiseButton, inImage);
}

void VeskTransformButtonsBase::setFillIcon(const QImage& inImage)
{
    setCommandIcon(mForm->mFillButton, inImage);
}

// True only when both are visible, so hiding either flip button makes it false.
bool VeskTransformButtonsBase::flipButtonsVisible() const
{
    return mForm->mFlipVerticalButton->isVisible() && mForm->mFlipHorizontalButton->isVisible();
}

bool VeskTransformButtonsBase::flipVerticalVisible() const
{
    return mForm->mFlipVerticalButton->isVisible();
}

bool VeskTransformButtonsBase::flipHorizontalVisible() const
{
    return mForm->mFlipHorizontalButton->isVisible();
}

bool VeskTransformButtonsBase::fillButtonVisible() const
{
    return mForm->mFillButton->isVisible();
}

bool VeskTransformButtonsBase::rotateClockwiseVisible() const
{
    return mForm->mRotateClockwiseButton->isVisible();
}

bool VeskTransformButtonsBase::rotateCounterClockwiseVisible() const
{
    return mForm->mRotateCounterClockwiseButton->isVisible();
}

// Callers list the left neighbours nearest first, so a hidden neighbour is skipped. With
// counterclockwise hidden, flip vertical finds clockwise at 0 and gets 1; with both hidden it gets
// 0 and leads the row.
int VeskTransformButtonsBase::indexAfter(std::initializer_list<VeskToolButton*> inButtons) const
{
    for (VeskToolButton* button : inButtons) {
        if (const int index = mForm->mTransformButtonsLayout->indexOf(button); index >= 0)
            return index + 1;
    }
    return 0;
}

// inIndex counts places in the layout as it is before the call, with inButton included if it is
// there. Leaving the layout neither hides nor deletes a widget, so visibility is set separately
// and a hidden button can come back later.
void VeskTransformButtonsBase::placeButton(VeskToolButton* inButton, bool inVisible, int inIndex)
{
    inButton->setVisible(inVisible);
    QHBoxLayout* layout = mForm->mTransformButtonsLayout;
    // Taking the button out first keeps the index right when it was already in the row before that place.
    if (const int current = layout->indexOf(inButton); current >= 0) {
        // Removal moves later items down by one. Showing fill again in a full row passes 5 while
        // fill sits at 4, so the index becomes 4, the end of the four that remain.
        layout->removeWidget(inButton);
        if (current < inIndex)
            --inIndex;
    }
    if (inVisible)
        layout->insertWidget(inIndex, inButton);
}

void VeskTransformButtonsBase::setRotateClockwiseVisible(bool inVisible)
{
    placeButton(mForm->mRotateClockwiseButton, inVisible, 0);
}

void VeskTransformButtonsBase::setRotateCounterClockwiseVisible(bool inVisible)
{
    placeButton(mForm->mRotateCounterClockwiseButton, inVisible, indexAfter({mForm->mRotateClockwiseButton}));
}

void VeskTransformButtonsBase::setFlipVerticalVisible(bool inVisible)
{
    // Disabled as well as hidden, so that click() called from code does nothing either.
    mForm->mFlipVerticalButton->setEnabled(inVisible);
    placeButton(mForm->mFlipVerticalButton, inVisible,
                indexAfter({mForm->mRotateCounterClockwiseButton, mForm->mRotateClockwiseButton}));
}

void VeskTransformButtonsBase::setFlipHorizontalVisible(bool inVisible)
{
    mForm->mFlipHorizontalButton->setEnabled(inVisible);
    placeButton(
        mForm->mFlipHorizontalButton, inVisible,
        indexAfter({mForm->mFlipVerticalButton, mForm->mRotateCounterClockwiseButton, mForm->mRotateClockwiseButton}));
}

// Either order gives the same row: if horizontal were placed first, vertical would be inserted
// before it.
void VeskTransformButtonsBase::setFlipButtonsVisible(bool inVisible)
{
    setFlipVerticalVisible(inVisible);
    setFlipHorizontalVisible(inVisible);
}

void VeskTransformButtonsBase::setFillButtonVisible(bool inVisible)
{
    mForm->mFillButton->setEnabled(inVisible);
    // The count is the place past the last item, so fill stays at the right end.
    placeButton(mForm->mFillButton, inVisible, mForm->mTransformButtonsLayout->count());
}

#include "moc_VeskTransformButtonsBase.cpp"
