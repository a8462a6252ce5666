/*
 * Paints a camera shutter button from one icon that holds a picture for the normal, pressed and
 * disabled states; the constructor fills the icon, and each paint picks a picture from the style
 * option.
 */
#include <vxwidgets/controls/toolbuttons/VeskTakePictureButton.h>

#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QStylePainter>

namespace {

// Disabled wins over pressed. QIcon has no pressed mode, so Active takes that part here and in the
// constructor.
QIcon::Mode iconMode(QStyle::State inState)
{
    if (!inState.testFlag(QStyle::State_Enabled))
        return QIcon::Disabled;
    return inState.testFlag(QStyle::State_Sunken) ? QIcon::Active : QIcon::Normal;
}

} // namespace

VeskTakePictureButton::VeskTakePictureButton(QWidget* inParent)
    : VeskToolButton(inParent)
{
    setFixedSize(72, 72);
    setButtonStyle(IconStyle);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setToolTip(tr("Take Picture"));
    setCheckable(false);

    for (const auto& [mode, path] : {std::pair{QIcon::Normal, ":/VXWidgets/TakePictureButton/Up.png"},
                                     {QIcon::Active, ":/VXWidgets/TakePictureButton/Down.png"},
                                     {QIcon::Disabled, ":/VXWidgets/TakePictureButton/Disabled.png"}}) {
        const QPixmap picture = QPixmap::fromImage(VXWidgetsLoadImage(QLatin1String(path)));
        // Every mode gets the same picture for On and Off, so QIcon need not derive a missing one.
        mShutter.addPixmap(picture, mode, QIcon::On);
        mShutter.addPixmap(picture, mode, QIcon::Off);
    }
}

void VeskTakePictureButton::paintEvent(QPaintEvent*)
{
    VeskStyleOptionToolButton option;
    initStyleOption(&option);
    const QIcon::State state = option.state.testFlag(QStyle::State_On) ? QIcon::On : QIcon::Off;

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The device pixel ratio asks for a pixmap sharp enough for high-density screens; drawing into
    // rect() then fits it to the button.
    painter.drawPixmap(rect(), mShutter.pixmap(size(), devicePixelRatio(), iconMode(option.state), state));
    // Without a label the style would lay the face that it gives an empty button over the picture.
    if (!text().isEmpty())
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

#include "moc_VeskTakePictureButton.cpp"
