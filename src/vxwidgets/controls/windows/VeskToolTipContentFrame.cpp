#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QPainterPath>
#include <QStylePainter>

namespace {

constexpr QSize kMinimumSize(200, 200);
constexpr int kShadowSize = 8;
constexpr int kCornerRadius = 10;
constexpr int kInnerShadowAlpha = 35;
constexpr int kShadowAlphaFalloff = 4;
constexpr QColor kOutlineColor(255, 255, 255, 45);

/// Layers of faint black, which cost far less than a blur behind an animation.
void paintShadow(QPainter& ioPainter, const QRectF& inCard)
{
    ioPainter.setPen(Qt::NoPen);
    for (int spread = 0; spread < kShadowSize; ++spread) {
        const QRectF layer = inCard.adjusted(-spread, -spread, spread, spread).translated(0, 1);
        ioPainter.setBrush(QColor(0, 0, 0, kInnerShadowAlpha - kShadowAlphaFalloff * spread));
        ioPainter.drawRoundedRect(layer, kCornerRadius + spread, kCornerRadius + spread);
    }
}

void paintOutline(QPainter& ioPainter, const QRectF& inCard)
{
    ioPainter.setBrush(Qt::NoBrush);
    ioPainter.setPen(kOutlineColor);
    ioPainter.drawRoundedRect(inCard.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

} // namespace

VeskToolTipContentFrame::VeskToolTipContentFrame(QWidget* inParent)
    : VeskFrame(inParent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Panel);
    buildForm();
}

void VeskToolTipContentFrame::buildForm()
{
    using namespace Forms;
    setDefaultName(this, "VeskToolTipContentFrame");
    setWindowTitle(tr("Filter Style Preview"));

    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    policy.setHorizontalStretch(1);
    setSizePolicy(policy);
    setMinimumSize(kMinimumSize);
    resize(kMinimumSize);

    // The margins count from the window's edge, not from the panel's line.
    setContentsMargins({});
    Column{
        name("main_layout"),
        margins(kShadowSize),
        spacing(0),
        make<QWidget>("frame").containing(Column{name("frame_layout"), margins(2), spacing(0), make(mBody, "body")}),
    }
        .attachTo(this);
}

QRect VeskToolTipContentFrame::card() const
{
    return rect().adjusted(kShadowSize, kShadowSize, -kShadowSize, -kShadowSize);
}

void VeskToolTipContentFrame::resizeEvent(QResizeEvent* inEvent)
{
    VeskFrame::resizeEvent(inEvent);
    // Without a compositor the translucent shadow would come out black, so the window is cut to the card instead.
    // Inside another widget it is translucent wherever it runs.
    if (isWindow() && !VXQtSysInfo::windowOpacitySupported()) {
        QPainterPath shape;
        shape.addRoundedRect(card(), kCornerRadius, kCornerRadius);
        setMask(VXWidgetsOpaqueRegion(shape, size()));
    } else {
        clearMask();
    }
}

void VeskToolTipContentFrame::paintEvent(QPaintEvent*)
{
    VeskStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = card();
    option.state |= QStyle::State_Raised;
    option.cornerShapes = CornerShapeRoundFull;
    option.cornerRadius = kCornerRadius;

    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintShadow(painter, option.rect);
    painter.drawControl(QStyle::CE_ShapedFrame, option);
    paintOutline(painter, option.rect);
}

#include "moc_VeskToolTipContentFrame.cpp"
