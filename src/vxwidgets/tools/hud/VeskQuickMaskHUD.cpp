/*
 * Lays out a panel of constant width with wrapped instructions above a row with a check box and
 * two buttons. Form builds the widgets once, in the constructor, and the accessors then hand them
 * to the host, which makes all the connections. The instructions have a default text that the host
 * can replace at any time.
 */
#include <vxwidgets/tools/hud/VeskQuickMaskHUD.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBoxHUD.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/tools/hud/HudForm_p.h>

namespace {

// Used for both the panel and its body; the two must agree, as the column around the body has no
// margins.
constexpr int kWidth = 300;
constexpr QSize kButtonSize(60, 20);

} // namespace

// Only refers to the widgets; the panel owns them as its children. Its tr() is the panel's, which
// sets the translation context.
struct VeskQuickMaskHUD::Form
{
    VeskLabel* vesk_hudtool_windowTitle = nullptr;
    VeskLabel* mText = nullptr;
    VeskCheckBoxHUD* mCBDontShowHUD = nullptr;
    VeskButton* mApplyButton = nullptr;
    VeskButton* mDoneButton = nullptr;

    void setupUi(VeskQuickMaskHUD* ioPanel)
    {
        using namespace Forms;
        setDefaultName(ioPanel, "VeskQuickMaskHUD");
        ioPanel->resize(kWidth, 116);
        ioPanel->setMinimumSize(kWidth, 50);
        ioPanel->setMaximumSize(kWidth, QWIDGETSIZE_MAX);
        ioPanel->setFrameShape(QFrame::NoFrame);
        ioPanel->setFrameShadow(QFrame::Plain);
        // Needed only while building, to size the central widget after the layout exists, so it is
        // not a field of Form.
        QWidget* body = nullptr;
        // clang-format off
        Column{name("vesk_hudtool_layout"), spacing(0), margins(0), HudForm::fixedSize(),
            HudForm::titleBar(vesk_hudtool_windowTitle, tr("AI TAPSEL")),
            make(body, "vesk_hudtool_centralWidget").containing(
                Column{name("verticalLayout"), margins(4),
                    make(mText, "mText", tr("Use the red Drop mode to mark the area(s) you want to paint-out. Then "
                        "use the green Keep mode to mark the areas you want to paint-in. Press Apply to preview the "
                        "mask. You can continue painting red or green until the desired mask is reached. Then press "
                        "Done or switch tools to create the final mask. The edges will be automatically refined "
                        "when you do.")).stretched(100),
                    make<QWidget>("widget").containing(
                        Row{name("horizontalLayout"), margins(4, 0, 4, 0),
                            make(mCBDontShowHUD, "mCBDontShowHUD"),
                            make(mApplyButton, "mApplyButton", tr("Apply")),
                            make(mDoneButton, "mDoneButton", tr("Done")),
                        }),
                }),
        }.attachTo(ioPanel);
        // clang-format on
        ioPanel->setWindowTitle(tr("AI Tapsel"));

        // The layout sizes the panel to its contents, so the body is what holds the width at 300.
        // Without these limits the long instructions could ask for a different width.
        body->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        body->setMinimumSize(kWidth, 0);
        body->setMaximumSize(kWidth, QWIDGETSIZE_MAX);
        // With the width held, a longer text adds lines and makes the panel taller.
        mText->setWordWrap(true);
        mCBDontShowHUD->setText(tr("Do not show"));
        mCBDontShowHUD->setMinimumSize(170, 25);
        mApplyButton->setToolTip(tr("Creates or updates the mask preview based on your keep and drop strokes"));
        mDoneButton->setToolTip(tr("Creates your final mask and refines the edges"));
        // A minimum, not a fixed size: both buttons start at 60 by 20 or more and a longer
        // translated caption can widen them.
        for (VeskButton* button : {mApplyButton, mDoneButton})
            button->setMinimumSize(kButtonSize);
    }
};

VeskQuickMaskHUD::VeskQuickMaskHUD(QWidget* inParent)
    : VeskHUDTool(inParent)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
}

// Has to stay in this file: the header only declares Form, and unique_ptr can't delete an
// incomplete type.
VeskQuickMaskHUD::~VeskQuickMaskHUD() = default;

QPushButton* VeskQuickMaskHUD::applyButton() const
{
    // Returned as the base type, so callers need not know VeskButton. The panel keeps ownership.
    return mForm->mApplyButton;
}

QPushButton* VeskQuickMaskHUD::doneButton() const
{
    return mForm->mDoneButton;
}

VeskCheckBoxHUD* VeskQuickMaskHUD::dontShowHUDButton() const
{
    return mForm->mCBDontShowHUD;
}

void VeskQuickMaskHUD::setText(const QString& inText)
{
    // Replaces the built-in instructions completely; they are not kept, so the host must supply
    // them again to get them back.
    mForm->mText->setText(inText);
}

#include "moc_VeskQuickMaskHUD.cpp"
