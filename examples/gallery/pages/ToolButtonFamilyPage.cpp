/*
 * Shows a whole family of tool button classes in captioned grids, followed by one button for each
 * named image. The classes are given as template arguments, so a new button is added to the page
 * by naming its type; the caption is derived from the class name at run time. The images come from
 * the enum's meta data in the same way and need no list here.
 */
#include "EditingTools.h"
#include "Page.h"

#include <vxwidgets/controls/toolbuttons/VeskDisplayModeToolButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QMetaEnum>

namespace {

constexpr int kColumns = 6;

// Each type needs a default constructor and its own meta object; without the latter, the caption
// would be that of its base class.
template <typename... Buttons>
void addButtons(Gallery::Sheet& ioSheet, const QString& inHeading)
{
    // The longer ending is removed first: VeskPanToolButton becomes Pan, and VeskBackButton
    // becomes Back. The other way round, the first would end up as PanTool.
    const auto captionOf = [](const QMetaObject& inClass) {
        return QString::fromLatin1(inClass.className()).remove("Vesk").remove("ToolButton").remove("Button");
    };
    ioSheet.addSection(inHeading);
    ioSheet.addGrid({{captionOf(Buttons::staticMetaObject), new Buttons}...}, kColumns);
}

// Lets the compiler read the types from a list object, whose value is not used, and passes them on
// to the overload above.
template <typename... Buttons>
void addButtons(Gallery::Sheet& ioSheet, const QString& inHeading, Gallery::ButtonList<Buttons...>)
{
    addButtons<Buttons...>(ioSheet, inHeading);
}

void addNamedImages(Gallery::Sheet& ioSheet)
{
    const QMetaEnum images = QMetaEnum::fromType<VeskToolButton::ButtonImage>();
    QList<std::pair<QString, QWidget*>> buttons;
    // Starts at 1 and so leaves out the first key of the enum.
    for (int index = 1; index < images.keyCount(); ++index) {
        auto* button = new VeskToolButton;
        // Uses the enum's value for this key, because position and value need not agree.
        button->setButtonImage(static_cast<VeskToolButton::ButtonImage>(images.value(index)));
        buttons.append({images.key(index), button});
    }
    ioSheet.addSection("Images for setButtonImage()");
    ioSheet.addGrid(buttons, kColumns);
}

QWidget* createPage()
{
    auto* sheet = new Gallery::Sheet;
    // The plus joins two type lists into one, so the shared editing tools and the extra ones land
    // in a single grid.
    addButtons(*sheet, "Tools",
               Gallery::kEditingTools
                   + Gallery::ButtonList<VeskCameraCenteringToolButton, VeskCenteringToolButton, VeskDropperToolButton,
                                         VeskFaceToolButton, VeskLightSourceCenteringToolButton, VeskPanToolButton,
                                         VeskQuickMaskBoxToolButton, VeskSkinRefineToolButton, VeskTrimToolButton>());
    addButtons<VeskAddToolButton, VeskBlendToolButton, VeskCopyToolButton, VeskDeleteToolButton,
               VeskFillLayerToolButton, VeskMergeLayersToolButton, VeskReorderToolButton, VeskResetToolButton,
               VeskSmartLayerToolButton, VeskMaskToolButton>(*sheet, "Layers and filters");
    addButtons<VeskCompareViewToolButton, VeskDetailViewToolButton, VeskFilmstripViewToolButton, VeskGridViewToolButton,
               VeskMapViewToolButton, VeskMaskPreviewToolButton, VeskQVBToolButton, VeskSoftProofToolButton,
               VeskBrowseViewToolButton, VeskDisplayModeToolButton>(*sheet, "Views");
    addButtons<VeskDislikeToolButton, VeskLikeToolButton, VeskRotateClockwiseToolButton,
               VeskRotateCounterClockwiseToolButton, VeskStarToolButton>(*sheet, "Marking and turning");
    addButtons<VeskBackButton, VeskLeftArrowToolButton, VeskRightArrowToolButton, VeskDisclosureButton,
               VeskDoubleArrowButton, VeskHamburgerMenuToolButton, VeskCloseButton, VeskSaveButton,
               VeskCloseCancelButton, VeskResetAllButton, VeskTobIconButton>(*sheet, "Arrows and commands");
    addButtons<VeskExtrasToolButton, VeskFilesToolButton, VeskFiltersToolButton, VeskPresetsToolButton,
               VeskPreviewOriginalButton, VeskPresetToolButton>(*sheet, "With text");
    addNamedImages(*sheet);
    return sheet;
}

const Gallery::Page kPage(Gallery::Area::Controls, "Tool button family", createPage);

} // namespace
