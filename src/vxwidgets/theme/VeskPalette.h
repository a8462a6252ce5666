#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>

/// The vocabulary of the theme. Controls never name a colour or a font: they name a role (what is painted) and a group
/// (the state that it is painted in). Theme files use the enumerators' names, so those must not change.
class VXWIDGETS_EXPORT VeskPalette
{
    Q_GADGET

public:
    enum PaletteGroup : int {
        Normal = 0,
        Disabled = 1,
        Highlighted = 3, ///< Hovered, pressed, checked or selected, as the control sees fit.
        Targeted = 4,    ///< The pane that edits go to. Falls back on Normal.
    };
    Q_ENUM(PaletteGroup)

    enum PaletteRole : int {
        DefaultRole,
        WindowBackground,
        WindowText,
        DropShadow,
        Accent,
        HighlightedText,
        HighlightedTextBackground,

        ButtonBackground,
        ButtonText,
        ButtonBorder,
        SegmentedButtonBackground,
        SegmentedButtonSelection,
        SegmentedButtonText,
        AlternateButtonBackground,
        AlternateButtonText,
        AccentButtonBackground,
        AccentButtonText,
        AccentButtonBorder,
        TobButtonBackground,
        TobButtonText,
        CardButtonBackground,
        CardButtonBorder,
        BlueAccentButtonBackground,
        GreenAccentButtonBackground,
        OrangeAccentButtonBackground,
        PurpleAccentButtonBackground,
        RedAccentButtonBackground,
        YellowAccentButtonBackground,

        TabButtonBackground,
        TabButtonBorder,
        TabButtonText,
        TabBarBackground,
        TabBarBorder,
        TabBarText,

        MenuBarBackground,
        MenuBarLine,
        MenuBarText,
        MenuBackground,
        MenuLine,
        OverlayMenuBackground,
        OverlayMenuLine,
        MenuItemText,

        SplashScreenText,
        SpinBoxBackground,
        SpinBoxText,
        ComboBoxBackground,
        ComboBoxText,
        LineEditBackgroundNone,
        LineEditBackground,
        TokenBoxBackground,
        LineEditText,

        ToolButtonIconBackground,
        ToolButtonText,
        ToolButtonNormalText,
        ModuleToolButtonText,
        Checkmark,
        Checkbox,

        FrameBackground,
        FrameRaisedBackground,
        FrameSunkenBackground,
        FrameLine,
        FrameOverlayBackground,
        FrameOverlayLine,

        PaneBackground,
        PaneBorder,
        PaneDivider,
        PaneLine = PaneBorder,
        SubPaneLine = PaneDivider,
        PaneHeaderText,
        ListPaneHeaderText,
        SubPaneHeaderText,

        SliderGrove,
        SliderHandle,
        SliderHandleBorder,
        SliderValue,

        ViewItemText,
        ViewItemBackground,
        CategoryViewItemBackground,
        BrowserBackground,
        BrowserText,
        BrowserSelected,
        BrowserSuperSelected,
        BrowserExpandedStackBackground,
        PresetBrowserBackground,
        PresetBrowserText,
        PresetBrowserBand,
        PresetBrowserListBackground,

        GroupBoxText,
        GroupBoxFrameBackground,
        GroupBoxContentsBackground,

        HistogramBackground,
        HistogramRed,
        HistogramGreen,
        HistogramBlue,
        HistogramRedGreen,
        HistogramRedBlue,
        HistogramGreenBlue,
        HistogramRedGreenBlue,
        HistogramRedLine,
        HistogramGreenLine,
        HistogramBlueLine,
        HistogramBlackClip,
        HistogramWhiteClip,

        ScrollBar,
        ProgressBarGroove,
        ProgressBarContents,
        AlternateProgressBarContents,
        SplitterBackground,
        SplitterHandle,
        SubPaneAccentSelection,

        /// The edge of a text field, which the field's fill alone is too close to its surroundings to give.
        FieldBorder,
        /// A scroll bar's handle while it is dragged, which stands apart from the handle under the mouse.
        ScrollBarPressed,
    };
    Q_ENUM(PaletteRole)

    static constexpr int kRoleCount = ScrollBarPressed + 1;
};
