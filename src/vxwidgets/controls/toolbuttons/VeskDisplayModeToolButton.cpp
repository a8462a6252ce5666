#include <vxwidgets/controls/toolbuttons/VeskDisplayModeToolButton.h>

#include <vxwidgets/theme/VXWidgetsImages.h>

namespace {

struct DisplayMode
{
    VXPreviewDisplayMode mode;
    const char* image;
};

constexpr DisplayMode kDisplayModes[] = {
    {kVXPreviewDisplayModeSingle, ":/VXWidgets/ToolButtons/PreviewSingle.png"},
    {kVXPreviewDisplayModeSplitLeftRight, ":/VXWidgets/ToolButtons/PreviewLRSplit.png"},
};
constexpr int kModeCount = std::ssize(kDisplayModes);

QIcon modeIcon(int inIndex)
{
    const QString path = QLatin1String(kDisplayModes[inIndex].image);
    return VXWidgetsLoadIcon(path, path);
}

} // namespace

VeskDisplayModeToolButton::VeskDisplayModeToolButton(QWidget* inParent)
    : VeskToolButton(modeIcon(0), inParent)
{
    setToolTip(tr("Set the preview area compare mode"));
    setCheckable(false);
    setButtonStyle(IconOnOffStyle);
    setIconSize({20, 20});
    setFixedSize(22, 22);
    setIconTinting({VeskIconPalette::IconTintingNormalForeground, VeskIconPalette::IconTintingDisabledForeground,
                    VeskIconPalette::IconTintingSelectedAlternate});
    connect(this, &QAbstractButton::clicked, this, &VeskDisplayModeToolButton::onClicked);
}

void VeskDisplayModeToolButton::setDisplayMode(VXPreviewDisplayMode inDisplayMode)
{
    for (int index = 0; index < kModeCount; ++index) {
        if (kDisplayModes[index].mode == inDisplayMode && index != mModeIndex)
            setDisplayModeIndex(index);
    }
}

void VeskDisplayModeToolButton::onClicked()
{
    setDisplayModeIndex((mModeIndex + 1) % kModeCount);
}

void VeskDisplayModeToolButton::setDisplayModeIndex(int inIndex)
{
    mModeIndex = inIndex;
    setIcon(modeIcon(inIndex));
    Q_EMIT displayModeActivated(kDisplayModes[inIndex].mode);
}

#include "moc_VeskDisplayModeToolButton.cpp"
