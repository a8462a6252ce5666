#include <vxwidgets/controls/windows/VeskToolTipContentFrame.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QPainterPath>
#include <QStylePainter>

namespace {

constexpr QSize kMinimumSize(200, 200);
constexpr int kShadowSize = VeskPopupShadow::kSize;
constexpr int kCornerRadius = 10;
constexpr QColor kOutlineColor(255, 255, 255, 45);

/// The tip's own shadow: eight faint layers, each a pixel wider than the last, that fall a pixel below the card.
void paintShadow(QPainter& ioPainter, const QRectF& inCard)
{
    constexpr int kLayers = 8;
    constexpr int kInnerAlpha = 35;
    constexpr int kAlphaFalloff = 4;

    ioPainter.save();
    ioPainter.setPen(Qt::NoPen);
    QPainterPath outside;
    outside.addRect(inCard.adjusted(-kLayers, -kLayers, kLayers, kLayers + 1));
    QPainterPath card;
    card.addRoundedRect(inCard, kCornerRadius, kCornerRadius);
    // Only round the card, so that a card which is not wholly opaque shows nothing of it.
    ioPainter.setClipPath(outside.subtracted(card), Qt::IntersectClip);
    for (int spread = 0; spread < kLayers; ++spread) {
        const QRectF layer = inCard.adjusted(-spread, -spread, spread, spread).translated(0, 1);
        ioPainter.setBrush(QColor(0, 0, 0, kInnerAlpha - kAlphaFalloff * spread));
        ioPainter.drawRoundedRect(layer, kCornerRadius + spread, kCornerRadius + spread);
    }
    ioPainter.restore();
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
    // Without a compositor the translucent shadow would come out black, so the window is cut to the card instead,
    // where the system can cut windows at all. Inside another widget it is translucent wherever it runs.
    if (!VeskPopupShadow::isAvailable(this) && VXQtSysInfo::windowMasksSupported()) {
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
