#include <vxwidgets/controls/buttons/VeskIconButton.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QStylePainter>

namespace {

constexpr int kSide = 12;
constexpr int kGlyphPointSize = 10;

} // namespace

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

void VeskIconButton::paintEvent(QPaintEvent*)
{
    VeskStyleOptionButton option;
    initStyleOption(&option);
    // The style keeps text out of a button's rounded ends, and this button is nothing but ends.
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(rect(), Qt::AlignCenter, palette(), isEnabled(), text(), QPalette::ButtonText);
}

void VeskIconButton::onClicked()
{
    mActivated = !mActivated;
}

#include "moc_VeskIconButton.cpp"
