/*
 * Builds a dialog that lays out sample controls in three columns and sets them in fixed states for
 * viewing. The constructor creates a Form, which holds a pointer to each control, and then runs
 * its setup before its text pass. The setup describes the widget tree as nested Forms items, one
 * function per group box, and attaches the tree to the dialog. Margins, styles, sizes and checked
 * states follow, since they go through the pointers that building the tree fills in. Captions and
 * tooltips come last, looked up in the dialog's own translation context.
 */
#include <vxwidgets/devtools/VXTestUIButtonsDialog.h>

#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/browse/views/VeskViewModeWidgetWithPopup.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/buttons/VeskLabelButton.h>
#include <vxwidgets/controls/buttons/VeskOnOffCheckBox.h>
#include <vxwidgets/controls/buttons/VeskWacomCheckBox.h>
#include <vxwidgets/controls/choices/VeskBinarySegmentedWidget.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskLabelSlider.h>
#include <vxwidgets/controls/toolbuttons/VeskModuleButton.h>
#include <vxwidgets/controls/toolbuttons/VeskSwapDimensionsButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>
#include <vxwidgets/panes/toolbars/VeskToolGroupWidget.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/tools/crop/VeskTransformButtons.h>
#include <vxwidgets/tools/masking/VeskMaskPreviewWidget.h>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>

namespace {

// Serves both as the translation context and as the name given to Forms::setDefaultName.
// Translations are filed by context, so a changed value here would miss the existing entries, and
// the captions would fall back to their source text.
constexpr char kContext[] = "VXTestUIButtonsDialog";

// Form is a plain struct without a tr() of its own, so the lookup names the context itself. The
// context equals the dialog's class name, which is the one the dialog's tr() would use. Text that
// has no translation comes back as it was passed in.
QString translated(const char* inText)
{
    return QCoreApplication::translate(kContext, inText);
}

/// Group boxes leave room at the top for their titles; the other margins are the style's.
void setTopMargin(QLayout* ioLayout, int inTop)
{
    // setContentsMargins replaces all four sides at once, so the current ones are read first and
    // only the top changes. A layout that belongs to no widget yet reports 0 for margins nobody
    // set, so call this after the tree is attached. The sides written back are explicit from then
    // on and no longer follow a later change of style.
    QMargins margins = ioLayout->contentsMargins();
    margins.setTop(inTop);
    ioLayout->setContentsMargins(margins);
}

/// A control that keeps its own width at the left of its row.
Forms::Item leftSpacer()
{
    // The spacer goes after the control in its row. Expanding lets it take up the spare width, so
    // the control is not stretched; 40 is merely its preferred width. With Minimum as the vertical
    // policy, 20 is a floor for the height.
    return Forms::spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The defaults give a plain push button, so a caller passes the two flags only for buttons that
// show a toggled state. Buttons that are not passed through here, such as mButton_14 and
// mButton_8, keep the style their class starts with.
void styleButton(VeskButton* ioButton, VeskButton::ButtonStyle inStyle, bool inCheckable = false,
                 bool inChecked = false)
{
    // Checkable has to come first, because Qt ignores setChecked on a button that is not
    // checkable. With (true, true) the button ends up checked; in the opposite order it would stay
    // unchecked.
    ioButton->setCheckable(inCheckable);
    ioButton->setChecked(inChecked);
    ioButton->setButtonStyle(inStyle);
}

// Gives the three card samples everything they have in common, so that they differ just in picture
// and state. The caller sets the checked and enabled states afterwards.
void setCardSettings(VeskToolButton* ioButton, VeskToolButton::ButtonImage inImage)
{
    // Expanding lets a card fill the grid columns it spans instead of stopping at the width of its
    // caption. Both stretch factors stay at 0, so no card claims extra room by weight.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    ioButton->setSizePolicy(policy);
    // Must precede the setChecked calls that setUpOtherControls makes on two of the cards, since
    // they would have no effect on a button that is not checkable.
    ioButton->setCheckable(true);
    // Qt tool buttons show only their icon by default, which would hide the captions that
    // retranslateUi gives the cards.
    ioButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ioButton->setButtonStyle(VeskToolButton::IconStyle);
    ioButton->setBackgroundStyle(VeskToolButton::BackgroundStyleCardButton);
    ioButton->setIconTinting(VeskIconPalette::IconTintingForeground);
    ioButton->setButtonImage(inImage);
}

// For the captions in the label pictures box. Right alignment ends the text next to the picture
// that it names, and the minimum height keeps the rows of small text from collapsing.
void setTextLabel(VeskLabel* ioLabel)
{
    ioLabel->setMinimumHeight(22);
    ioLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

// Holds plain pointers that are null until setupUi has built the tree. It owns none of the
// widgets: attached to the dialog's layout, they become the dialog's children or descendants, and
// Qt deletes them with it. Form therefore needs no destructor, and its pointers must not be
// deleted by hand. Keeping the struct in this file also spares users of the header the includes of
// the control classes.
struct VXTestUIButtonsDialog::Form
{
    // The outermost layout. Its size constraint, set in setupUi, decides the size of the whole
    // dialog.
    QHBoxLayout* horizontalLayout_8 = nullptr;
    QWidget* leftWidget = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QWidget* middeWidget = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    // An empty widget at the foot of the middle column. Its stretch of 100 draws the spare height
    // there, so the group boxes above it stay compact.
    QWidget* widget_9 = nullptr;
    QWidget* rightWidget = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_16 = nullptr;

    QGroupBox* groupBoxButtons = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* widget_12 = nullptr;
    QHBoxLayout* horizontalLayout_11 = nullptr;
    VeskButton* mButton_14 = nullptr;
    VeskButton* mButton_7 = nullptr;
    QWidget* widget_11 = nullptr;
    QHBoxLayout* horizontalLayout_10 = nullptr;
    VeskButton* mButton_12 = nullptr;
    VeskButton* mButton_13 = nullptr;
    QWidget* widget_8 = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    VeskButton* mButton_8 = nullptr;
    QWidget* widget_10 = nullptr;
    QHBoxLayout* horizontalLayout_9 = nullptr;
    VeskButton* mButton_11 = nullptr;
    VeskButton* mButton_10 = nullptr;
    VeskButton* mButton_9 = nullptr;
    QWidget* widget_14 = nullptr;
    QHBoxLayout* horizontalLayout_13 = nullptr;
    VeskButton* mButton_19 = nullptr;
    VeskButton* mButton_18 = nullptr;
    QWidget* widget_13 = nullptr;
    QHBoxLayout* horizontalLayout_12 = nullptr;
    VeskButton* mButton_17 = nullptr;
    VeskButton* mButton_16 = nullptr;
    VeskButton* mButton_15 = nullptr;
    QWidget* widget_15 = nullptr;
    QHBoxLayout* horizontalLayout_14 = nullptr;
    VeskButton* mButton_20 = nullptr;
    VeskButton* mButton_24 = nullptr;
    QWidget* widget_3 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    VeskSaveButton* mButton_3 = nullptr;
    VeskCloseCancelButton* mButton_2 = nullptr;
    VeskResetAllButton* mButton_4 = nullptr;
    VeskPreviewOriginalButton* mButton_5 = nullptr;
    VeskLabelButton* mButton_6 = nullptr;
    // Groups for the segmented and tab rows: buttonGroup_2 holds the three segments, buttonGroup_3
    // the two-tab row and buttonGroup the three-tab row. They are no part of the layout tree;
    // setUpButtons creates them.
    QButtonGroup* buttonGroup_2 = nullptr;
    QButtonGroup* buttonGroup_3 = nullptr;
    QButtonGroup* buttonGroup = nullptr;

    QGroupBox* groupBoxCheckBoxes = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    VeskCheckBox* mCheckBox = nullptr;
    VeskOnOffCheckBox* mOnOffCheckBox = nullptr;
    VeskWacomCheckBox* mWacomCheckBox = nullptr;

    QGroupBox* groupBoxLabels = nullptr;
    QVBoxLayout* verticalLayout_7 = nullptr;
    VeskLabel* mLabel_21 = nullptr;
    VeskLabelSlider* mHSlider = nullptr;

    QGroupBox* groupBoxButtonWidgets = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    VeskViewModeWidgetWithPopup* mViewModeWidget = nullptr;
    QWidget* widget_17 = nullptr;
    QHBoxLayout* horizontalLayout_16 = nullptr;
    VeskMaskPreviewWidget* mMaskPreviewWidget = nullptr;
    QWidget* widget_7 = nullptr;
    QHBoxLayout* horizontalLayout_15 = nullptr;
    VeskToolGroupWidget* mToolGroupWidget = nullptr;
    QWidget* widget_6 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    VeskRatingWidget* mRatingdWidget = nullptr;
    QWidget* widget_5 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    VeskLikeDislikeWidget* mLikeDislikeWidget = nullptr;
    QWidget* widget_4 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    VeskTransformButtons* mTransformButtonsWidget = nullptr;
    // Unlike the other composite widgets in this box, this one sits directly in the column, with
    // no row widget and no spacer beside it.
    VeskBinarySegmentedWidget* mBinarySegment = nullptr;

    QGroupBox* groupBoxToolButtons = nullptr;
    QGridLayout* gridLayout = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;
    VeskSmartLayerToolButton* mToolButton_19 = nullptr;
    VeskBlendToolButton* mBlendToolButton = nullptr;
    VeskResetToolButton* mToolButton_17 = nullptr;
    VeskCloseButton* mCloseButton = nullptr;
    // This button and mToolButton_23 are of the general class rather than a single-purpose one.
    // The code here gives them a size but no picture or text.
    VeskToolButton* mToolButton_22 = nullptr;
    VeskToolButton* mToolButton_23 = nullptr;
    VeskZoomToolButton* mZoomToolButton = nullptr;
    VeskPanToolButton* mPanToolButton = nullptr;
    VeskMoveToolButton* mMoveToolButton = nullptr;
    VeskTrimToolButton* mTrimToolButton = nullptr;
    VeskCenteringToolButton* mToolButton_7 = nullptr;
    VeskCropToolButton* mCropToolButton = nullptr;
    VeskMaskingBrushToolButton* mMaskingBrushToolButton = nullptr;
    VeskAdjustmentBrushToolButton* mToolButton_2 = nullptr;
    VeskRetouchToolButton* mRetouchToolButton = nullptr;
    VeskCloneStampToolButton* mToolButton_8 = nullptr;
    VeskMaskingGradientLinearToolButton* mMaskingGradientLinearToolButton = nullptr;
    VeskMaskingGradientRadialToolButton* mMaskingGradientRadialToolButton = nullptr;
    VeskAdjustableGradientToolButton* mToolButton = nullptr;
    VeskQuickMaskBoxToolButton* mToolButton_15 = nullptr;
    VeskDropperToolButton* mToolButton_11 = nullptr;
    VeskFaceToolButton* mFaceToolButton = nullptr;
    VeskSkinRefineToolButton* mToolButton_18 = nullptr;
    VeskLightSourceCenteringToolButton* mToolButton_13 = nullptr;
    VeskCameraCenteringToolButton* mToolButton_6 = nullptr;
    VeskDeleteToolButton* mToolButton_10 = nullptr;
    VeskCopyToolButton* mToolButton_9 = nullptr;
    VeskFillLayerToolButton* mToolButton_12 = nullptr;
    VeskMergeLayersToolButton* mToolButton_14 = nullptr;
    VeskQVBToolButton* mQuickViewButton = nullptr;
    VeskMaskToolButton* mToolButton_20 = nullptr;
    VeskMaskPreviewToolButton* mToolButton_21 = nullptr;
    VeskLikeToolButton* mToolButton_24 = nullptr;
    VeskDislikeToolButton* mToolButton_25 = nullptr;
    VeskBackButton* mButton = nullptr;
    VeskGridViewToolButton* mToolButton_3 = nullptr;
    VeskDetailViewToolButton* mToolButton_4 = nullptr;
    VeskFilmstripViewToolButton* mToolButton_5 = nullptr;
    VeskTobIconButton* mTobIconButton = nullptr;
    VeskSwapDimensionsButton* mSwapDimensionsButton = nullptr;
    VeskShareToolButton* mShareToolButton = nullptr;
    // The three cards differ in state: unchecked, checked, and checked but disabled.
    VeskToolButton* mCardToolButton = nullptr;
    VeskToolButton* mCardToolButtonChecked = nullptr;
    VeskToolButton* mCardToolButtonDisabled = nullptr;

    // The box of label pictures. Its labels come in pairs, one with text and one with a picture,
    // and the numbers in their names do not follow the pairing: mLabel_6 is the caption of mLabel.
    QGroupBox* groupBox_17 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    VeskLabel* mLabel_6 = nullptr;
    VeskLabel* mLabel = nullptr;
    VeskLabel* mLabel_7 = nullptr;
    VeskLabel* mLabel_2 = nullptr;
    VeskLabel* mLabel_8 = nullptr;
    VeskLabel* mLabel_3 = nullptr;
    VeskLabel* mLabel_9 = nullptr;
    VeskLabel* mLabel_4 = nullptr;
    VeskLabel* mLabel_10 = nullptr;
    VeskLabel* mLabel_5 = nullptr;
    VeskLabel* mLabel_15 = nullptr;
    VeskLabel* mLabel_11 = nullptr;
    VeskLabel* mLabel_16 = nullptr;
    VeskLabel* mLabel_12 = nullptr;
    VeskLabel* mLabel_17 = nullptr;
    VeskLabel* mLabel_13 = nullptr;
    VeskLabel* mLabel_18 = nullptr;
    VeskLabel* mLabel_14 = nullptr;
    VeskLabel* mLabel_20 = nullptr;
    VeskLabel* mLabel_19 = nullptr;

    // Meant to run once, on a dialog that has no layout yet. The three stages depend on their
    // order: the tree fills the pointers, the margin calls need layouts that already belong to
    // widgets, and the two set-up functions need the finished controls.
    void setupUi(QDialog* ioDialog)
    {
        Forms::setDefaultName(ioDialog, kContext);
        // This is just a starting size. The SetFixedSize constraint below holds the dialog at the
        // size hint of its layout, so changing these numbers does not change the size in which it
        // is shown.
        ioDialog->resize(1369, 766);
        // clang-format off
        Forms::Row{Forms::name("horizontalLayout_8"), Forms::store(horizontalLayout_8),
            Forms::make(leftWidget, "leftWidget").containing(
                Forms::Column{Forms::name("verticalLayout_3"), Forms::store(verticalLayout_3),
                    buttons(),
                    checkBoxes(),
                    labels(),
                }),
            Forms::make(middeWidget, "middeWidget").containing(
                Forms::Column{Forms::name("verticalLayout_6"), Forms::store(verticalLayout_6),
                    buttonWidgets(),
                    toolButtons(),
                    Forms::make(widget_9, "widget_9").stretched(100),
                }),
            Forms::make(rightWidget, "rightWidget").containing(
                Forms::Column{Forms::name("verticalLayout_2"), Forms::store(verticalLayout_2),
                    labelImages(),
                    Forms::make(widget_16, "widget_16"),
                }),
        }.attachTo(ioDialog);
        // clang-format on
        horizontalLayout_8->setSizeConstraint(QLayout::SetFixedSize);

        // These calls come after attachTo, both because the layout pointers are null before the
        // tree is built and because the style's margins can be read only once a layout has its
        // widget. The two label boxes get 30 pixels at the top, the other four 25.
        setTopMargin(verticalLayout_4, 25);
        setTopMargin(verticalLayout_5, 25);
        setTopMargin(verticalLayout_7, 30);
        setTopMargin(verticalLayout, 25);
        setTopMargin(gridLayout, 25);
        setTopMargin(gridLayout_2, 30);
        // Keeps the picture column from shrinking to the narrow width that its short captions
        // would need.
        groupBox_17->setMinimumWidth(200);

        // The dialog is passed along to become the parent of the button groups, which no layout
        // would adopt.
        setUpButtons(ioDialog);
        setUpOtherControls();
    }

    // The order of the entries is the order on screen, row by row and left to right. Rows of
    // segments and tabs use spacing(0) so that neighbouring caps touch and read as one strip;
    // putting space between them would break the strip apart. A button moved within such a row
    // also needs its cap style changed in setUpButtons.
    Forms::Item buttons()
    {
        using namespace Forms;
        // clang-format off
        return make(groupBoxButtons, "groupBoxButtons").containing(
            Column{name("verticalLayout_4"), store(verticalLayout_4), spacing(2),
                make(widget_12, "widget_12").containing(Row{name("horizontalLayout_11"), store(horizontalLayout_11),
                    make(mButton_14, "mButton_14"),
                    make(mButton_7, "mButton_7"),
                }),
                make(widget_11, "widget_11").containing(Row{name("horizontalLayout_10"), store(horizontalLayout_10),
                    make(mButton_12, "mButton_12"),
                    make(mButton_13, "mButton_13"),
                }),
                make(widget_8, "widget_8").containing(Row{name("horizontalLayout_7"), store(horizontalLayout_7),
                    make(mButton_8, "mButton_8"),
                }),
                make(widget_10, "widget_10").containing(Row{name("horizontalLayout_9"), store(horizontalLayout_9),
                    spacing(0),
                    make(mButton_11, "mButton_11"),
                    make(mButton_10, "mButton_10"),
                    make(mButton_9, "mButton_9"),
                }),
                make(widget_14, "widget_14").containing(Row{name("horizontalLayout_13"), store(horizontalLayout_13),
                    spacing(0),
                    make(mButton_19, "mButton_19"),
                    make(mButton_18, "mButton_18"),
                }),
                make(widget_13, "widget_13").containing(Row{name("horizontalLayout_12"), store(horizontalLayout_12),
                    spacing(0),
                    make(mButton_17, "mButton_17"),
                    make(mButton_16, "mButton_16"),
                    make(mButton_15, "mButton_15"),
                }),
                make(widget_15, "widget_15").containing(Row{name("horizontalLayout_14"), store(horizontalLayout_14),
                    make(mButton_20, "mButton_20"),
                    make(mButton_24, "mButton_24"),
                }),
                make(widget_3, "widget_3").containing(Row{name("horizontalLayout_5"), store(horizontalLayout_5),
                    make(mButton_3, "mButton_3"),
                    make(mButton_2, "mButton_2"),
                    make(mButton_4, "mButton_4"),
                    make(mButton_5, "mButton_5"),
                }),
                make(mButton_6, "mButton_6"),
            });
        // clang-format on
    }

    // Of these three, only mCheckBox is given a caption in retranslateUi; the other two appear as
    // their classes set them up.
    Forms::Item checkBoxes()
    {
        using namespace Forms;
        // clang-format off
        return make(groupBoxCheckBoxes, "groupBoxCheckBoxes").containing(
            Column{name("verticalLayout_5"), store(verticalLayout_5),
                make(mCheckBox, "mCheckBox"),
                make(mOnOffCheckBox, "mOnOffCheckBox"),
                make(mWacomCheckBox, "mWacomCheckBox"),
            });
        // clang-format on
    }

    // The slider gets its orientation and least width later, in setUpOtherControls, and the label
    // its text in retranslateUi.
    Forms::Item labels()
    {
        using namespace Forms;
        // clang-format off
        return make(groupBoxLabels, "groupBoxLabels").containing(
            Column{name("verticalLayout_7"), store(verticalLayout_7),
                make(mLabel_21, "mLabel_21"),
                make(mHSlider, "mHSlider"),
            });
        // clang-format on
    }

    // Six of the widgets share one pattern: a row widget holding the control and then a spacer, so
    // that each is seen at its own width. A new widget added without the spacer would be given the
    // full width of the row, as far as its size policy lets it grow.
    Forms::Item buttonWidgets()
    {
        using namespace Forms;
        // clang-format off
        return make(groupBoxButtonWidgets, "groupBoxButtonWidgets").containing(
            Column{name("verticalLayout"), store(verticalLayout), spacing(0),
                make(widget, "widget").containing(Row{name("horizontalLayout"), store(horizontalLayout),
                    make(mViewModeWidget, "mViewModeWidget"), leftSpacer(),
                }),
                make(widget_17, "widget_17").containing(Row{name("horizontalLayout_16"), store(horizontalLayout_16),
                    make(mMaskPreviewWidget, "mMaskPreviewWidget"), leftSpacer(),
                }),
                make(widget_7, "widget_7").containing(Row{name("horizontalLayout_15"), store(horizontalLayout_15),
                    make(mToolGroupWidget, "mToolGroupWidget"), leftSpacer(),
                }),
                make(widget_6, "widget_6").containing(Row{name("horizontalLayout_4"), store(horizontalLayout_4),
                    make(mRatingdWidget, "mRatingdWidget"), leftSpacer(),
                }),
                make(widget_5, "widget_5").containing(Row{name("horizontalLayout_3"), store(horizontalLayout_3),
                    make(mLikeDislikeWidget, "mLikeDislikeWidget"), leftSpacer(),
                }),
                make(widget_4, "widget_4").containing(Row{name("horizontalLayout_2"), store(horizontalLayout_2),
                    make(mTransformButtonsWidget, "mTransformButtonsWidget"), leftSpacer(),
                }),
                make(mBinarySegment, "mBinarySegment"),
            });
        // clang-format on
    }

    // The positions are row, column and, for the cards, the row and column spans. Gaps in the
    // numbering, such as rows 1 to 3 and column 1, hold no widget of their own. The grid is 13
    // columns wide, 0 to 12, with mToolButton_11 in the last. The cards divide that width as 4 + 4
    // + 5: columns 0 to 3, 4 to 7 and 8 to 12. A button placed beyond column 12 would stick out
    // past the cards.
    Forms::Item toolButtons()
    {
        using namespace Forms;
        // clang-format off
        return make(groupBoxToolButtons, "groupBoxToolButtons").containing(
            Grid{name("gridLayout"), store(gridLayout),
                make(mOverflowToolButton, "mOverflowToolButton").at(0, 0),
                make(mToolButton_19, "mToolButton_19").at(0, 2),
                make(mBlendToolButton, "mBlendToolButton").at(0, 4),
                make(mToolButton_17, "mToolButton_17").at(0, 5),
                make(mCloseButton, "mCloseButton").at(0, 6),
                make(mToolButton_22, "mToolButton_22").at(0, 7),
                make(mToolButton_23, "mToolButton_23").at(0, 8),
                make(mZoomToolButton, "mZoomToolButton").at(4, 0),
                make(mPanToolButton, "mPanToolButton").at(4, 2),
                make(mMoveToolButton, "mMoveToolButton").at(4, 4),
                make(mTrimToolButton, "mTrimToolButton").at(4, 5),
                make(mToolButton_7, "mToolButton_7").at(4, 6),
                make(mCropToolButton, "mCropToolButton").at(4, 7),
                make(mMaskingBrushToolButton, "mMaskingBrushToolButton").at(5, 0),
                make(mToolButton_2, "mToolButton_2").at(5, 2),
                make(mRetouchToolButton, "mRetouchToolButton").at(5, 4),
                make(mToolButton_8, "mToolButton_8").at(5, 5),
                make(mMaskingGradientLinearToolButton, "mMaskingGradientLinearToolButton").at(5, 6),
                make(mMaskingGradientRadialToolButton, "mMaskingGradientRadialToolButton").at(5, 7),
                make(mToolButton, "mToolButton").at(5, 8),
                make(mToolButton_15, "mToolButton_15").at(5, 9),
                make(mToolButton_11, "mToolButton_11").at(5, 12),
                make(mFaceToolButton, "mFaceToolButton").at(7, 0),
                make(mToolButton_18, "mToolButton_18").at(7, 4),
                make(mToolButton_13, "mToolButton_13").at(7, 5),
                make(mToolButton_6, "mToolButton_6").at(7, 6),
                make(mToolButton_10, "mToolButton_10").at(8, 0),
                make(mToolButton_9, "mToolButton_9").at(8, 2),
                make(mToolButton_12, "mToolButton_12").at(8, 4),
                make(mToolButton_14, "mToolButton_14").at(8, 5),
                make(mQuickViewButton, "mQuickViewButton").at(10, 0),
                make(mToolButton_20, "mToolButton_20").at(11, 0),
                make(mToolButton_21, "mToolButton_21").at(11, 2),
                make(mToolButton_24, "mToolButton_24").at(13, 0),
                make(mToolButton_25, "mToolButton_25").at(13, 2),
                make(mButton, "mButton").at(13, 4),
                make(mToolButton_3, "mToolButton_3").at(14, 0),
                make(mToolButton_4, "mToolButton_4").at(14, 2),
                make(mToolButton_5, "mToolButton_5").at(14, 4),
                make(mTobIconButton, "mTobIconButton").at(14, 5),
                make(mSwapDimensionsButton, "mSwapDimensionsButton").at(15, 0),
                make(mShareToolButton, "mShareToolButton").at(15, 2),
                make(mCardToolButton, "mCardToolButton").at(16, 0, 1, 4),
                make(mCardToolButtonChecked, "mCardToolButtonChecked").at(16, 4, 1, 4),
                make(mCardToolButtonDisabled, "mCardToolButtonDisabled").at(16, 8, 1, 5),
            });
        // clang-format on
    }

    // Captions stand in columns 0 and 2, their pictures in columns 1 and 4. For example, mLabel_6
    // at (0, 0) reads "Browse" and mLabel at (0, 1) shows BrowseImage, while mLabel_7 at (0, 2)
    // belongs to mLabel_2 at (0, 4). A new pair needs its two members, two cells here, an entry in
    // the caption list and one in the picture table of setUpOtherControls, and its texts in
    // retranslateUi.
    Forms::Item labelImages()
    {
        using namespace Forms;
        // clang-format off
        return make(groupBox_17, "groupBox_17").containing(
            Grid{name("gridLayout_2"), store(gridLayout_2),
                make(mLabel_6, "mLabel_6").at(0, 0),
                make(mLabel, "mLabel").at(0, 1),
                make(mLabel_7, "mLabel_7").at(0, 2),
                make(mLabel_2, "mLabel_2").at(0, 4),
                make(mLabel_8, "mLabel_8").at(1, 0),
                make(mLabel_3, "mLabel_3").at(1, 1),
                make(mLabel_9, "mLabel_9").at(3, 0),
                make(mLabel_4, "mLabel_4").at(3, 1),
                make(mLabel_10, "mLabel_10").at(3, 2),
                make(mLabel_5, "mLabel_5").at(3, 4),
                make(mLabel_15, "mLabel_15").at(5, 0),
                make(mLabel_11, "mLabel_11").at(5, 1),
                make(mLabel_16, "mLabel_16").at(5, 2),
                make(mLabel_12, "mLabel_12").at(5, 4),
                make(mLabel_17, "mLabel_17").at(7, 0),
                make(mLabel_13, "mLabel_13").at(7, 1),
                make(mLabel_18, "mLabel_18").at(7, 2),
                make(mLabel_14, "mLabel_14").at(7, 4),
                make(mLabel_20, "mLabel_20").at(9, 0),
                make(mLabel_19, "mLabel_19").at(9, 1),
            });
        // clang-format on
    }

    // Needs the buttons to exist already. Styles and checked states are set first and the groups
    // are formed last, so each group takes over a row in which exactly one button is checked.
    void setUpButtons(QDialog* ioDialog)
    {
        styleButton(mButton_7, VeskButton::TextOnlyStyle);
        styleButton(mButton_12, VeskButton::TextOnlyStyle);
        mButton_12->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Checkable and checked from the start, so that the active look can be compared with the
        // plain list button beside it.
        styleButton(mButton_13, VeskButton::TextOnlyStyle, true, true);
        mButton_13->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        // The cap styles must match the order in the row: left cap first, no cap in the middle,
        // right cap last.
        styleButton(mButton_11, VeskButton::LeftCapSegmentedButtonStyle, true, true);
        styleButton(mButton_10, VeskButton::NoCapSegmentedButtonStyle, true);
        styleButton(mButton_9, VeskButton::RightCapSegmentedButtonStyle, true);
        // The two-tab row starts with its left tab checked and the three-tab row with its right
        // one, so a selected tab can be seen at both ends without a click.
        styleButton(mButton_19, VeskButton::LeftCapTabButtonStyle, true, true);
        styleButton(mButton_18, VeskButton::RightCapTabButtonStyle, true);
        styleButton(mButton_17, VeskButton::LeftCapTabButtonStyle, true);
        styleButton(mButton_16, VeskButton::NoCapTabButtonStyle, true);
        styleButton(mButton_15, VeskButton::RightCapTabButtonStyle, true, true);

        styleButton(mButton_20, VeskButton::LeftAndRightCapButtonStyle);
        styleButton(mButton_24, VeskButton::LeftAndRightCapButtonAccentStyle);
        mButton_24->setNotificationBadgeEnabled(true);
        mButton_24->setNotificationBadgeCount(3);

        // The dialog becomes the parent of the new group and deletes it; the group does not own
        // its buttons. Qt's button groups are exclusive by default, so clicking one button
        // unchecks the previous one. The same holds while buttons are added: if two of them were
        // already checked, the one added later would stay checked.
        const auto group = [ioDialog](QButtonGroup*& outGroup, const char* inName,
                                      std::initializer_list<QAbstractButton*> inButtons) {
            outGroup = new QButtonGroup(ioDialog);
            outGroup->setObjectName(QLatin1String(inName));
            for (QAbstractButton* button : inButtons)
                outGroup->addButton(button);
        };
        // The members of a group match one row of the form. Mixing rows would let a click in one
        // strip clear the selection in another.
        group(buttonGroup_2, "buttonGroup_2", {mButton_11, mButton_10, mButton_9});
        group(buttonGroup_3, "buttonGroup_3", {mButton_19, mButton_18});
        group(buttonGroup, "buttonGroup", {mButton_17, mButton_16, mButton_15});
    }

    void setUpOtherControls()
    {
        mCheckBox->setMinimumHeight(22);
        mLabel_21->setMinimumHeight(22);
        mHSlider->setOrientation(Qt::Horizontal);
        mHSlider->setMinimumWidth(36);

        // Button and icon have the same size, which leaves no room around the picture.
        for (VeskToolButton* button : {mToolButton_22, mToolButton_23}) {
            button->setFixedSize(16, 16);
            button->setIconSize(QSize(16, 16));
        }
        // A 19-pixel icon in a 20-pixel button leaves one pixel to spare in each direction. The
        // quick view button below has the same icon size but is 26 pixels wide, leaving 7, or
        // about 3.5 on each side.
        mToolButton_15->setFixedSize(20, 20);
        mToolButton_15->setIconSize(QSize(19, 19));
        mQuickViewButton->setFixedSize(26, 26);
        mQuickViewButton->setIconSize(QSize(19, 19));
        mSwapDimensionsButton->setMinimumHeight(50);
        // The button leaves its picture to its host, and this form stands in for one.
        mSwapDimensionsButton->setIcon(VXWidgetsLoadIcon(QStringLiteral(":/VXWidgets/ToolButtons/CropSwap.png")));

        // setCardSettings has to run on a card before setChecked, as it is what makes the card
        // checkable.
        setCardSettings(mCardToolButton, VeskToolButton::PhotoTypeGeneral);
        setCardSettings(mCardToolButtonChecked, VeskToolButton::PhotoTypeAstro);
        mCardToolButtonChecked->setChecked(true);
        setCardSettings(mCardToolButtonDisabled, VeskToolButton::PhotoTypeFilm);
        mCardToolButtonDisabled->setChecked(true);
        // Disabling keeps the checked state, so this card shows both at once. It only stops the
        // user from toggling it.
        mCardToolButtonDisabled->setEnabled(false);

        // These ten labels are the captions; the ten in the table below are the pictures. A label
        // belongs in one of the two lists, not both.
        for (VeskLabel* label :
             {mLabel_6, mLabel_7, mLabel_8, mLabel_9, mLabel_10, mLabel_15, mLabel_16, mLabel_17, mLabel_18, mLabel_20})
            setTextLabel(label);
        // Ties each picture label to its image. The order of the rows does not matter, because the
        // place on screen comes from labelImages.
        const std::pair<VeskLabel*, VeskLabel::LabelImage> images[] = {
            {mLabel, VeskLabel::BrowseImage},           {mLabel_2, VeskLabel::CatalogImage},
            {mLabel_3, VeskLabel::SingleImage},         {mLabel_4, VeskLabel::OmbrelBatchImage},
            {mLabel_5, VeskLabel::OmbrelOpenImage},     {mLabel_11, VeskLabel::CatalogTessenImage},
            {mLabel_12, VeskLabel::AlbumTessenImage},   {mLabel_13, VeskLabel::QRCodeIOSImage},
            {mLabel_14, VeskLabel::QRCodeAndroidImage}, {mLabel_19, VeskLabel::PhoneImage},
        };
        for (const auto& [label, image] : images)
            label->setLabelImage(image);
        // A floor for the phone picture alone, taller than it is wide; the other picture labels
        // get no minimum size here.
        mLabel_19->setMinimumSize(18, 35);
    }

    // Holds the visible text that this form supplies, apart from the building code. It just calls
    // setters and creates nothing, so it could be run again after a change of language, but never
    // before setupUi, since the pointers would still be null.
    void retranslateUi(QDialog* ioDialog)
    {
        ioDialog->setWindowTitle(translated("Buttons"));

        groupBoxButtons->setTitle(translated("Buttons"));
        mButton_14->setText(translated("Button"));
        mButton_7->setText(translated("Text Only"));
        mButton_12->setText(translated("Left Align List"));
        mButton_13->setText(translated("Left Align Active State"));
        // The text is written as forms write an ampersand, but the button shows every ampersand as it stands.
        mButton_8->setText(translated("Left && Right Cap").replace(QLatin1String("&&"), QLatin1String("&")));
        mButton_11->setText(translated("Left Cap"));
        mButton_10->setText(translated("No Cap"));
        mButton_9->setText(translated("Right Cap"));
        mButton_19->setText(translated("Left Cap Tab"));
        mButton_18->setText(translated("Right Cap Tab"));
        // Same source text as mButton_19 and the same context, so both tabs share one translation
        // entry and cannot be worded differently. The same goes for the two "Right Cap Tab"
        // captions.
        mButton_17->setText(translated("Left Cap Tab"));
        mButton_16->setText(translated("No Cap Tab"));
        mButton_15->setText(translated("Right Cap Tab"));
        mButton_20->setText(translated("Cancel"));
        mButton_24->setText(translated("Getting Started"));
        mButton_3->setText(translated("Save"));
        mButton_2->setText(translated("Close/Cancel"));
        mButton_4->setText(translated("Reset All"));
        mButton_5->setText(translated("Preview/Originnal"));
        mButton_6->setText(translated("LabelButton"));

        groupBoxCheckBoxes->setTitle(translated("CheckBoxes"));
        mCheckBox->setText(translated("CheckBox"));

        groupBoxLabels->setTitle(translated("Labels"));
        mLabel_21->setText(translated("Label"));

        groupBoxButtonWidgets->setTitle(translated("Button Widgets"));

        groupBoxToolButtons->setTitle(translated("ToolButtons"));
        // Ten of the tool buttons get a tooltip here. For the others this function sets none, so
        // whatever their classes provide remains.
        mZoomToolButton->setToolTip(translated("Zoom Tool"));
        mPanToolButton->setToolTip(translated("Pan Tool"));
        mCropToolButton->setToolTip(translated("Crop Tool"));
        mMaskingBrushToolButton->setToolTip(translated("Masking Brush"));
        mToolButton_2->setToolTip(translated("Adjustment Brush"));
        mRetouchToolButton->setToolTip(translated("Retouch Brush"));
        mToolButton_8->setToolTip(translated("Clone Stamp"));
        mMaskingGradientLinearToolButton->setToolTip(translated("Linear Gradient"));
        mMaskingGradientRadialToolButton->setToolTip(translated("Radial Gradient"));
        mToolButton->setToolTip(translated("Adjustable Gradient"));
        // The captions describe the states set in setUpOtherControls and must change along with
        // them. They contain a dash outside ASCII; Qt reads the source text as UTF-8, so this file
        // has to stay in that encoding.
        mCardToolButton->setText(translated("Card Button — normal, hover me"));
        mCardToolButtonChecked->setText(translated("Card Button — checked"));
        mCardToolButtonDisabled->setText(translated("Card Button — disabled and checked"));

        groupBox_17->setTitle(translated("Label Images"));
        // Each caption must name the image that the table in setUpOtherControls assigns to its
        // neighbour in the grid; nothing checks that the two agree.
        mLabel_6->setText(translated("Browse"));
        mLabel_7->setText(translated("Catalog"));
        mLabel_8->setText(translated("Single"));
        mLabel_9->setText(translated("Ombrel Batch"));
        mLabel_10->setText(translated("Ombrel Open"));
        mLabel_15->setText(translated("Catalog Tessen"));
        mLabel_16->setText(translated("Album Tessen"));
        mLabel_17->setText(translated("QR Code iOS"));
        mLabel_18->setText(translated("QR Code Android"));
        mLabel_20->setText(translated("Phone"));
        // The same ten labels as in the picture table. They carry no text, since the caption
        // beside each one names it.
        for (VeskLabel* label :
             {mLabel, mLabel_2, mLabel_3, mLabel_4, mLabel_5, mLabel_11, mLabel_12, mLabel_13, mLabel_14, mLabel_19})
            label->setText(QString());
    }
};

// The Form is created first, with null pointers, and filled in by the calls in the body. The
// parent goes to QDialog, so a dialog with a parent is deleted along with it.
VXTestUIButtonsDialog::VXTestUIButtonsDialog(QWidget* parent)
    : QDialog(parent)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
    mForm->retranslateUi(this);
    // Matches slots to child objects by object name, so it has to come after setupUi, which
    // creates the controls and names them.
    QMetaObject::connectSlotsByName(this);
}

// Defined here because the header only declares Form, and the unique_ptr needs the full type to
// delete it. The member goes first and the widgets after it, when the base class deletes its
// children; this works because Form does nothing with its pointers on destruction.
VXTestUIButtonsDialog::~VXTestUIButtonsDialog() = default;
