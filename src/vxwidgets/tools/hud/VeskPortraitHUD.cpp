/*
 * Lays out a one-line panel with a text, a switch and a confirming button under a title row. Form
 * creates the controls and keeps pointers to them; the accessors pass these out, so the host works
 * on the live widgets directly.
 */
#include <vxwidgets/tools/hud/VeskPortraitHUD.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/tools/hud/HudForm_p.h>

// The pointers do not own their widgets, which the panel deletes as its children.
struct VeskPortraitHUD::Form
{
    VeskLabel* vesk_hudtool_windowTitle = nullptr;
    VeskLabel* mText = nullptr;
    VeskCheckBox* mEnhanceTeethCheckBox = nullptr;
    VeskButton* mDoneButton = nullptr;

    void setupUi(VeskPortraitHUD* ioPanel)
    {
        using namespace Forms;
        setDefaultName(ioPanel, "VeskPortraitHUD");
        ioPanel->resize(300, 50);
        ioPanel->setMinimumSize(300, 50);
        ioPanel->setFrameShape(QFrame::NoFrame);
        ioPanel->setFrameShadow(QFrame::Plain);
        // clang-format off
        Column{name("vesk_hudtool_layout"), spacing(0), margins(0), HudForm::fixedSize(),
            HudForm::titleBar(vesk_hudtool_windowTitle, tr("PORTRAIT")),
            make<QWidget>("vesk_hudtool_centralWidget").containing(
                Row{name("horizontalLayout"), margins(4),
                    make(mText, "mText").stretched(100),
                    make(mEnhanceTeethCheckBox, "mEnhanceTeethCheckBox", tr("Include Teeth")),
                    make(mDoneButton, "mDoneButton", tr("OK")),
                }).stretched(100),
        }.attachTo(ioPanel);
        // clang-format on
        ioPanel->setWindowTitle(tr("Lorvick AI"));

        // These calls need the pointers that the layout expression above has just filled.
        mEnhanceTeethCheckBox->setPresentationMode(VeskCheckBox::SwitchMode);
        mEnhanceTeethCheckBox->setMinimumSize(0, 20);
        mDoneButton->setMinimumSize(60, 20);
        mDoneButton->setButtonStyle(VeskButton::LeftAndRightCapButtonAccentStyle);
    }
};

VeskPortraitHUD::VeskPortraitHUD(QWidget* inParent)
    : VeskHUDTool(inParent)
    , mForm(std::make_unique<Form>())
{
    // Must run before any accessor or setText() is used, since until then the pointers in Form are
    // null.
    mForm->setupUi(this);
}

// Defined here, where Form is complete, because unique_ptr needs the full type to delete it.
VeskPortraitHUD::~VeskPortraitHUD() = default;

QPushButton* VeskPortraitHUD::doneButton() const
{
    // The panel keeps ownership; callers may connect to the button but must not delete it.
    return mForm->mDoneButton;
}

VeskCheckBox* VeskPortraitHUD::enhanceTeethCheckBox() const
{
    return mForm->mEnhanceTeethCheckBox;
}

void VeskPortraitHUD::setText(const QString& inText)
{
    mForm->mText->setText(inText);
}

#include "moc_VeskPortraitHUD.cpp"
