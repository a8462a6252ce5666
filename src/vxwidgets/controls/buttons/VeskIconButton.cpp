#include <vxwidgets/controls/buttons/VeskIconButton.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QPainter>

namespace {

constexpr int kSide = 12;
constexpr int kGlyphPointSize = 10;

QString styleSheetWith(QStringView inBackground, QStringView inText)
{
    return QStringLiteral("\n\tVeskIconButton\n\t{\n"
                          "\t\tbackground-color: %1;\n\t\tcolor: %2;\n\t\tborder-radius: 6px;\n\t}\n")
        .arg(inBackground, inText);
}

} // namespace

const QString VeskIconButton::kStyleSheetIcon =
    styleSheetWith(u"$THEME_TAB_BUTTON_BACKGROUND_COLOR", u"$THEME_TEXT_COLOR");
const QString VeskIconButton::kStyleSheetIconActive =
    styleSheetWith(u"$THEME_ACCENT_COLOR", u"$THEME_HEADER_BACKGROUND_COLOR");

VeskIconButton::VeskIconButton(QWidget* inParent)
    : VeskButton(inParent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &VeskIconButton::onClicked);
}

void VeskIconButton::setIconStyle(const QString& inStyle, const QString& inToolTip)
{
    if (inStyle != u"preview_toggle")
        return;
    setText(QStringLiteral("i"));
    setIcon({});
    setToolTip(inToolTip);

    QFont glyphFont = VeskFont::mainFont();
    glyphFont.setFamily(QStringLiteral("Courier New"));
    glyphFont.setWeight(QFont::Bold);
    glyphFont.setPointSize(VXDpiUtils::scaleFontPointSize(kGlyphPointSize));
    setFont(glyphFont);
}

void VeskIconButton::paintEvent(QPaintEvent* inEvent)
{
    if (testAttribute(Qt::WA_StyleSheetTarget)) {
        VeskButton::paintEvent(inEvent);
        return;
    }

    // At this size an ordinary face and its border all but swallow the glyph, so the colours are reversed.
    const VeskColorPalette& colors = VeskStyleTheme::instance().colorPalette();
    const VeskPalette::PaletteGroup enabledGroup = underMouse() ? VeskPalette::Highlighted : VeskPalette::Normal;
    const VeskPalette::PaletteGroup group = isEnabled() ? enabledGroup : VeskPalette::Disabled;
    const bool hasOwnRole = backgroundButtonRole() != VeskPalette::DefaultRole;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.color(group, hasOwnRole ? backgroundButtonRole() : VeskPalette::AlternateButtonBackground));
    painter.drawEllipse(rect());

    // Centred by its ink: a line of text is taller than the button.
    painter.setPen(colors.color(group, VeskPalette::AlternateButtonText));
    painter.drawText(QRectF(rect()).center() - QFontMetricsF(font()).tightBoundingRect(text()).center(), text());
}

void VeskIconButton::onClicked()
{
    mActivated = !mActivated;
}

#include "moc_VeskIconButton.cpp"
