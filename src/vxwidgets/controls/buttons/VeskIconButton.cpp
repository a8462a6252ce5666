/*
 * Fixes the button's size, gives it a glyph in a font of its own and flips a flag on each click.
 */
#include <vxwidgets/controls/buttons/VeskIconButton.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VeskFont.h>

namespace {

constexpr int kSide = 12;
constexpr int kGlyphPointSize = 10;

QString styleSheetWith(QStringView inBackground, QStringView inText)
{
    // The radius is half of the 12 pixel side, which rounds the square into a full circle.
    return QStringLiteral("\n\tVeskIconButton\n\t{\n"
                          "\t\tbackground-color: %1;\n\t\tcolor: %2;\n\t\tborder-radius: 6px;\n\t}\n")
        .arg(inBackground, inText);
}

} // namespace

// Both sheets are built during static initialisation, so static objects in other source files
// cannot rely on them being ready.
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
    // A later change of button style puts the main font back, so choose the glyph after the style.
    setFont(glyphFont);
}

void VeskIconButton::onClicked()
{
    // Connected in the constructor, this runs before slots that a host connects directly to
    // clicked(), so those read the new value.
    mActivated = !mActivated;
}

#include "moc_VeskIconButton.cpp"
