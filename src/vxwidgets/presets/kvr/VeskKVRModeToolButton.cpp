/*
 * Keeps a column mode in mMode and shows it as an icon. A click or setKVRMode() stores the mode,
 * swaps the icon through updateKVRModeButton() and then emits modeChangedSignal(), so a listener
 * that reads kvrMode() back already gets the new value.
 */
#include <vxwidgets/presets/kvr/VeskKVRModeToolButton.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

VeskKVRModeToolButton::VeskKVRModeToolButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setToolTip(tr("Toggle View Mode"));
    setCheckable(false);
    setButtonStyle(IconOnOffStyle);
    // The icons are shapes: the style gives them the theme's ink.
    setIconTinting(VeskIconPalette::IconTintingForeground);
    setFixedSize(26, 26);
    setIconSize({19, 19});
    mListIcon = VXWidgetsLoadIcon(":/VXWidgets/ToolButtons/KVRList.png");
    mOneColumnIcon = VXWidgetsLoadIcon(":/VXWidgets/ToolButtons/KVR1Column.png");
    mTwoColumnIcon = VXWidgetsLoadIcon(":/VXWidgets/ToolButtons/KVR2Column.png");
    mThreeColumnIcon = VXWidgetsLoadIcon(":/VXWidgets/ToolButtons/KVR3Column.png");
    connect(this, &QToolButton::clicked, this, &VeskKVRModeToolButton::onClicked);
    // mMode starts at 2, so the button first shows the two-column icon; no signal goes out for
    // this.
    updateKVRModeButton(mMode);
}

VeskKVRModeToolButton::~VeskKVRModeToolButton() = default;

void VeskKVRModeToolButton::setKVRMode(int inMode)
{
    mMode = inMode;
    updateKVRModeButton(mMode);
    Q_EMIT modeChangedSignal(inMode);
}

void VeskKVRModeToolButton::onClicked()
{
    if (mTextOnlyMode)
        return;
    // Counts 1, 2, 3 and back to 1: from 3 the next value would be 4, which wraps.
    mMode = mMode + 1 == 4 ? 1 : mMode + 1;
    updateKVRModeButton(mMode);
    Q_EMIT modeChangedSignal(mMode);
}

void VeskKVRModeToolButton::updateKVRModeButton(int inMode)
{
    // A mode other than 1 and 3 falls through to the two-column icon.
    setIcon(inMode == 1 ? mOneColumnIcon : inMode == 3 ? mThreeColumnIcon : mTwoColumnIcon);
}

void VeskKVRModeToolButton::setTextOnlyMode(bool inTextOnly)
{
    mTextOnlyMode = inTextOnly;
    updateKVRModeButton(2);
    disconnect(this, &QToolButton::clicked, this, &VeskKVRModeToolButton::onClicked);
}

#include "moc_VeskKVRModeToolButton.cpp"
