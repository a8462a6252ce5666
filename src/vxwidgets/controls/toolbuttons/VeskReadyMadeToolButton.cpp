/*
 * Sets up a whole family of tool buttons from one table, so that a class needs only its own row to
 * get its icon, texts, shortcut and size. The constructor receives the class's meta-object, finds
 * the row whose type has the same address and applies the columns one after another, ending with
 * the row's optional finish function. Rows with a name get the large tool tip, the others at most
 * a plain one. The table is constant and shared by all these buttons, while texts are translated
 * anew for each button.
 */
#include <vxwidgets/controls/toolbuttons/VeskReadyMadeToolButton.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/controls/toolbuttons/ToolHelp_p.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <algorithm>

namespace {

/// Everything that sets one ready-made button apart. Texts are translated in the context of the button's class.
struct Recipe
{
    // The key of the row, compared by address and not by class name. It also supplies the
    // translation context for the name and the description.
    const QMetaObject* type = nullptr;
    // Resource path of the icon. It serves both states when checkedImage is null and only the
    // unchecked state otherwise. The arrow rows leave it null and rely on the arrow column
    // instead.
    const char* image = nullptr;
    /// Takes the place of the accent colour as the sign that the button is checked.
    const char* checkedImage = nullptr;
    // Decides whether the button gets the large tool tip. While it is null, the constructor skips
    // describeTool, and the shortcut, animation, description and direction of the row have no
    // effect. A row that sets it must set animation and description too, since describeTool uses
    // both without a test.
    const char* name = nullptr;
    // A pointer, so that the sequence is read when a button is built and not when the table is
    // filled. Null means that the row gives no shortcut, as for the text tool.
    const QKeySequence* shortcut = nullptr;
    /// Names both the animation of the large tool tip and its help page.
    const char* animation = nullptr;
    // English source text for the large tool tip. QT_TRANSLATE_NOOP only marks the literal for
    // extraction and leaves it unchanged; the translation is looked up when a button is built.
    const char* description = nullptr;
    VeskToolButton::ToolTipDirection direction = VeskToolButton::ToolTipDirectionBelow;
    // Plain tool tip for rows without a name. No row sets both, and with both the constructor
    // would apply this one after describeTool has run.
    const char* toolTip = nullptr;
    // A default QSize is -1 by -1 and so not valid, which is how the constructor tells an unset
    // column. A size of 0 by 0 would count as valid and be applied.
    QSize iconSize{};
    // Includes room around the icon: the rows that set it add two to four pixels to width and
    // height, for example 20 by 15 for the icon and 22 by 18 for the button. The reorder row sets
    // only an icon size and leaves the button's own size open.
    QSize fixedSize{};
    // Tools and views that stay on can leave this column out. Rows for one-time actions, such as
    // reset and rotate, have to set it to false, or a click would leave the button checked.
    bool checkable = true;
    // Any value but Qt::NoArrow makes QToolButton show an arrow in place of its icon, so the rows
    // that set it have no image.
    Qt::ArrowType arrow = Qt::NoArrow;
    /// For the odd setting that has no column.
    void (*finish)(VeskToolButton&) = nullptr;
};

// The object name lets style sheets and findChild single out the crop button.
void nameAsCropButton(VeskToolButton& ioButton)
{
    ioButton.setObjectName(QStringLiteral("VeskCropToolButton"));
}

void useOnOffStyle(VeskToolButton& ioButton)
{
    ioButton.setButtonStyle(VeskToolButton::IconOnOffStyle);
}

// Compares the address of the meta-object with each row in turn, so the order of rows does not
// matter as long as a class has just one; with two, the first would win. The returned reference
// points into a static table and stays valid after the call.
const Recipe& recipeFor(const QMetaObject& inClass)
{
    // Filled on the first call and kept for the rest of the program; C++ makes this initialization
    // thread-safe. Designated initializers must follow the order in which Recipe declares its
    // members, and a column left out takes the default given there. Thus the blend row yields a 16
    // by 16 icon in a 20 by 20 button that cannot be checked, with a plain tool tip, no shortcut
    // and no arrow. A new class needs its row here before its first button is built.
    static const Recipe kRecipes[] = {
        {.type = &VeskAdjustableGradientToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/AdjustableGradient.png",
         .name = QT_TRANSLATE_NOOP("VeskAdjustableGradientToolButton", "Adjustable Gradient"),
         .animation = "AdjustableGradient",
         .description = QT_TRANSLATE_NOOP(
             "VeskAdjustableGradientToolButton",
             "Apply adjustments like burning, dodging, detail or color using straight or round gradients.")},
        {.type = &VeskAdjustmentBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/AdjustmentBrush.png",
         .name = QT_TRANSLATE_NOOP("VeskAdjustmentBrushToolButton", "Adjustment Brush"),
         .animation = "LocalAdjustmentBrush",
         .description = QT_TRANSLATE_NOOP("VeskAdjustmentBrushToolButton",
                                          "Paint adjustments like burning, dodging, detail or color anywhere.")},
        {.type = &VeskAIQuickMaskToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/AIQuickMask.png",
         .name = QT_TRANSLATE_NOOP("VeskAIQuickMaskToolButton", "Tapsel AI"),
         .animation = "AIQuickMask",
         .description =
             QT_TRANSLATE_NOOP("VeskAIQuickMaskToolButton",
                               "Quickly create masks by clicking on objects and regions. Tapsel AI does the rest.")},
        {.type = &VeskBlurBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/BlurMask.png",
         .name = QT_TRANSLATE_NOOP("VeskBlurBrushToolButton", "Blur Mask Tool"),
         .shortcut = &VXKeySequence::kToolBlurMask,
         .animation = "BlurMask",
         .description = QT_TRANSLATE_NOOP(
             "VeskBlurBrushToolButton", "Brush along the edge of masks to soften them so they blend more naturally.")},
        {.type = &VeskBrivantBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/BrivantBrush.png",
         .name = QT_TRANSLATE_NOOP("VeskBrivantBrushToolButton", "Brivant Brush"),
         .shortcut = &VXKeySequence::kToolBrivantBrush,
         .animation = "BrivantBrush",
         .description = QT_TRANSLATE_NOOP(
             "VeskBrivantBrushToolButton",
             "Detects and protects edges while brushing. It continually samples the colors under the center of the "
             "brush and only masks those colors. Hold the command key to lock the sampled color.")},
        {.type = &VeskBrivantEraserToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/BrivantEraser.png",
         .name = QT_TRANSLATE_NOOP("VeskBrivantEraserToolButton", "Brivant Eraser"),
         .shortcut = &VXKeySequence::kToolBrivantEraser,
         .animation = "BrivantEraser",
         .description =
             QT_TRANSLATE_NOOP("VeskBrivantEraserToolButton",
                               "Paint over distractions you want to remove, such as people, signs or blemishes.")},
        {.type = &VeskChiselBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ChiselMask.png",
         .name = QT_TRANSLATE_NOOP("VeskChiselBrushToolButton", "Chisel Mask Tool"),
         .shortcut = &VXKeySequence::kToolChiselMask,
         .animation = "ChiselMaskBrush",
         .description = QT_TRANSLATE_NOOP("VeskChiselBrushToolButton",
                                          "Brush along the edge of a mask to push it in or out to reduce halos.")},
        {.type = &VeskCloneStampToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/CloneStamp.png",
         .name = QT_TRANSLATE_NOOP("VeskCloneStampToolButton", "Clone Stamp"),
         .shortcut = &VXKeySequence::kToolCloneStamp,
         .animation = "CloneStamp",
         .description = QT_TRANSLATE_NOOP(
             "VeskCloneStampToolButton",
             "Copy from one area to another. Perfect for removing distractions on patterned backgrounds. Remember you "
             "need to select a source area first by optionclicking on it.")},
        {.type = &VeskCropToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Crop.png",
         .name = QT_TRANSLATE_NOOP("VeskCropToolButton", "Crop Tool"),
         .shortcut = &VXKeySequence::kToolCrop,
         .animation = "Crop",
         .description = QT_TRANSLATE_NOOP(
             "VeskCropToolButton",
             "Recompose your photo to level, remove distractions or match an aspect ratio or paper size."),
         .direction = VeskToolButton::ToolTipDirectionRight,
         .finish = nameAsCropButton},
        {.type = &VeskGenerativeEraserToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/GenerativeEraser.png",
         .name = QT_TRANSLATE_NOOP("VeskGenerativeEraserToolButton", "Generative Eraser"),
         .shortcut = &VXKeySequence::kToolGenerativeEraser,
         .animation = "GenerativeEraser",
         .description =
             QT_TRANSLATE_NOOP("VeskGenerativeEraserToolButton",
                               "Paint over distractions you want to remove, such as people, signs or blemishes.")},
        {.type = &VeskHealingBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/HealingBrush.png",
         .name = QT_TRANSLATE_NOOP("VeskHealingBrushToolButton", "Healing Brush"),
         .shortcut = &VXKeySequence::kToolHealingBrush,
         .animation = "HealingBrush",
         .description = QT_TRANSLATE_NOOP("VeskHealingBrushToolButton",
                                          "Paint over a spot to remove. Then adjust the source outline to match the "
                                          "destination. You can edit and delete each spot as needed.")},
        {.type = &VeskLineMaskToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/LineMaskToolButton.png",
         .name = QT_TRANSLATE_NOOP("VeskLineMaskToolButton", "Line Mask"),
         .shortcut = &VXKeySequence::kToolLineMask,
         .animation = "LineMask",
         .description =
             QT_TRANSLATE_NOOP("VeskLineMaskToolButton", "Create re-editable masks using lines and curves.")},
        {.type = &VeskLiquifyBloatToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/LiquifyBloat.png",
         .name = QT_TRANSLATE_NOOP("VeskLiquifyBloatToolButton", "Bloat Tool"),
         .shortcut = &VXKeySequence::kToolLiquifyBloat,
         .animation = "LiquifyBloatTool",
         .description = QT_TRANSLATE_NOOP("VeskLiquifyBloatToolButton",
                                          "Use this tool to bloat or warp a region slightly. This works like a "
                                          "magnifying glass. It’s perfect for enlarging important details.")},
        {.type = &VeskLiquifyPinchToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/LiquifyPinch.png",
         .name = QT_TRANSLATE_NOOP("VeskLiquifyPinchToolButton", "Pinch Tool"),
         .shortcut = &VXKeySequence::kToolLiquifyPinch,
         .animation = "LiquifyPinchTool",
         .description =
             QT_TRANSLATE_NOOP("VeskLiquifyPinchToolButton",
                               "Use this tool to pinch or warp a region slightly. This makes the region smaller. It’s "
                               "perfect for tucking in wrinkles or making distracting areas smaller.")},
        {.type = &VeskLiquifyToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/LiquifyTool.png",
         .name = QT_TRANSLATE_NOOP("VeskLiquifyToolButton", "Push Tool"),
         .shortcut = &VXKeySequence::kToolLiquifyPush,
         .animation = "LiquifyPushTool",
         .description =
             QT_TRANSLATE_NOOP("VeskLiquifyToolButton",
                               "Use this tool to push or warp a region slightly. Think of it like finger-painting. You "
                               "can use it to nudge an object or push an edge in the right direction.")},
        {.type = &VeskMaskingBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/MaskingBrush.png",
         .name = QT_TRANSLATE_NOOP("VeskMaskingBrushToolButton", "Masking Brush"),
         .shortcut = &VXKeySequence::kToolMaskingBrush,
         .animation = "MaskingBrush",
         .description =
             QT_TRANSLATE_NOOP("VeskMaskingBrushToolButton",
                               "Paint to create or edit masks to blend layers and effects filters selectively.")},
        {.type = &VeskMaskingGradientLinearToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/MaskingGradient.png",
         .name = QT_TRANSLATE_NOOP("VeskMaskingGradientLinearToolButton", "Linear Gradient"),
         .shortcut = &VXKeySequence::kToolMaskingGradientLinear,
         .animation = "AdjustableGradient",
         .description = QT_TRANSLATE_NOOP(
             "VeskMaskingGradientLinearToolButton",
             "Use straight shapes to create or edit masks that blend layers and effects filters selectively.")},
        {.type = &VeskMaskingGradientRadialToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/RadialGradient.png",
         .name = QT_TRANSLATE_NOOP("VeskMaskingGradientRadialToolButton", "Radial Gradient"),
         .shortcut = &VXKeySequence::kToolMaskingGradientRadial,
         .animation = "RadialGradientToolTip",
         .description = QT_TRANSLATE_NOOP(
             "VeskMaskingGradientRadialToolButton",
             "Use round shapes to create or edit masks that blend layers and effects filters selectively.")},
        {.type = &VeskMoveToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/MoveTool.png",
         .name = QT_TRANSLATE_NOOP("VeskMoveToolButton", "Transform Tool"),
         .shortcut = &VXKeySequence::kToolTransform,
         .animation = "Transform",
         .description = QT_TRANSLATE_NOOP("VeskMoveToolButton", "Move, resize and rotate a layer to fit the canvas."),
         .direction = VeskToolButton::ToolTipDirectionRight},
        {.type = &VeskOmnicutToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/OmnicutToolButton.png",
         .name = QT_TRANSLATE_NOOP("VeskOmnicutToolButton", "Omnicut AI"),
         .animation = "Omnicut",
         .description = QT_TRANSLATE_NOOP(
             "VeskOmnicutToolButton",
             "Add adjustments and filters to objects and regions. Just click on what you want to alter."),
         .direction = VeskToolButton::ToolTipDirectionRight},
        {.type = &VeskPortraitToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/PortraitTool.png",
         .name = QT_TRANSLATE_NOOP("VeskPortraitToolButton", "Lorvick AI Tool"),
         .animation = "Portrait",
         .description = QT_TRANSLATE_NOOP(
             "VeskPortraitToolButton",
             "Find faces and automatically retouch them. Use this tool to adjust the skin area for smoothing as well."),
         .direction = VeskToolButton::ToolTipDirectionRight},
        {.type = &VeskQuickMaskToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/QuickMask.png",
         .name = QT_TRANSLATE_NOOP("VeskQuickMaskToolButton", "Original Quick Mask"),
         .shortcut = &VXKeySequence::kToolQuickMask,
         .animation = "QuickMask",
         .description = QT_TRANSLATE_NOOP(
             "VeskQuickMaskToolButton",
             "Quickly create masks by painting areas to keep and drop. The AI Tapsel tool does the rest.")},
        {.type = &VeskRefineBrushToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/RefineMask.png",
         .name = QT_TRANSLATE_NOOP("VeskRefineBrushToolButton", "Refine Brush"),
         .shortcut = &VXKeySequence::kToolRefineBrush,
         .animation = "RefineMaskBrush",
         .description = QT_TRANSLATE_NOOP(
             "VeskRefineBrushToolButton",
             "Brush along the edge of masks to clean up the tough stuff like hair and tree branches.")},
        {.type = &VeskRetouchToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Retouch.png",
         .name = QT_TRANSLATE_NOOP("VeskRetouchToolButton", "Retouch Brush"),
         .shortcut = &VXKeySequence::kToolRetouchBrush,
         .animation = "RetouchBrush",
         .description = QT_TRANSLATE_NOOP(
             "VeskRetouchToolButton",
             "Paint over small blemishes like dust or acne. Reduce the opacity to blend your retouching.")},
        {.type = &VeskSegmentAnythingMaskToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/SegmentAnythingMask.png",
         .name = QT_TRANSLATE_NOOP("VeskSegmentAnythingMaskToolButton", "Tapsel AI"),
         .shortcut = &VXKeySequence::kToolSegmentAnythingMask,
         .animation = "SegmentAnythingMask",
         .description =
             QT_TRANSLATE_NOOP("VeskSegmentAnythingMaskToolButton",
                               "Quickly create masks by clicking on objects and regions. Tapsel AI does the rest.")},
        {.type = &VeskSegmentAnythingToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/SegmentAnythingToolButton.png",
         .name = QT_TRANSLATE_NOOP("VeskSegmentAnythingToolButton", "Omnicut AI"),
         .shortcut = &VXKeySequence::kToolSegmentAnything,
         .animation = "SegmentAnything",
         .description = QT_TRANSLATE_NOOP(
             "VeskSegmentAnythingToolButton",
             "Add adjustments and filters to objects and regions. Just click on what you want to alter."),
         .direction = VeskToolButton::ToolTipDirectionRight},
        {.type = &VeskTextToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/TextToolButton.png",
         .name = QT_TRANSLATE_NOOP("VeskTextToolButton", "Text Tool"),
         .animation = "Text",
         .description = QT_TRANSLATE_NOOP("VeskTextToolButton", "Add, move and edit text boxes."),
         .direction = VeskToolButton::ToolTipDirectionRight},
        {.type = &VeskZoomToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ZoomToolButton.png",
         .name = QT_TRANSLATE_NOOP("VeskZoomToolButton", "Zoom Tool"),
         .shortcut = &VXKeySequence::kToolZoomPan,
         .animation = "ZoomPan",
         .description = QT_TRANSLATE_NOOP(
             "VeskZoomToolButton", "Zoom and pan your photo within the preview area. Click once on the photo to zoom "
                                   "to 100%. Click again to zoom back to fit. Click and drag to reposition the photo."),
         .direction = VeskToolButton::ToolTipDirectionRight},

        {.type = &VeskCameraCenteringToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/CameraCentering.png"},
        {.type = &VeskCenteringToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/Centering.png"},
        {.type = &VeskDropperToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/Dropper.png"},
        {.type = &VeskFaceToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/FaceSelect.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskFaceToolButton", "Face Select Tool (S)")},
        {.type = &VeskLightSourceCenteringToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/LightSourceCentering.png"},
        {.type = &VeskPanToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Pan.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskPanToolButton", "Hand Tool (H)")},
        {.type = &VeskQuickMaskBoxToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/QMTBox.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskQuickMaskBoxToolButton",
                                      "Box tool, drag a box over your subject and press Return")},
        {.type = &VeskSkinRefineToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/FaceEdit.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskSkinRefineToolButton", "Face Edit Tool (E)")},
        {.type = &VeskTrimToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Trim.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskTrimToolButton", "Trim Tool (T)")},

        {.type = &VeskAddToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/EffectsAddFilter.png"},
        {.type = &VeskBlendToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Blend.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskBlendToolButton", "Show/Hide Blending Options"),
         .iconSize = {16, 16},
         .fixedSize = {20, 20},
         .checkable = false},
        {.type = &VeskCopyToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/LayerDuplicate.png"},
        {.type = &VeskDeleteToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/EffectsDeleteFilter.png"},
        {.type = &VeskFillLayerToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/ColorFillLayer.png"},
        {.type = &VeskMergeLayersToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/LayerMerge.png"},
        {.type = &VeskReorderToolButton::staticMetaObject,
         .image = ":/VXWidgets/Effects/EffectsFilterMoveHandle.png",
         .iconSize = {16, 16}},
        {.type = &VeskResetToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Reset.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskResetToolButton", "Reset"),
         .checkable = false},
        {.type = &VeskSmartLayerToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/LayersSmartLayer.png"},

        {.type = &VeskCompareViewToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ViewCompare.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskCompareViewToolButton", "Switch to compare view"),
         .iconSize = {20, 15},
         .fixedSize = {22, 18}},
        {.type = &VeskDetailViewToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ViewDetail.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskDetailViewToolButton", "Switch to detail view"),
         .iconSize = {20, 15},
         .fixedSize = {22, 18}},
        {.type = &VeskFilmstripViewToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ViewFilmstrip.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskFilmstripViewToolButton", "Switch to filmstrip view"),
         .iconSize = {20, 15},
         .fixedSize = {22, 18}},
        {.type = &VeskGridViewToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ViewGrid.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskGridViewToolButton", "Switch to thumbnail view"),
         .iconSize = {20, 15},
         .fixedSize = {22, 18}},
        {.type = &VeskMapViewToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/ViewMap.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskMapViewToolButton", "Switch to map view"),
         .iconSize = {20, 15},
         .fixedSize = {22, 18}},
        {.type = &VeskMaskPreviewToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/MaskPreviewToggle.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskMaskPreviewToolButton", "Show/Hide the Mask View"),
         .iconSize = {20, 20},
         .fixedSize = {22, 22}},
        {.type = &VeskQVBToolButton::staticMetaObject, .image = ":/VXWidgets/ToolButtons/QVB.png"},
        {.type = &VeskSoftProofToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/SoftProof.png",
         .toolTip = QT_TRANSLATE_NOOP("VeskSoftProofToolButton", "Enable/Disable Soft Proofing"),
         .iconSize = {20, 20},
         .fixedSize = {22, 22}},

        {.type = &VeskDislikeToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/DislikeOff.png",
         .checkedImage = ":/VXWidgets/ToolButtons/DislikeOn.png"},
        {.type = &VeskLikeToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/LikeOff.png",
         .checkedImage = ":/VXWidgets/ToolButtons/LikeOn.png"},
        {.type = &VeskRotateClockwiseToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Rotate90CW.png",
         .checkable = false},
        {.type = &VeskRotateCounterClockwiseToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/Rotate90CCW.png",
         .checkable = false},
        {.type = &VeskStarToolButton::staticMetaObject,
         .image = ":/VXWidgets/ToolButtons/StarOff.png",
         .checkedImage = ":/VXWidgets/ToolButtons/StarOn.png"},

        {.type = &VeskBackButton::staticMetaObject,
         .iconSize = {15, 15},
         .fixedSize = {17, 17},
         .checkable = false,
         .arrow = Qt::LeftArrow,
         .finish = useOnOffStyle},
        {.type = &VeskLeftArrowToolButton::staticMetaObject,
         .iconSize = {15, 15},
         .fixedSize = {17, 17},
         .checkable = false,
         .arrow = Qt::LeftArrow,
         .finish = useOnOffStyle},
        {.type = &VeskRightArrowToolButton::staticMetaObject,
         .iconSize = {15, 15},
         .fixedSize = {17, 17},
         .checkable = false,
         .arrow = Qt::RightArrow},
    };

    // The projection &Recipe::type makes the search compare each row's pointer with &inClass. A
    // subclass with Q_OBJECT has a meta-object of its own, which does not match the row of its
    // base class.
    const Recipe* recipe = std::ranges::find(kRecipes, &inClass, &Recipe::type);
    // qFatal logs the class name and ends the program, so the return below never dereferences the
    // end of the array. A forgotten row shows as soon as such a button is built.
    if (recipe == std::end(kRecipes))
        qFatal("%s is not a ready-made tool button", inClass.className());
    return *recipe;
}

// Meant for the plain ASCII resource paths of the table. QLatin1String reads every byte as one
// character, so it would garble the curly apostrophes in the bloat and pinch descriptions, which
// take several bytes in UTF-8; those texts go through tr instead.
QImage loadImage(const char* inPath)
{
    return VXWidgetsLoadImage(QLatin1String(inPath));
}

// Applies the part of a row that only named tools have: the name, the shortcut and the large tool
// tip with its animation, text and help link. Of the pointers it reads, only the shortcut may be
// null.
void describeTool(VeskToolButton& ioButton, const Recipe& inRecipe)
{
    // QMetaObject::tr looks the text up under the class name, so the context in the table's
    // QT_TRANSLATE_NOOP must be spelled exactly like the class. With another context Qt finds no
    // translation and shows the English text without any warning. For the push tool, the context
    // is VeskLiquifyToolButton and the text is Push Tool.
    ioButton.setToolName(inRecipe.type->tr(inRecipe.name, nullptr));
    // Rows such as omnicut and adjustment brush have no sequence; the test keeps a null pointer
    // from being dereferenced.
    if (inRecipe.shortcut)
        ioButton.setShortcut(*inRecipe.shortcut);
    // The key need not be unique to a class: the linear masking gradient uses AdjustableGradient,
    // so it shows the same animation and links to the same help page as the adjustable gradient
    // button.
    ioButton.setToolTipImage(ToolHelp::animation(inRecipe.animation));
    ioButton.setToolTipUrl(ToolHelp::link(inRecipe.animation));
    ioButton.setToolTipDetailed(inRecipe.type->tr(inRecipe.description, nullptr));
    ioButton.setToolTipDirection(inRecipe.direction);
}

} // namespace

// Derived classes pass their own meta-object because metaObject() would not help here: while a
// base constructor runs, virtual calls do not reach the derived class. The steps go from pictures
// to texts to sizes, and a column that is null or invalid is skipped, so the button keeps what
// VeskToolButton set up. Checkability and arrow are applied in every case.
VeskReadyMadeToolButton::VeskReadyMadeToolButton(const QMetaObject& inClass, QWidget* inParent)
    : VeskToolButton(inParent)
{
    const Recipe& recipe = recipeFor(inClass);
    // Three cases. Like, dislike and star have a picture for each state, and the checked one goes
    // first: star passes StarOn.png and then StarOff.png. Both arguments have the same type, so a
    // swap would compile and show the wrong states. These rows set image as well, so checkedImage
    // has to be tested before image. Tools with one picture show it in both states and signal the
    // checked one by tint. Arrow rows have neither path and get no picture.
    if (recipe.checkedImage)
        setIconOnOffPixmap(loadImage(recipe.checkedImage), loadImage(recipe.image),
                           VeskIconPalette::IconTintingForeground);
    else if (recipe.image)
        setIconOnOffPixmap(loadImage(recipe.image), VeskIconPalette::IconTintingOnAlternateOffForeground);

    if (recipe.name)
        describeTool(*this, recipe);
    // Uses inClass in place of recipe.type; both are the same meta-object, as recipeFor matched
    // them by address. Rows such as centering have neither a name nor a plain tool tip, and then
    // none is set here.
    if (recipe.toolTip)
        setToolTip(inClass.tr(recipe.toolTip, nullptr));
    if (recipe.iconSize.isValid())
        setIconSize(recipe.iconSize);
    // A fixed size sets minimum and maximum alike, so a layout can no longer stretch the button.
    // The test matters: an unset column holds -1 by -1, and QWidget does not accept negative
    // sizes.
    if (recipe.fixedSize.isValid())
        setFixedSize(recipe.fixedSize);
    // Applied without a condition, so the row decides and not the base class. Rotate, reset, blend
    // and the arrow buttons end up not checkable, a star button checkable.
    setCheckable(recipe.checkable);
    // For rows without an arrow this passes Qt::NoArrow, which keeps the icon set above visible.
    // The back button passes Qt::LeftArrow and has no icon to hide.
    setArrowType(recipe.arrow);
    // Last, so that a finish function sees the configured button and can override any column. It
    // runs while the derived class is not constructed yet, so it must use only what VeskToolButton
    // offers and not cast to the final class.
    if (recipe.finish)
        recipe.finish(*this);
}
