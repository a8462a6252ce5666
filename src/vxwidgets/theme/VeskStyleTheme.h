#pragma once

#include <vxwidgets/theme/VeskColorPalette.h>
#include <vxwidgets/theme/VeskCornerRadii.h>
#include <vxwidgets/theme/VeskFontPalette.h>
#include <vxwidgets/theme/VeskIconPalette.h>
#include <vxwidgets/theme/VeskStyleMetrics.h>

#include <QPen>
#include <QStyle>

#include <chrono>

class QStyleOptionMenuItem;
class VeskStyleOptionButton;
class VeskStyleOptionCheckbox;
class VeskStyleOptionComboBox;
class VeskStyleOptionFrame;
class VeskStyleOptionFramePane;
class VeskStyleOptionGroupBox;
class VeskStyleOptionLineEdit;
class VeskStyleOptionMenuItem;
class VeskStyleOptionProgressBar;
class VeskStyleOptionSlider;
class VeskStyleOptionTab;
class VeskStyleOptionToolButton;
class VeskStyleOptionViewItem;

/// Every colour, text size and metric that the controls are painted with.
///
/// A theme is three layered JSON files: a base that names the entries, a theme that gives the colours of one look, and
/// a variant that gives the accent. The host loads them with loadGlobalConfig(); painters then ask instance() in their
/// own terms, such as which brush fills this button. Where an option has a default, the answer does not depend on it.
/// For the GUI thread only.
class VXWIDGETS_EXPORT VeskStyleTheme
{
public:
    using PaletteGroup = VeskPalette::PaletteGroup;
    using PaletteRole = VeskPalette::PaletteRole;

    VeskStyleTheme() = default;
    VeskStyleTheme(const VeskStyleTheme&) = default;
    VeskStyleTheme(VeskStyleTheme&&) = default;

    static const VeskStyleTheme& instance();

    /// Loads a theme and an accent from :/VXWidgets/Themes/ into instance(): base.json, then <theme>.json, then
    /// <theme>_<accent>.json or else <accent>.json. The library brings the themes "dark" and "light" and the accents
    /// "blue", "green", "orange", "purple" and "red"; a host's own files in that folder load by their names alike. A
    /// theme that is not there means dark. Colours that the files do not name keep the values of the last load. After
    /// a switch, it is for the host to polish its widgets again.
    static bool loadGlobalConfig(const QString& inTheme, const QString& inVariant);

    /// Loads files over the present values; what they do not mention stays. An empty theme or variant path means no
    /// such layer, and so does a variant file that cannot be opened. Any other file that cannot be read as a JSON
    /// object, or whose palettes are misshapen, fails the load and changes nothing.
    bool loadConfig(const QString& inBaseFile, const QString& inThemeFile, const QString& inVariantFile = {});

    const VeskColorPalette& colorPalette() const { return mColorPalette; }
    const VeskFontPalette& fontPalette() const { return mFontPalette; }

    QPixmap tintedPixmap(const QIcon& inIcon, const QSize& inSize, double inPixelRatio, QIcon::Mode inMode,
                         QIcon::State inState, VeskIconPalette::IconTintings inTintings, const QColor& inForeground,
                         const QColor& inAlternate) const;

    /// These give an option the text colour and font of its state. Pass inLargest when measuring (see
    /// VeskFontPalette::adjustFont()). The widget and the painter may be null.
    void adjustFontAndColor(VeskStyleOptionButton* ioOption, const QWidget* inWidget, bool inLargest) const;
    void adjustFontAndColor(VeskStyleOptionComboBox* ioOption, const QWidget* inWidget, bool inLargest) const;
    void adjustFontAndColor(VeskStyleOptionGroupBox* ioOption, const QWidget* inWidget, bool inLargest) const;
    void adjustFontAndColor(VeskStyleOptionToolButton* ioOption, const QWidget* inWidget, bool inLargest) const;
    void adjustFontAndColor(VeskStyleOptionViewItem* ioOption, const QWidget* inWidget, bool inLargest) const;
    void adjustFontAndColor(QStyleOptionMenuItem* ioOption, const QWidget* inWidget, bool inLargest) const;
    void adjustFontAndColor(VeskStyleOptionTab* ioOption, QPainter* ioPainter, const QWidget* inWidget,
                            bool inLargest) const;
    void adjustMenuBarFontAndColor(QStyleOptionMenuItem* ioOption, const QWidget* inWidget, bool inLargest) const;
    /// Gives a widget the font and text colour of a role, which VeskStyle renews whenever it polishes the widget.
    void adjustFontAndTextColor(PaletteGroup inGroup, PaletteRole inRole, QWidget* ioWidget) const;

    // General colours
    QColor accentColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor buttonBackgroundColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor buttonBorderColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor buttonTextColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor highlightedTextBackgroundColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor highlightedTextColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor windowBackgroundColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor windowTextColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor splashScreenTextColor(QPalette::ColorGroup inGroup = QPalette::Active) const;
    QColor dropShadowColor() const;

    // Backgrounds against which a photo is judged, the same in every theme
    QColor previewBackgroundColorWhite() const { return Qt::white; }
    QColor previewBackgroundColorBlack() const { return Qt::black; }
    QColor previewBackgroundColorDarkGray() const { return {43, 43, 43}; }
    QColor previewBackgroundColorLightGray() const { return {128, 128, 128}; }

    // Arrows
    QSizeF arrowSize(bool inHighlighted) const;
    double arrowLineSize(bool inHighlighted) const;

    // Push buttons
    int buttonBackgroundBorderSize(const VeskStyleOptionButton* inOption) const;
    QBrush buttonBackgroundBrush(const VeskStyleOptionButton* inOption) const;
    QPen buttonBackgroundPen(const VeskStyleOptionButton* inOption) const;
    QMargins buttonPadding(const VeskStyleOptionButton* inOption) const;
    VeskCornerRadii buttonRadii(const VeskStyleOptionButton* inOption) const;
    int buttonSpacing(const QStyleOption* = nullptr) const { return int(mMetrics.button.spacing); }
    QBrush segmentedButtonSelectionBrush(const QStyleOption* inOption) const;
    int segmentedButtonSelectionInset(const QStyleOption* = nullptr) const { return mMetrics.button.selectionInset; }

    // Tool buttons
    QBrush toolButtonBackgroundBrush(const VeskStyleOptionToolButton* inOption) const;
    QPen toolButtonBorderPen(const VeskStyleOptionToolButton* inOption) const;
    QBrush toolButtonIconBackgroundBrush(const VeskStyleOptionToolButton* inOption) const;
    int toolButtonIconBackgroundRadius(const QStyleOption* = nullptr) const;
    QMargins toolButtonPadding(const VeskStyleOptionToolButton* inOption) const;
    VeskCornerRadii toolButtonRadii(const VeskStyleOptionToolButton* inOption) const;
    double toolButtonSpacing(const VeskStyleOptionToolButton* inOption) const;
    bool toolButtonWordWrap(const VeskStyleOptionToolButton* inOption) const;

    // Check boxes and switches
    QColor checkMarkColor(QStyle::State inState) const;
    QColor checkboxColor(const QStyleOption* inOption) const;
    int checkboxLabelSpacing(const VeskStyleOptionCheckbox* inOption) const;
    QMargins checkboxPadding(const QStyleOption* = nullptr) const { return mMetrics.checkbox.padding; }
    int checkboxOuterSize(const QStyleOption* = nullptr) const { return mMetrics.checkbox.indicatorSize; }
    int checkboxInnerSize(const QStyleOption* = nullptr) const { return mMetrics.checkbox.radioInnerSize; }
    int checkboxOuterBorderSize(const QStyleOption* = nullptr) const { return mMetrics.checkbox.borderSize; }
    QColor switchMarkColor(const QStyleOption* inOption) const;
    QColor switchThumbColor(const QStyleOption* inOption) const;
    QColor switchTrackColor(const QStyleOption* inOption) const;
    int switchTrackWidth(const QStyleOption* = nullptr) const { return mMetrics.toggleSwitch.trackWidth; }
    int switchTrackHeight(const QStyleOption* = nullptr) const { return mMetrics.toggleSwitch.trackHeight; }
    int switchThumbSize(const QStyleOption* = nullptr) const { return mMetrics.toggleSwitch.thumbSize; }
    int switchPressedThumbSize(const QStyleOption* = nullptr) const { return mMetrics.toggleSwitch.pressedThumbSize; }
    int switchThumbInset(const QStyleOption* = nullptr) const { return mMetrics.toggleSwitch.thumbInset; }

    // Combo boxes
    QBrush comboBoxBrush(const VeskStyleOptionComboBox* inOption) const;
    VeskCornerRadii comboBoxRadii(const VeskStyleOptionComboBox* inOption) const;
    QMargins comboBoxPadding(const QStyleOption* = nullptr) const { return mMetrics.comboBox.padding; }
    double comboBoxSpacing(const QStyleOption* = nullptr) const { return mMetrics.comboBox.spacing; }

    // Line edits and spin boxes
    QBrush lineEditBackgroundBrush(const VeskStyleOptionLineEdit* inOption) const;
    int lineEditLeftRadius(const VeskStyleOptionLineEdit* inOption) const;
    int lineEditRightRadius(const VeskStyleOptionLineEdit* inOption) const { return lineEditLeftRadius(inOption); }
    QBrush lineEditTextColor(const QStyleOption* inOption) const;
    /// The edge of a text field's box: it takes the accent while the field has the focus.
    QPen fieldBorderPen(const QStyleOption* inOption) const;
    /// How wide that edge is, in every state, so that a field can keep its text clear of it.
    int fieldBorderWidth() const;
    QBrush spinBoxBackgroundBrush(const QStyleOption* inOption) const;
    QColor spinBoxTextColor(const QStyleOption* inOption) const;
    VeskCornerRadii spinBoxRadii(const QStyleOption* inOption) const;
    QMargins spinBoxPadding(const QStyleOption* = nullptr) const { return mMetrics.spinBox.padding; }
    int spinBoxSpacing(const QStyleOption* = nullptr) const { return int(mMetrics.spinBox.spacing); }

    // Sliders
    QBrush sliderGrooveBrush(const VeskStyleOptionSlider* inOption, const QRectF& inGroove) const;
    QBrush sliderHandleBrush(const VeskStyleOptionSlider* inOption) const;
    QBrush sliderValueBrush(const QStyleOption* inOption) const;
    QColor sliderGrooveColor() const;
    QColor sliderHandleBorderColor() const;
    QPen sliderHandleBorderPen() const;
    int sliderThickness() const { return mMetrics.slider.thickness; }
    int grooveThickness() const { return mMetrics.slider.grooveThickness; }
    int grooveRadius() const { return grooveThickness() / 2; }
    int handleThickness(bool inHot) const;
    int handleRadius(bool inHot) const { return handleThickness(inHot) / 2; }
    /// Fades the stops of a disabled or inactive gradient towards the colour of a disabled groove.
    void disableColor(QPalette::ColorGroup inGroup, QGradientStops& ioStops) const;

    // Scroll bars, progress bars and splitters
    QBrush scrollBarBrush(const QStyleOption* inOption) const;
    int scrollBarHitSize(const QStyleOption* = nullptr) const { return mMetrics.scrollBar.hitSize; }
    int scrollBarVisualSize(const QStyleOption* = nullptr) const { return mMetrics.scrollBar.visualSize; }
    QBrush progressBarContentsBrush(const VeskStyleOptionProgressBar* inOption) const;
    QBrush progressBarGrooveBrush(const QStyleOption* inOption) const;
    int progressBarSize(const QStyleOption* = nullptr) const { return mMetrics.progressBar.size; }
    std::chrono::milliseconds progressBarAnimationDuration(const QStyleOption* = nullptr) const;
    QBrush splitterBackgroundBrush(const QStyleOption* inOption) const;
    QBrush splitterHandleBrush(const QStyleOption* inOption) const;
    int splitterHandleSize(const QStyleOption* = nullptr) const { return mMetrics.splitter.handleSize; }

    // Frames and group boxes
    QBrush frameBrush(const VeskStyleOptionFrame* inOption) const;
    QPen frameLinePen(const VeskStyleOptionFrame* inOption) const;
    QBrush groupBoxFrameBrush(const QStyleOption* inOption) const;
    QBrush groupBoxContentsBrush(const QStyleOption* inOption) const;
    QPen groupBoxFramePen(const QStyleOption* inOption) const;
    VeskCornerRadii groupBoxRadii(const QStyleOption* = nullptr) const { return mMetrics.groupBox.radius; }

    // Panes
    QColor paneBackgroundColor(PaletteGroup inGroup) const;
    QColor paneBackgroundColor(const VeskStyleOptionFramePane* inOption) const;
    QColor paneBorderColor(const VeskStyleOptionFramePane* inOption) const;
    QColor paneLineColor(const VeskStyleOptionFramePane* inOption) const { return paneBorderColor(inOption); }
    QColor paneDividerColor(PaletteGroup inGroup) const;
    QColor paneDividerColor(const VeskStyleOptionFramePane* inOption) const;
    QColor subPaneLineColor(const VeskStyleOptionFramePane* inOption) const { return paneDividerColor(inOption); }
    int paneRadius(const VeskStyleOptionFramePane* inOption) const;
    int paneLineWidth() const { return mMetrics.pane.lineWidth; }
    int paneLineWidth(const VeskStyleOptionFramePane* inOption) const;
    QBrush subPaneSelectionBrush(const VeskStyleOptionFramePane* inOption) const;
    QPen subPaneSelectionPen(const VeskStyleOptionFramePane* inOption) const;
    int subPaneSelectionInset(const VeskStyleOptionFramePane* inOption) const;
    VeskCornerRadii subPaneSelectionRadii(const VeskStyleOptionFramePane* inOption) const;

    // Tab bars
    QBrush tabBarBackgroundBrush(const QStyleOption* inOption) const;
    QPen tabBarBorderPen(const QStyleOption* inOption) const;
    VeskCornerRadii tabBarRadii(const QStyleOption* = nullptr) const;
    QMargins tabBarPadding(const QStyleOption* = nullptr) const { return mMetrics.tabBar.padding; }
    int tabBarSpacing(const QStyleOption* = nullptr) const { return int(mMetrics.tabBar.spacing); }

    // Menus
    QBrush menuBarBackgroundBrush(const QStyleOption* inOption) const;
    QColor menuBarLineColor(const QStyleOption* inOption) const;
    QMargins menuBarItemPadding(const QStyleOption* = nullptr) const { return mMetrics.menuBar.itemPadding; }
    int menuBarItemRadius(const QStyleOption* = nullptr) const { return mMetrics.menuBar.itemRadius; }
    QBrush menuItemBrush(const VeskStyleOptionMenuItem* inOption) const;
    QColor menuItemLineColor(const VeskStyleOptionMenuItem* inOption) const;
    QColor menuItemCheckColor(const QStyleOption* inOption) const;
    QMargins menuItemPadding(const QStyleOption* = nullptr) const { return mMetrics.menuItem.padding; }
    int menuItemRadius(const QStyleOption* = nullptr) const { return mMetrics.menuItem.radius; }
    int menuItemSpacing(const QStyleOption* = nullptr) const { return mMetrics.menuItem.spacing; }

    // Item views
    /// For selected or disabled items: the others have no background of their own.
    QBrush viewItemBrush(const QStyleOption* inOption) const;
    QColor viewItemDropLineColor(const QStyleOption* inOption) const;
    int viewItemIndent(const VeskStyleOptionViewItem* inOption) const;
    QMargins viewItemPadding(const QStyleOption* = nullptr) const { return mMetrics.viewItem.padding; }
    int viewItemSpacing(const QStyleOption* = nullptr) const { return mMetrics.viewItem.spacing; }
    int viewItemDropLineWidth(const QStyleOption* = nullptr) const { return mMetrics.viewItem.dropLineWidth; }

    // Preset tiles and histograms
    QColor presetBrowserBandColor() const;
    QColor presetBrowserTextColor() const;
    QFont presetBrowserFont() const;
    float presetBrowserRadius() const { return mMetrics.presetBrowser.radius; }
    float presetBrowserBandHeight() const { return mMetrics.presetBrowser.bandHeight; }
    QColor histogramBackgroundColor(PaletteGroup inGroup) const;
    float histogramLineWidth() const { return mMetrics.histogram.lineWidth; }

private:
    static VeskStyleTheme& globalTheme();
    static bool mergeConfigImpl(QJsonObject& ioTarget, const QJsonObject& inSource);
    /// Writes the colour palette as a theme file.
    void saveConfigImpl(const QString& inPath) const;

    QColor color(PaletteGroup inGroup, PaletteRole inRole) const { return mColorPalette.color(inGroup, inRole); }
    QBrush brush(PaletteGroup inGroup, PaletteRole inRole) const { return mColorPalette.brush(inGroup, inRole); }
    QPen pen(int inWidth, PaletteGroup inGroup, PaletteRole inRole) const;
    /// Returns whether the font was set.
    bool adjustText(PaletteGroup inGroup, PaletteRole inRole, QPalette::ColorRole inColorRole, QStyleOption* ioOption,
                    QFont& ioFont, const QWidget* inWidget, bool inLargest) const;

    VeskColorPalette mColorPalette;
    VeskFontPalette mFontPalette;
    VeskIconPalette mIconPalette;
    VeskStyleMetrics mMetrics;
};
