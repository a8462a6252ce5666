#include <vxwidgets/controls/frames/VeskArrowPane.h>

#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/theme/Forms_p.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

constexpr int kShadowSize = VeskPopupShadow::kSize;
constexpr QColor kShadowColor(25, 25, 25);
constexpr int kArrowHeight = 6;
constexpr int kArrowHalfWidth = 13;

/// Hosts may pass these two as well. They make room at the side, and are drawn like the top arrow.
bool isSideLocation(VeskArrowPane::EArrowLocation inLocation)
{
    const int value = inLocation;
    return value == 2 || value == 3;
}

Forms::Item sizedToContents()
{
    return Forms::Item([](QLayout& ioLayout) { ioLayout.setSizeConstraint(QLayout::SetFixedSize); });
}

/// Lies over the card and paints nothing but the arrow. Being a pane itself, it gets the card's colours.
class VeskArrowPaneArrow : public VeskFramePane
{
public:
    explicit VeskArrowPaneArrow(QWidget* inParent)
        : VeskFramePane(inParent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    VeskArrowPane::EArrowLocation location() const { return mLocation; }

    void setLocation(VeskArrowPane::EArrowLocation inLocation)
    {
        mLocation = inLocation;
        update();
    }

    /// The outline of the arrow when this widget has the given size, its base tucked under the card's border.
    QPolygonF shape(const QSizeF& inSize) const { return outline(inSize).shape; }

    int cardRadius() const
    {
        VeskStyleOptionFramePane option;
        initStyleOption(&option);
        return VeskStyleTheme::instance().paneRadius(&option);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        VeskStyleOptionFramePane option;
        initStyleOption(&option);
        const VeskStyleTheme& theme = VeskStyleTheme::instance();
        const Outline arrow = outline(size());

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.paneBackgroundColor(&option));
        painter.drawPolygon(arrow.shape);
        if (arrow.lineWidth > 0) {
            painter.setPen(
                QPen(theme.paneBorderColor(&option), arrow.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            painter.drawPolyline(arrow.edges);
        }
    }

private:
    struct Outline
    {
        QPolygonF shape;
        QPolygonF edges;
        qreal lineWidth = 0;
    };

    Outline outline(const QSizeF& inSize) const
    {
        VeskStyleOptionFramePane option;
        initStyleOption(&option);
        const qreal lineWidth = VeskStyleTheme::instance().paneLineWidth(&option);

        const bool pointsDown = mLocation == VeskArrowPane::ArrowLocationBottom;
        const qreal inset = kArrowHeight + lineWidth / 2;
        const QPointF base(inSize.width() / 2, pointsDown ? inSize.height() - inset : inset);
        const QPointF outwards(0, pointsDown ? 1 : -1);
        const QPointF left = base - QPointF(kArrowHalfWidth, 0);
        const QPointF right = base + QPointF(kArrowHalfWidth, 0);
        const QPointF tip = base + outwards * kArrowHeight;
        // The fill reaches into the card, to hide its border under the arrow's mouth.
        const QPointF overlap = -outwards * lineWidth / 2;
        return {{left + overlap, left, tip, right, right + overlap}, {left, tip, right}, lineWidth};
    }

    VeskArrowPane::EArrowLocation mLocation = VeskArrowPane::ArrowLocationBottom;
};

} // namespace

/// The card and its arrow as one widget, so that they cast one shadow.
class VeskArrowPanePrivate : public QWidget
{
public:
    VeskArrowPanePrivate()
    {
        using namespace Forms;
        setAttribute(Qt::WA_TranslucentBackground);
        Column{
            sizedToContents(),
            make(mContentsFrame, "mContentsFrame").containing(Column{margins(0), sizedToContents()}),
        }
            .attachTo(this);
        mArrow = new VeskArrowPaneArrow(this);

        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(kShadowColor);
        shadow->setBlurRadius(kShadowSize);
        shadow->setOffset(0);
        setGraphicsEffect(shadow);
    }

    VeskFramePane* mContentsFrame = nullptr;
    VeskArrowPaneArrow* mArrow = nullptr;
    QPointer<QWidget> mContentsWidget;

protected:
    void resizeEvent(QResizeEvent*) override { mArrow->setGeometry(rect()); }
};

VeskArrowPane::VeskArrowPane(QWidget*)
    : mPrivate(new VeskArrowPanePrivate)
{
    using namespace Forms;
    setAttribute(Qt::WA_TranslucentBackground);
    Column{margins(kShadowSize), sizedToContents(), mPrivate}.attachTo(this);
    setArrowLocation(ArrowLocationBottom);
}

QWidget* VeskArrowPane::contentsWidget() const
{
    return mPrivate->mContentsWidget;
}

void VeskArrowPane::setContentsWidget(QWidget* inWidget)
{
    QWidget* previous = mPrivate->mContentsWidget;
    if (previous == inWidget)
        return;
    mPrivate->mContentsWidget = inWidget;
    // Adopted first, as it may be a child of the previous one.
    if (inWidget)
        mPrivate->mContentsFrame->layout()->addWidget(inWidget);
    delete previous;
}

VeskArrowPane::EArrowLocation VeskArrowPane::arrowLocation() const
{
    return mPrivate->mArrow->location();
}

void VeskArrowPane::setArrowLocation(EArrowLocation inLocation)
{
    mPrivate->mArrow->setLocation(inLocation);
    // Room on both edges keeps the size the same when a pop-up has to flip.
    if (inLocation == ArrowLocationTop || inLocation == ArrowLocationBottom)
        mPrivate->layout()->setContentsMargins(0, kArrowHeight, 0, kArrowHeight);
    else if (isSideLocation(inLocation))
        mPrivate->layout()->setContentsMargins(kArrowHeight, 0, 0, kArrowHeight);
}

int VeskArrowPane::shadowSize() const
{
    return kShadowSize;
}

QRegion VeskArrowPane::opaqueRegion() const
{
    // Worked out from the pane's own size, which is current as soon as a layout has placed it.
    const QRect inner = rect().marginsRemoved(QMargins(kShadowSize, kShadowSize, kShadowSize, kShadowSize));
    const QRect card = inner.marginsRemoved(mPrivate->layout()->contentsMargins());
    const int radius = mPrivate->mArrow->cardRadius();

    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(card, radius, radius);
    shape.addPolygon(mPrivate->mArrow->shape(inner.size()).translated(inner.topLeft()));
    shape.closeSubpath();
    return VXWidgetsOpaqueRegion(shape, size());
}

#include "moc_VeskArrowPane.cpp"
