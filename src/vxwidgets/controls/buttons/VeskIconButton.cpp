#include <vxwidgets/controls/buttons/VeskIconButton.h>

#include <vxwidgets/theme/VeskFont.h>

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
    glyphFont.setPointSize(kGlyphPointSize);
    setFont(glyphFont);
}

void VeskIconButton::onClicked()
{
    mActivated = !mActivated;
}

#include "moc_VeskIconButton.cpp"
