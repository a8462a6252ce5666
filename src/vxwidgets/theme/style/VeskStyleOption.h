#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/theme/VeskButtonKinds.h>
#include <vxwidgets/theme/VeskCheckBoxKinds.h>
#include <vxwidgets/theme/VeskComboBoxKinds.h>
#include <vxwidgets/theme/VeskFrameKinds.h>
#include <vxwidgets/theme/VeskIconPalette.h>
#include <vxwidgets/theme/VeskPalette.h>
#include <vxwidgets/theme/VeskPaneKinds.h>
#include <vxwidgets/theme/VeskProgressBarKinds.h>
#include <vxwidgets/theme/VeskTextFieldKinds.h>
#include <vxwidgets/theme/VeskToolButtonKinds.h>

#include <QStyleOption>

#include <limits>
#include <type_traits>

/// Tells apart the extended options that share a Qt base, and with it their type and version.
enum class VeskOptionTag {
    Button,
    Checkbox,
    ComboBox,
    Frame,
    GroupBox,
    LineEdit,
    MenuItem,
    ProgressBar,
    Slider,
    SpinBox,
    Tab,
    TextEdit,
    ToolButton,
    ViewItem,
};

/// The base of the options through which themed widgets tell VeskStyle more than Qt's options can carry.
///
/// An extended option keeps the type of its Qt base and raises the version, so Qt and other styles take it for the
/// plain option, and qstyleoption_cast finds the extras. VeskStyle accepts plain options too: it upgrades them,
/// and completes those that have an `initExtraFrom()` from the widget unless `extraInitialized` is already set.
template <typename Base>
class VeskExtendedOption : public Base
{
public:
    using QtOption = Base;
    enum StyleOptionVersion { Version = 2 };

    VeskOptionTag tag() const { return mTag; }

protected:
    VeskExtendedOption(int inVersion, VeskOptionTag inTag)
        : Base(inVersion)
        , mTag(inTag)
    {
    }

    // Qt's own copy constructors reset the version, which would leave the copy a plain option.
    VeskExtendedOption(const VeskExtendedOption& inOther)
        : VeskExtendedOption(Version, inOther.mTag)
    {
        Base::operator=(inOther);
    }

    VeskExtendedOption& operator=(const VeskExtendedOption&) = default;
    ~VeskExtendedOption() = default;

private:
    VeskOptionTag mTag;
};

template <typename Pointer>
concept VeskExtendedOptionPointer = std::is_same_v<decltype(std::remove_pointer_t<Pointer>::Tag), const VeskOptionTag>;

/// Qt's cast, which for an extended option also checks the tag: a check box's option is no push button's.
template <VeskExtendedOptionPointer T>
T qstyleoption_cast(const QStyleOption* inOption)
{
    using Option = std::remove_cv_t<std::remove_pointer_t<T>>;
    if (!inOption || inOption->type != Option::Type || inOption->version < Option::Version)
        return nullptr;
    const auto* extended = static_cast<const VeskExtendedOption<typename Option::QtOption>*>(inOption);
    return extended->tag() == Option::Tag ? static_cast<T>(extended) : nullptr;
}

template <VeskExtendedOptionPointer T>
T qstyleoption_cast(QStyleOption* inOption)
{
    using Option = std::remove_pointer_t<T>;
    return const_cast<T>(qstyleoption_cast<const Option*>(static_cast<const QStyleOption*>(inOption)));
}

/// Push buttons.
class VXWIDGETS_EXPORT VeskStyleOptionButton : public VeskExtendedOption<QStyleOptionButton>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::Button;

    VeskStyleOptionButton()
        : VeskStyleOptionButton(Version)
    {
    }

    /// Reads whether the button is checkable, and turns an ordinary default button into an accent button.
    void initExtraFrom(const QWidget* inWidget);

    QFont font;
    VeskButtonKinds::ButtonStyle buttonStyle = VeskButtonKinds::LeftAndRightCapButtonStyle;
    VeskPalette::PaletteRole backgroundButtonRole = VeskPalette::DefaultRole;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool checkable = false;
    bool extraInitialized = false;

protected:
    explicit VeskStyleOptionButton(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Check boxes and switches.
class VXWIDGETS_EXPORT VeskStyleOptionCheckbox : public VeskExtendedOption<QStyleOptionButton>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::Checkbox;

    VeskStyleOptionCheckbox()
        : VeskStyleOptionCheckbox(Version)
    {
    }

    void initExtraFrom(const QWidget* inWidget);

    VeskCheckBoxKinds::PresentationMode presentationMode = VeskCheckBoxKinds::CheckboxMode;
    bool extraInitialized = false;

protected:
    explicit VeskStyleOptionCheckbox(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Combo boxes.
class VXWIDGETS_EXPORT VeskStyleOptionComboBox : public VeskExtendedOption<QStyleOptionComboBox>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::ComboBox;

    VeskStyleOptionComboBox()
        : VeskStyleOptionComboBox(Version)
    {
    }

    QFont font;
    VeskComboBoxKinds::BackgroundStyle backgroundStyle = VeskComboBoxKinds::BackgroundStyleStandard;

protected:
    explicit VeskStyleOptionComboBox(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Frames with rounded sides.
class VXWIDGETS_EXPORT VeskStyleOptionFrame : public VeskExtendedOption<QStyleOptionFrame>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::Frame;

    VeskStyleOptionFrame()
        : VeskStyleOptionFrame(Version)
    {
    }

    VeskFrameKinds::CornerShapes cornerShapes = VeskFrameKinds::CornerShapeNone;
    int cornerRadius = std::numeric_limits<int>::max(); ///< The default makes rounded sides fully round.
    bool hudOverlay = false;

protected:
    explicit VeskStyleOptionFrame(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// The container, header or body of a pane.
class VXWIDGETS_EXPORT VeskStyleOptionFramePane : public VeskStyleOptionFrame
{
public:
    enum StyleOptionVersion { Version = 5 };

    VeskStyleOptionFramePane()
        : VeskStyleOptionFramePane(Version)
    {
    }
    VeskStyleOptionFramePane(const VeskStyleOptionFramePane& inOther)
        : VeskStyleOptionFramePane(Version)
    {
        *this = inOther;
    }
    VeskStyleOptionFramePane& operator=(const VeskStyleOptionFramePane&) = default;

    /// Works out `paneGroup` from the panes that the widget lies in.
    void initExtraFrom(const QWidget* inWidget);

    VeskPaneKinds::PaneStyle paneStyle = VeskPaneKinds::PaneStyleStandard;
    VeskPaneKinds::PanePart panePart = VeskPaneKinds::PanePartContainer;
    VeskPaneKinds::PaneBorderStyle paneBorderStyle = VeskPaneKinds::PaneBorderStyleNone;
    VeskPalette::PaletteRole backgroundPaneRole = VeskPalette::DefaultRole;
    VeskPalette::PaletteGroup paneGroup = VeskPalette::Normal; ///< Inherited from the enclosing panes.
    VeskPaneKinds::PaneStates paneState;
    bool extraInitialized = false;

protected:
    explicit VeskStyleOptionFramePane(int inVersion)
        : VeskStyleOptionFrame(inVersion)
    {
    }
};

/// Group boxes.
class VXWIDGETS_EXPORT VeskStyleOptionGroupBox : public VeskExtendedOption<QStyleOptionGroupBox>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::GroupBox;

    VeskStyleOptionGroupBox()
        : VeskStyleOptionGroupBox(Version)
    {
    }

    void initExtraFrom(const QWidget* inWidget);

    QFont font;
    bool extraInitialized = false;

protected:
    explicit VeskStyleOptionGroupBox(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// The panel behind a line edit or a text edit.
class VXWIDGETS_EXPORT VeskStyleOptionLineEdit : public VeskExtendedOption<QStyleOptionFrame>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::LineEdit;

    VeskStyleOptionLineEdit()
        : VeskStyleOptionLineEdit(Version)
    {
    }
    /// A sunken frame, which is what a stock QLineEdit asks for, gets the highlight border.
    explicit VeskStyleOptionLineEdit(const QStyleOptionFrame& inFrame);

    VeskTextFieldKinds::BorderStyle borderStyle = VeskTextFieldKinds::BorderNone;

protected:
    explicit VeskStyleOptionLineEdit(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Menus and their items.
class VXWIDGETS_EXPORT VeskStyleOptionMenuItem : public VeskExtendedOption<QStyleOptionMenuItem>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::MenuItem;

    VeskStyleOptionMenuItem()
        : VeskStyleOptionMenuItem(Version)
    {
    }

    /// Does nothing unless the widget is a QMenu. A sub-menu inherits the overlay look from the menus above it.
    void initExtraFrom(const QWidget* inWidget);

    bool hudOverlay = false;
    bool menuBarPopup = false;       ///< The menu hangs from a menu bar item, and is drawn joined to it.
    int menuBarPopupAnchorWidth = 0; ///< The width of that item.
    bool extraInitialized = false;

protected:
    explicit VeskStyleOptionMenuItem(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Progress bars and spinners.
class VXWIDGETS_EXPORT VeskStyleOptionProgressBar : public VeskExtendedOption<QStyleOptionProgressBar>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::ProgressBar;

    VeskStyleOptionProgressBar()
        : VeskStyleOptionProgressBar(Version)
    {
    }

    void initExtraFrom(const QWidget* inWidget);

    VeskProgressBarKinds::Mode mode = VeskProgressBarKinds::ProgressBarMode;
    VeskPalette::PaletteRole contentsRole = VeskPalette::ProgressBarContents;
    bool extraInitialized = false;

protected:
    explicit VeskStyleOptionProgressBar(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Sliders. One with several handles asks the style once for each.
class VXWIDGETS_EXPORT VeskStyleOptionSlider : public VeskExtendedOption<QStyleOptionSlider>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::Slider;

    VeskStyleOptionSlider()
        : VeskStyleOptionSlider(Version)
    {
    }

    QGradientStops gradientStops; ///< When not empty, the groove shows this gradient in place of the value.
    bool activeHandle = false;    ///< The handle being drawn is the one under the mouse.

protected:
    explicit VeskStyleOptionSlider(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Spin boxes whose text the style draws.
class VXWIDGETS_EXPORT VeskStyleOptionSpinBox : public VeskExtendedOption<QStyleOptionSpinBox>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::SpinBox;

    VeskStyleOptionSpinBox()
        : VeskStyleOptionSpinBox(Version)
    {
    }

    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;

protected:
    explicit VeskStyleOptionSpinBox(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// The tabs of a tab bar.
class VXWIDGETS_EXPORT VeskStyleOptionTab : public VeskExtendedOption<QStyleOptionTab>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::Tab;

    VeskStyleOptionTab()
        : VeskStyleOptionTab(Version)
    {
    }

    int hoveredIndex = -1;

protected:
    explicit VeskStyleOptionTab(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// For hosts that paint a text edit's border themselves; the style reads VeskStyleOptionLineEdit.
class VXWIDGETS_EXPORT VeskStyleOptionTextEdit : public VeskExtendedOption<QStyleOptionFrame>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::TextEdit;

    VeskStyleOptionTextEdit()
        : VeskStyleOptionTextEdit(Version)
    {
    }

    VeskTextFieldKinds::BorderStyle borderStyle = VeskTextFieldKinds::BorderNone;

protected:
    explicit VeskStyleOptionTextEdit(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// Tool buttons.
class VXWIDGETS_EXPORT VeskStyleOptionToolButton : public VeskExtendedOption<QStyleOptionToolButton>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::ToolButton;

    VeskStyleOptionToolButton()
        : VeskStyleOptionToolButton(Version)
    {
    }

    VeskToolButtonKinds::ButtonStyle buttonStyle = VeskToolButtonKinds::IconStyle;
    VeskToolButtonKinds::BackgroundStyle backgroundStyle = VeskToolButtonKinds::BackgroundStyleToolButton;
    VeskPalette::PaletteRole backgroundButtonRole = VeskPalette::DefaultRole;
    VeskIconPalette::IconTintings iconTinting = VeskIconPalette::IconTintingNone;
    VeskPalette::PaletteRole alternateTintRole = VeskPalette::Accent;
    bool highlightedIconScaling = false; ///< The icon grows under the mouse.
    bool iconPunchout = false;           ///< The label is cut out of the panel.
    int contentSpacing = -1;             ///< Between icon and text; negative leaves it to the theme.

protected:
    explicit VeskStyleOptionToolButton(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};

/// The items of list, tree and table views.
class VXWIDGETS_EXPORT VeskStyleOptionViewItem : public VeskExtendedOption<QStyleOptionViewItem>
{
public:
    static constexpr VeskOptionTag Tag = VeskOptionTag::ViewItem;

    VeskStyleOptionViewItem()
        : VeskStyleOptionViewItem(Version)
    {
    }

    VeskIconPalette::IconTintings iconTinting = VeskIconPalette::IconTintingNone;
    bool categoryRow = false;

protected:
    explicit VeskStyleOptionViewItem(int inVersion)
        : VeskExtendedOption(inVersion, Tag)
    {
    }
};
