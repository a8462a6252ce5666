/*
 * Implements the themed tool button by keeping its look in members and leaving measuring and
 * drawing to the style. Each setter that affects the look stores its value and, only when that
 * value has changed, asks for a repaint or a new layout. Sizing and painting both start from
 * initStyleOption(), which copies the members into a VeskStyleOptionToolButton, so the style
 * measures the same state it draws. Pictures go through setIconOnOffPixmap(), which also resets
 * icon size, size policy, button style and tinting, so a caller who wants other values must set
 * them afterwards. Wrapped text takes a separate path through wrapsText() and wrappedSize().
 */
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>

#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/controls/base/ControlSupport_p.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTipFilter.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskLabelLayout.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// Used both by the untinted icon constructor and by setIconOnOffPixmap(), so every picture set
// through the latter returns the icon to this size.
constexpr QSize kIconSize(24, 24);
constexpr QSize kIconButtonSize(32, 32);
// Passed to wrappedSize() by minimumSizeHint(). It cannot be confused with a real width, because
// heightForWidth() passes at least minimumWidth(), which is never negative.
constexpr int kNoWidthLimit = -1;

// One row of the lookup from enumerator to resource. The path is a bare pointer, so it must refer
// to a string literal or something else that lives as long as the program.
struct NamedImage
{
    VeskToolButton::ButtonImage image;
    const char* path;
};

// Searched from the top by setButtonImage(), so the order of the rows does not matter while each
// enumerator appears once. An enumerator without a row, as NoImage is, compiles and is recorded
// but never changes the icon; a new ButtonImage therefore needs a row here as well.
constexpr NamedImage kNamedImages[] = {
    {VeskToolButton::DualModeImage, ":/VXWidgets/ToolButtons/DualMode.png"},
    {VeskToolButton::BackwardArrow, ":/VXWidgets/ToolButtons/BackwardArrow.png"},
    {VeskToolButton::FastBackwardArrow, ":/VXWidgets/ToolButtons/FastBackwardArrow.png"},
    {VeskToolButton::ForwardArrow, ":/VXWidgets/ToolButtons/ForwardArrow.png"},
    {VeskToolButton::FastForwardArrow, ":/VXWidgets/ToolButtons/FastForwardArrow.png"},
    {VeskToolButton::SwapDimensions, ":/VXWidgets/Print/Swap.png"},
    {VeskToolButton::PrintImage, ":/VXWidgets/ToolButtons/Print.png"},
    {VeskToolButton::PrintToPrinter, ":/VXWidgets/Print/PrintModePrint.png"},
    {VeskToolButton::PrintToPDF, ":/VXWidgets/Print/PrintModePDF.png"},
    {VeskToolButton::PrintPortrait, ":/VXWidgets/Print/PrintPortrait.png"},
    {VeskToolButton::PrintLandscape, ":/VXWidgets/Print/PrintLandscape.png"},
    {VeskToolButton::Print4x5, ":/VXWidgets/Print/Print4x5.png"},
    {VeskToolButton::Print5x7, ":/VXWidgets/Print/Print5x7.png"},
    {VeskToolButton::Print8x10, ":/VXWidgets/Print/Print8x10.png"},
    {VeskToolButton::PrintContact, ":/VXWidgets/Print/PrintContact.png"},
    {VeskToolButton::PrintCustom, ":/VXWidgets/Print/PrintCustom.png"},
    {VeskToolButton::PrintFill, ":/VXWidgets/Print/PrintFill.png"},
    {VeskToolButton::PrintFit, ":/VXWidgets/Print/PrintFit.png"},
    {VeskToolButton::PrintMore, ":/VXWidgets/Print/PrintMore.png"},
    {VeskToolButton::PrintModeSingle, ":/VXWidgets/Print/PrintModeSingle.png"},
    {VeskToolButton::PrintModeContact, ":/VXWidgets/Print/PrintModeContact.png"},
    {VeskToolButton::PrintSinglePage, ":/VXWidgets/Print/PrintSinglePage.png"},
    {VeskToolButton::PrintFacingPages, ":/VXWidgets/Print/PrintFacingPages.png"},
    {VeskToolButton::PrintAllPages, ":/VXWidgets/Print/PrintAllPages.png"},
    {VeskToolButton::AddColorFillLayer, ":/VXWidgets/ToolButtons/LayerColorFill.png"},
    {VeskToolButton::AddTextLayer, ":/VXWidgets/ToolButtons/LayerAddText.png"},
    {VeskToolButton::MaskInspectBrush, ":/VXWidgets/ToolButtons/MaskingBrush.png"},
    {VeskToolButton::MaskInspectRefine, ":/VXWidgets/ToolButtons/MaskInspectRefine.png"},
    {VeskToolButton::MaskInspectInvert, ":/VXWidgets/ToolButtons/MaskInspectInvert.png"},
    {VeskToolButton::MaskInspectLumen, ":/VXWidgets/ToolButtons/MaskInspectLumen.png"},
    {VeskToolButton::MaskInspectDepth, ":/VXWidgets/ToolButtons/MaskInspectDepth.png"},
    {VeskToolButton::MaskInspectReset, ":/VXWidgets/ToolButtons/MaskInspectReset.png"},
    {VeskToolButton::MaskInspectCopy, ":/VXWidgets/ToolButtons/MaskInspectCopy.png"},
    {VeskToolButton::MaskInspectPaste, ":/VXWidgets/ToolButtons/MaskInspectPaste.png"},
    {VeskToolButton::MaskInspectView, ":/VXWidgets/ToolButtons/MaskInspectView.png"},
    {VeskToolButton::MaskInspectSubject, ":/VXWidgets/ToolButtons/MaskInspectSubject.png"},
    {VeskToolButton::MaskInspectBackground, ":/VXWidgets/ToolButtons/MaskInspectBackground.png"},
    {VeskToolButton::MaskInspectSky, ":/VXWidgets/ToolButtons/MaskInspectSky.png"},
    {VeskToolButton::MaskInspectLuminosity, ":/VXWidgets/ToolButtons/MaskInspectLuminosity.png"},
    {VeskToolButton::MaskInspectDepthLighting, ":/VXWidgets/ToolButtons/MaskInspectDepthLighting.png"},
    {VeskToolButton::TextBold, ":/VXWidgets/ToolButtons/BoldFont.png"},
    {VeskToolButton::TextItalics, ":/VXWidgets/ToolButtons/ItalicsFont.png"},
    {VeskToolButton::TextUnderline, ":/VXWidgets/ToolButtons/UnderlineFont.png"},
    {VeskToolButton::TextAlignLeft, ":/VXWidgets/ToolButtons/AlignLeft.png"},
    {VeskToolButton::TextAlignCenter, ":/VXWidgets/ToolButtons/AlignCenter.png"},
    {VeskToolButton::TextAlignRight, ":/VXWidgets/ToolButtons/AlignRight.png"},
    {VeskToolButton::TextCapitalize, ":/VXWidgets/ToolButtons/Capitalize.png"},
    {VeskToolButton::OverflowImage, ":/VXWidgets/Buttons/Overflow.png"},
    {VeskToolButton::AddImage, ":/VXWidgets/Buttons/Add.png"},
    {VeskToolButton::DeleteImage, ":/VXWidgets/Buttons/Delete.png"},
    {VeskToolButton::SettingsImage, ":/VXWidgets/ToolButtons/Settings.png"},
    {VeskToolButton::ResetImage, ":/VXWidgets/ToolButtons/Reset.png"},
    {VeskToolButton::ModuleSaveApplyImage, ":/VXWidgets/ToolButtons/ModuleSaveApply.png"},
    {VeskToolButton::PhotoTypeStandardQuality, ":/VXWidgets/ToolButtons/PhotoTypeStandardQuality.png"},
    {VeskToolButton::PhotoTypeLowQuality, ":/VXWidgets/ToolButtons/PhotoTypeLowQuality.png"},
    {VeskToolButton::PhotoTypeHighQuality, ":/VXWidgets/ToolButtons/PhotoTypeHighQuality.png"},
    {VeskToolButton::PhotoTypeRestoreQuality, ":/VXWidgets/ToolButtons/PhotoTypeRestoreQuality.png"},
    {VeskToolButton::PhotoTypeHareQuality, ":/VXWidgets/ToolButtons/PhotoTypeHareQuality.png"},
    {VeskToolButton::PhotoTypeTortoiseQuality, ":/VXWidgets/ToolButtons/PhotoTypeTortoiseQuality.png"},
    {VeskToolButton::PhotoTypeGeneral, ":/VXWidgets/ToolButtons/PhotoTypeGeneral.png"},
    {VeskToolButton::PhotoTypeUltraHighISO, ":/VXWidgets/ToolButtons/PhotoTypeUltraHighISO.png"},
    {VeskToolButton::PhotoTypeAstro, ":/VXWidgets/ToolButtons/PhotoTypeAstro.png"},
    {VeskToolButton::PhotoTypePeople, ":/VXWidgets/ToolButtons/PhotoTypePeople.png"},
    {VeskToolButton::PhotoTypeWildlife, ":/VXWidgets/ToolButtons/PhotoTypeWildlife.png"},
    {VeskToolButton::PhotoTypeFilm, ":/VXWidgets/ToolButtons/PhotoTypeFilm.png"},
    {VeskToolButton::Question, ":/VXWidgets/ToolButtons/Question.png"},
    {VeskToolButton::ThumbsDown, ":/VXWidgets/ToolButtons/ThumbsDown.png"},
    {VeskToolButton::ThumbsUp, ":/VXWidgets/ToolButtons/ThumbsUp.png"},
    {VeskToolButton::TOBPlus, ":/VXWidgets/ToolButtons/TOBPlus.png"},
    {VeskToolButton::FocusMeter, ":/VXWidgets/ToolButtons/Loupe.png"},
    {VeskToolButton::FocusPeaking, ":/VXWidgets/ToolButtons/FocusPeakingToolButton.png"},
};

/// Stores a value and tells whether it differs from the one that was there.
template <typename Value>
bool assign(Value& ioMember, const Value& inValue)
{
    // std::exchange() stores the new value first and returns the old one, which is then compared.
    // With 3 stored and 5 passed, the member becomes 5 and the result is true; passing 5 again
    // gives false. Setters rely on this to skip repaints and signals when nothing changes.
    return std::exchange(ioMember, inValue) != inValue;
}

} // namespace

// The other constructors delegate here, so these defaults are in place before they add a picture.
// Buttons start checkable; one that only runs a command has to switch that off itself.
VeskToolButton::VeskToolButton(QWidget* inParent)
    : QToolButton(inParent)
{
    setFont(VeskFont::mainFont());
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The filter is a single object shared by the buttons, so the tool tip handling lives there
    // and not in an event handler of this class.
    installEventFilter(VeskToolTipFilter::sharedInstance());
}

VeskToolButton::VeskToolButton(const QImage& inImage, QWidget* inParent)
    : VeskToolButton(inParent)
{
    setIconOnOffPixmap(inImage, VeskIconPalette::IconTintingOnAlternateOffForeground);
}

// Calls setIcon() directly and not setIconOnOffPixmap(), so the tinting stays at IconTintingNone
// and the button style at IconStyle. A 24-pixel icon in a 32-pixel button leaves 8 pixels to share
// between opposite sides.
VeskToolButton::VeskToolButton(const QIcon& inIcon, QWidget* inParent)
    : VeskToolButton(inParent)
{
    setIcon(inIcon);
    setIconSize(kIconSize);
    setFixedSize(kIconButtonSize);
}

VeskToolButton::~VeskToolButton()
{
    removeEventFilter(VeskToolTipFilter::sharedInstance());
}

// The value is recorded before the lookup, so buttonImage() reports it even when no row is found.
// Setting the same image twice returns early, and so does not bring back an icon that setIcon()
// has replaced in the meantime.
void VeskToolButton::setButtonImage(ButtonImage inImage)
{
    if (!assign(mButtonImage, inImage))
        return;
    if (const auto* named = std::ranges::find(kNamedImages, inImage, &NamedImage::image);
        named != std::end(kNamedImages)) {
        // Besides the icon this resets the icon size to 24 by 24, the vertical size policy, the
        // button style and the tinting. Adjust those after setButtonImage(), not before.
        setIconOnOffPixmap(VXWidgetsLoadImage(QLatin1String(named->path)),
                           VeskIconPalette::IconTintingOnAlternateOffForeground);
    }
    update();
}

// Sets checkability and the icon-only style again, although the constructor has done so, because a
// subclass or an owner may have changed them since.
void VeskToolButton::initOnOffStyle(const QImage& inOnImage, const QImage& inOffImage,
                                    VeskIconPalette::IconTintings inTinting)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconOnOffPixmap(inOnImage, inOffImage, inTinting);
}

void VeskToolButton::initOnOffStyle(const QImage& inImage, VeskIconPalette::IconTintings inTinting)
{
    initOnOffStyle(inImage, inImage, inTinting);
}

// Builds one icon with a picture for each check state and puts the button into the matching style.
// All the picture setters of this class end here.
void VeskToolButton::setIconOnOffPixmap(const QImage& inOnImage, const QImage& inOffImage,
                                        VeskIconPalette::IconTintings inTinting)
{
    const QPixmap on = QPixmap::fromImage(inOnImage);
    // Copies of one QImage share a cache key, so the overload that takes a single image converts
    // it once and uses the same pixmap for both states.
    const QPixmap off = inOffImage.cacheKey() == inOnImage.cacheKey() ? on : QPixmap::fromImage(inOffImage);

    // The style tints while it paints; naming the modes keeps Qt from greying the pictures beforehand.
    QIcon onOffIcon;
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Disabled}) {
        onOffIcon.addPixmap(on, mode, QIcon::On);
        onOffIcon.addPixmap(off, mode, QIcon::Off);
    }
    setIcon(onOffIcon);
    setIconSize(kIconSize);
    // This replaces the whole policy, including its height-for-width flag, which wrapsText()
    // needs. Set that flag after the picture, or the text will not wrap. A minimum and maximum set
    // earlier by setFixedSize() still hold.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setButtonStyle(IconOnOffStyle);
    setIconTinting(inTinting);
}

void VeskToolButton::setIconOnOffPixmap(const QImage& inImage, VeskIconPalette::IconTintings inTinting)
{
    setIconOnOffPixmap(inImage, inImage, inTinting);
}

QPixmap VeskToolButton::generateColorPixmap(const QImage& inImage, const QColor& inColor)
{
    return VXWidgetsGenerateColorPixmap(inImage, inColor);
}

void VeskToolButton::setButtonStyle(ButtonStyle inStyle)
{
    if (assign(mButtonStyle, inStyle))
        update();
}

// The value is already stored when the signal goes out, so a listener that reads backgroundStyle()
// gets the new one.
void VeskToolButton::setBackgroundStyle(BackgroundStyle inStyle)
{
    if (!assign(mBackgroundStyle, inStyle))
        return;
    Q_EMIT backgroundStyleChanged(inStyle);
    update();
}

void VeskToolButton::setBackgroundButtonRole(const VeskPalette::PaletteRole& inRole)
{
    if (assign(mBackgroundButtonRole, inRole))
        update();
}

void VeskToolButton::setIconTinting(VeskIconPalette::IconTintings inTinting)
{
    if (!assign(mIconTinting, inTinting))
        return;
    Q_EMIT iconTintingChanged(inTinting);
    update();
}

// Only repaints: unlike the icon scaling and the content spacing, this setter does not ask the
// layout to measure again.
void VeskToolButton::setIconPunchout(bool inPunchout)
{
    if (assign(mIconPunchout, inPunchout))
        update();
}

// The flag reaches the style through the option that sizeHint() measures with, so the layout has
// to ask for the size again and a repaint alone is not enough.
void VeskToolButton::setHighlightedIconScaling(bool inScaling)
{
    if (!assign(mHighlightedIconScaling, inScaling))
        return;
    updateGeometry();
    update();
}

void VeskToolButton::setContentSpacing(int inSpacing)
{
    // Clamping before the comparison makes all negative values equal. On a new button, where the
    // member is -1, passing -7 becomes -1 and returns without a new layout.
    if (!assign(mContentSpacing, std::max(inSpacing, -1)))
        return;
    updateGeometry();
    update();
}

// Hides QWidget's function without overriding it, so a call through a QWidget pointer sets the
// size but leaves the policy alone.
void VeskToolButton::setFixedSize(const QSize& inSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The qualified name is needed, as a plain call would find this function again and recurse.
    QToolButton::setFixedSize(inSize);
}

void VeskToolButton::setShortcut(const QKeySequence& inSequence)
{
    QToolButton::setShortcut(inSequence);
    // With the name "Brush" and the key B the tip becomes "Brush (B)". An empty sequence leaves
    // the tip as it is, which setShortcutActivatedEnabled() depends on when it clears the
    // shortcut. Both arguments go to one arg() call, so a "%2" inside the name is not replaced.
    if (!mToolName.isEmpty() && !inSequence.isEmpty())
        setToolTip(tr("%1 (%2)").arg(mToolName, inSequence.toString(QKeySequence::NativeText)));
}

// Moves the key sequence between the button's own shortcut, which clicks it, and a separate
// QShortcut, which only emits signals. The pointer mWindowShortcut doubles as the on/off state, so
// repeated calls with the same value do nothing.
void VeskToolButton::setShortcutActivatedEnabled(bool inEnabled)
{
    if (inEnabled == (mWindowShortcut != nullptr))
        return;
    if (!inEnabled) {
        // The sequence comes from the property because shortcut() was emptied on enabling.
        // Clearing the pointer along with the deletion lets a later enable create a new object.
        setShortcut(property(kToolButtonKeySequenceProperty).value<QKeySequence>());
        delete std::exchange(mWindowShortcut, nullptr);
        return;
    }

    // Read before the shortcut is cleared below, and read only once: set the shortcut first, then
    // enable.
    const QKeySequence sequence = shortcut();
    setProperty(kToolButtonKeySequenceProperty, sequence);
    // Two shortcuts with the same keys in one window would be ambiguous to Qt, so the button gives
    // up its own before the QShortcut is created. The tool tip keeps showing the keys.
    setShortcut({});
    mWindowShortcut = new QShortcut(sequence, this);
    connect(mWindowShortcut, &QShortcut::activated, this, [this] { Q_EMIT shortcutActivated(this); });
    connect(mWindowShortcut, &QShortcut::activatedAmbiguously, this,
            [this] { Q_EMIT shortuctActivatedAmbiguously(this); });
}

// Stores the contents only. None of them is drawn by the button itself, so no repaint is needed.
void VeskToolButton::configureLargeToolTip(const QString& inToolTip, const QString& inImage, const QString& inDetailed,
                                           const QString& inUrl, ToolTipDirection inDirection)
{
    setToolTip(inToolTip);
    mToolTipImage = inImage;
    mToolTipDetailed = inDetailed;
    mToolTipUrl = inUrl;
    mToolTipDirection = inDirection;
}

// The preference goes to the shared filter and so applies to all buttons that use it; a later call
// replaces the one set before.
void VeskToolButton::setShowLargeToolTipPref(std::function<bool()> inPreference)
{
    VeskToolTipFilter::sharedInstance()->setToolTipPrefs(std::move(inPreference));
}

// The content size is passed as 0 by 0, which leaves the style to work out the size from the
// option. Polishing comes first so that the font is final before anything is measured.
QSize VeskToolButton::sizeHint() const
{
    ensurePolished();
    VeskStyleOptionToolButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), this);
}

// Without wrapping, Qt's version returns the virtual sizeHint(), so the minimum equals the
// preferred size. With wrapping it measures twice: once without a limit to find the width, then at
// that width or minimumWidth(), whichever is larger, to get the matching height.
QSize VeskToolButton::minimumSizeHint() const
{
    if (!wrapsText())
        return QToolButton::minimumSizeHint();
    return wrappedSize(std::max(wrappedSize(kNoWidthLimit).width(), minimumWidth()));
}

int VeskToolButton::heightForWidth(int inWidth) const
{
    if (!wrapsText())
        return QToolButton::heightForWidth(inWidth);
    // A layout may ask about a width narrower than the button can become. With a minimum width of
    // 120, a question about 80 is answered with the height at 120.
    return wrappedSize(std::max(inWidth, minimumWidth())).height();
}

// Wrapping is opted into through the height-for-width flag of the size policy, and applies only
// while text stands beside the icon. Otherwise the sizes come from the ordinary path.
bool VeskToolButton::wrapsText() const
{
    return sizePolicy().hasHeightForWidth() && toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !text().isEmpty();
}

QSize VeskToolButton::wrappedSize(int inWidthLimit) const
{
    ensurePolished();
    VeskStyleOptionToolButton option;
    initStyleOption(&option);
    // The rounded ends are those of the height of one line, as the style gives the text room when it paints, and
    // never those of the present size: measured taller, the button would give its text less room and ask to be
    // taller still.
    const int oneLine = style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(0, 0), this).height();
    option.rect = pillRectForMeasuring(option.rect, oneLine, this);
    const VeskStyleTheme& theme = VeskStyleTheme::instance();
    // Must come before the calls below, since padding, radii, spacing and text layout are all
    // taken from the adjusted option. The cast of the spacing drops any fraction.
    theme.adjustFontAndColor(&option, this, true);
    return layoutWrappedToolButtonText(option, theme.toolButtonPadding(&option), theme.toolButtonRadii(&option),
                                       static_cast<int>(theme.toolButtonSpacing(&option)), inWidthLimit);
}

// Runs for both measuring and painting. The base class goes first because it fills in the text
// that is then escaped; only the option's copy changes, so text() still returns the single
// ampersand.
void VeskToolButton::initStyleOption(QStyleOptionToolButton* outOption) const
{
    QToolButton::initStyleOption(outOption);
    // A tool's text has no mnemonic: "Black & White" keeps its ampersand.
    outOption->text.replace(u'&', QStringLiteral("&&"));

    // The cast yields null for a plain QStyleOptionToolButton, such as Qt's own code may pass.
    // That option still gets the escaped text, but has no room for the other values. A new
    // appearance member must be copied here to reach the style.
    if (auto* option = qstyleoption_cast<VeskStyleOptionToolButton*>(outOption)) {
        option->buttonStyle = mButtonStyle;
        option->backgroundStyle = mBackgroundStyle;
        option->backgroundButtonRole = mBackgroundButtonRole;
        option->iconTinting = mIconTinting;
        option->highlightedIconScaling = mHighlightedIconScaling;
        option->iconPunchout = mIconPunchout;
        option->contentSpacing = mContentSpacing;
    }
}

void VeskToolButton::changeEvent(QEvent* inEvent)
{
    QToolButton::changeEvent(inEvent);
    ControlSupport::passMouseThroughWhileDisabled(*this, *inEvent);
}

// The base class is left out on purpose of the click count: QWidget would treat the double click
// as another press. A double click thus gives one clicked(), from its first press and release, and
// one buttonDoubleClicked(), and a checkable button toggles once.
void VeskToolButton::mouseDoubleClickEvent(QMouseEvent*)
{
    Q_EMIT buttonDoubleClicked();
}

// Bypasses QToolButton's painting so that the style receives the extended option. The render hint
// smooths pixmaps that are drawn at another size than their own.
void VeskToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VeskStyleOptionToolButton option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

#include "moc_VeskToolButton.cpp"
