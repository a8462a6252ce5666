/*
 * Sets up the controls that bars share and changes the range of a brush-size slider without stray
 * signals. The three brush-size functions run through one helper, which blocks the slider's
 * signals during the rebuild and then compares the value before and after.
 */
#include <vxwidgets/tools/base/ToolBarRows_p.h>

#include <vxcore/platform/VXQtSignalBlocker.h>
#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/sliders/VeskBrushSizeSliders.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

namespace ToolBarRows {

void setUpSlider(VeskPopupSliderBase* ioSlider, const QString& inLabel, const QString& inToolTip)
{
    ioSlider->setLabelText(inLabel);
    ioSlider->setToolTip(inToolTip);
}

void setUpTabletCheckBox(VeskCheckBox* ioBox)
{
    ioBox->setMinimumHeight(22);
    ioBox->setLayoutDirection(Qt::RightToLeft);
}

void setUpRoundButton(VeskTobIconButton* ioButton, const QString& inImage,
                      VeskToolButtonKinds::BackgroundStyle inBackground)
{
    ioButton->setIcon(VXWidgetsLoadIcon(inImage));
    ioButton->setBackgroundStyle(inBackground);
}

namespace {

// Runs inRebuild at once, so the lambdas may capture the slider as a plain pointer. With a size of
// 300 and a new maximum that brings it to 200, listeners get one valueChanged(200); a size that
// stays at 50 reports nothing.
template <typename Rebuild>
void rebuildBrushSizes(VeskBrushSizePopupSliderEditWidget* ioSize, Rebuild inRebuild)
{
    const int before = ioSize->value();
    {
        // The inner braces end the block before the emit below, which would otherwise be
        // swallowed.
        const VXQtSignalBlocker blocker(ioSize);
        inRebuild();
    }
    if (const int after = ioSize->value(); after != before)
        Q_EMIT ioSize->valueChanged(after);
}

} // namespace

void useStandardBrushSizes(VeskBrushSizePopupSliderEditWidget* ioSize)
{
    rebuildBrushSizes(ioSize, [ioSize] { ioSize->useStandardBrushSizes(); });
}

void setMaximumBrushSize(VeskBrushSizePopupSliderEditWidget* ioSize, int inMaximum)
{
    rebuildBrushSizes(ioSize, [ioSize, inMaximum] { ioSize->setMaximumBrushSize(inMaximum); });
}

void setMinimumBrushSize(VeskBrushSizePopupSliderEditWidget* ioSize, int inMinimum)
{
    rebuildBrushSizes(ioSize, [ioSize, inMinimum] { ioSize->setMinimumBrushSize(inMinimum); });
}

} // namespace ToolBarRows
