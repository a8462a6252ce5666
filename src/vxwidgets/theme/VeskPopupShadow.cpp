#include <vxwidgets/theme/VeskPopupShadow.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

constexpr char kMarginsProperty[] = "_veskShadowMargins";
constexpr char kPlacementName[] = "_veskShadowPlacement";
/// The light comes from above, so the shadow falls a little lower than the card.
constexpr qreal kDrop = 1;

QRect globalRect(const QWidget& inWidget, const QRect& inRect)
{
    return {inWidget.mapToGlobal(inRect.topLeft()), inRect.size()};
}

/// What a menu opened from: the item of a menu bar or of a parent menu that it hangs from, else the point under the
/// cursor, where context menus open, for Qt keeps the position it was given to itself. A sub-menu comes lined up
/// with its item already, its room above counted.
std::pair<QRect, Qt::Orientations> menuAnchor(const QMenu& inMenu)
{
    QAction* action = inMenu.menuAction();
    for (QObject* object : action->associatedObjects()) {
        if (auto* bar = qobject_cast<QMenuBar*>(object); bar && bar->isVisible() && bar->activeAction() == action)
            return {globalRect(*bar, bar->actionGeometry(action)), {}};
        if (auto* parent = qobject_cast<QMenu*>(object); parent && parent->isVisible() && parent != &inMenu)
            return {globalRect(*parent, parent->actionGeometry(action)), Qt::Vertical};
    }
    return {{QCursor::pos(), QSize(1, 1)}, {}};
}

/// Moves the window on each showing, once Qt has placed it, and before it is mapped.
class ShadowPlacement : public QObject
{
public:
    explicit ShadowPlacement(QWidget* ioWindow)
        : QObject(ioWindow)
    {
        setObjectName(QLatin1String(kPlacementName));
        ioWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override
    {
        auto* window = static_cast<QWidget*>(inWatched);
        if (inWatched != parent() || !window->isWindow())
            return false;
        if (inEvent->type() == QEvent::Show)
            place(*window);
        if (inEvent->type() == QEvent::MouseButtonPress && qobject_cast<QMenu*>(window))
            return pressOnMenuShadow(*window, static_cast<QMouseEvent&>(*inEvent));
        return false;
    }

private:
    /// The shadow looks like what lies behind it, so a press there is a press outside the menu, which closes it.
    static bool pressOnMenuShadow(QWidget& ioMenu, const QMouseEvent& inEvent)
    {
        const QPoint at = inEvent.position().toPoint();
        if (!ioMenu.rect().contains(at) || (ioMenu.rect() - VeskPopupShadow::margins(&ioMenu)).contains(at))
            return false;
        QMouseEvent outside(inEvent.type(), QPointF(-1, -1), inEvent.scenePosition(), inEvent.globalPosition(),
                            inEvent.button(), inEvent.buttons(), inEvent.modifiers());
        QCoreApplication::sendEvent(&ioMenu, &outside);
        return true;
    }

    static bool isComboList(const QWidget& inWindow) { return qobject_cast<const QComboBox*>(inWindow.parentWidget()); }

    static void place(QWidget& ioWindow)
    {
        const QRect placed = ioWindow.geometry();
        const QScreen* screen = QGuiApplication::screenAt(placed.center());
        if (!screen)
            screen = ioWindow.screen();
        // Qt keeps pop-ups either to the whole screen or to its part that panels leave free, depending on the system.
        // Against an edge of the free part, a window has met the edge of either.
        const QRect room = screen ? screen->availableGeometry() : placed;

        QRect anchor;
        Qt::Orientations aligned;
        if (isComboList(ioWindow)) {
            const auto* combo = static_cast<const QComboBox*>(ioWindow.parentWidget());
            // The style widens the list's rectangle by the room already.
            anchor = globalRect(*combo, combo->rect());
            aligned = Qt::Horizontal;
        } else if (auto* menu = qobject_cast<const QMenu*>(&ioWindow)) {
            std::tie(anchor, aligned) = menuAnchor(*menu);
        } else {
            return;
        }
        ioWindow.move(
            placed.topLeft()
            + VeskPopupShadow::offsetToAnchor(placed, VeskPopupShadow::margins(&ioWindow), anchor, room, aligned));
    }
};

/// How far to move along one direction, in which the window lies from inStart to inEnd, the anchor from inAnchorStart
/// to inAnchorEnd and the screen from inScreenStart to inScreenEnd.
int offsetAlong(int inStart, int inEnd, int inAnchorStart, int inAnchorEnd, int inScreenStart, int inScreenEnd,
                int inNearRoom, int inFarRoom, bool inAlreadyAligned)
{
    // Lined up already, it has to move only where Qt pushed it against an edge of the screen, not knowing of the room.
    if (inAlreadyAligned) {
        if (inStart <= inScreenStart)
            return std::max(inScreenStart, inAnchorStart) - (inStart + inNearRoom);
        return inEnd >= inScreenEnd ? inFarRoom : 0;
    }
    // Wholly past the anchor or wholly before it, the card moves to meet it.
    if (inStart >= inAnchorEnd)
        return -inNearRoom;
    if (inEnd <= inAnchorStart)
        return inFarRoom;
    // Alongside it, a window pushed against an edge of the screen puts its card at that edge, and its shadow beyond.
    if (inStart <= inScreenStart)
        return -inNearRoom;
    if (inEnd >= inScreenEnd)
        return inFarRoom;
    const bool backwards = inStart + inEnd < inAnchorStart + inAnchorEnd;
    return backwards ? inFarRoom : -inNearRoom;
}

/// The shadow's colour from inStart, where the card's edge lies, outwards: full there, then falling off ever more
/// gently to nothing, as a blurred shape does.
QGradientStops shadowRamp(const QColor& inInk, qreal inStart)
{
    constexpr int kStops = 8;
    QGradientStops stops;
    if (inStart > 0)
        stops.append({0, inInk});
    for (int stop = 0; stop <= kStops; ++stop) {
        const qreal along = qreal(stop) / kStops;
        QColor ink = inInk;
        ink.setAlphaF(inInk.alphaF() * (1 - along) * (1 - along));
        stops.append({inStart + (1 - inStart) * along, ink});
    }
    return stops;
}

} // namespace

namespace VeskPopupShadow {

bool isAvailable(const QWidget* inWidget)
{
    if (!inWidget)
        return false;
    if (!inWidget->isWindow())
        return true;
    if (!VXQtSysInfo::windowOpacitySupported())
        return false;
    // A native window is made translucent or not once, when it is made, from what its widget asks for then. A menu
    // shown with show() is polished, and so made translucent, only after Qt has made its native window.
    const QWindow* native = inWidget->windowHandle();
    return !native || !native->handle() || native->requestedFormat().hasAlpha();
}

QMargins margins(const QWidget* inWidget)
{
    return inWidget ? inWidget->property(kMarginsProperty).value<QMargins>() : QMargins();
}

void attach(QWidget* ioWindow)
{
    // A menu laid into a page keeps the size that the page gave it.
    if (!isAvailable(ioWindow) || !ioWindow->isWindow() || ioWindow->property(kMarginsProperty).isValid())
        return;
    const QMargins room(kSize, kSize, kSize, kSize);
    ioWindow->setProperty(kMarginsProperty, QVariant::fromValue(room));
    ioWindow->setAttribute(Qt::WA_TranslucentBackground);
    ioWindow->setContentsMargins(ioWindow->contentsMargins() + room);
    new ShadowPlacement(ioWindow);
}

void detach(QWidget* ioWindow)
{
    const QMargins room = margins(ioWindow);
    if (room.isNull())
        return;
    ioWindow->setProperty(kMarginsProperty, {});
    ioWindow->setContentsMargins(ioWindow->contentsMargins() - room);
    delete ioWindow->findChild<ShadowPlacement*>(QLatin1String(kPlacementName), Qt::FindDirectChildrenOnly);
}

void paint(QPainter& ioPainter, const QRectF& inCard, qreal inRadius, Qt::Edges inOpenEdges)
{
    ioPainter.save();
    ioPainter.setPen(Qt::NoPen);

    QRectF reach = inCard.adjusted(-kSize, -kSize, kSize, kSize + kDrop);
    if (inOpenEdges & Qt::TopEdge)
        reach.setTop(inCard.top());
    if (inOpenEdges & Qt::BottomEdge)
        reach.setBottom(inCard.bottom());
    if (inOpenEdges & Qt::LeftEdge)
        reach.setLeft(inCard.left());
    if (inOpenEdges & Qt::RightEdge)
        reach.setRight(inCard.right());
    QPainterPath outside;
    outside.addRect(reach);
    QPainterPath card;
    card.addRoundedRect(inCard, inRadius, inRadius);
    ioPainter.setClipPath(outside.subtracted(card), Qt::IntersectClip);

    // The shadow of a rounded card, as a blur would give it: its sides fade along straight gradients and its corners
    // along round ones, all from the same ramp, so that no step or seam shows at any pixel ratio.
    const QRectF shape = inCard.translated(0, kDrop);
    const qreal radius = std::clamp<qreal>(inRadius, 0, std::min(shape.width(), shape.height()) / 2);
    const QRectF core = shape.adjusted(radius, radius, -radius, -radius);
    const qreal extent = radius + kSize;
    const QGradientStops ramp = shadowRamp(VeskStyleTheme::instance().dropShadowColor(), radius / extent);
    // The pieces meet edge to edge; smoothed, each would fade where it meets the next.
    ioPainter.setRenderHint(QPainter::Antialiasing, false);
    ioPainter.fillRect(core, ramp.first().second);
    const auto side = [&](const QRectF& inArea, const QPointF& inFrom, const QPointF& inTo) {
        QLinearGradient gradient(inFrom, inTo);
        gradient.setStops(ramp);
        ioPainter.fillRect(inArea, gradient);
    };
    side({core.left(), core.top() - extent, core.width(), extent}, {0, core.top()}, {0, core.top() - extent});
    side({core.left(), core.bottom(), core.width(), extent}, {0, core.bottom()}, {0, core.bottom() + extent});
    side({core.left() - extent, core.top(), extent, core.height()}, {core.left(), 0}, {core.left() - extent, 0});
    side({core.right(), core.top(), extent, core.height()}, {core.right(), 0}, {core.right() + extent, 0});

    const auto corner = [&](const QPointF& inCentre, qreal inDx, qreal inDy) {
        QRadialGradient gradient(inCentre, extent);
        gradient.setStops(ramp);
        ioPainter.fillRect(QRectF(inCentre, inCentre + QPointF(inDx, inDy)).normalized(), gradient);
    };
    corner(core.topLeft(), -extent, -extent);
    corner(core.topRight(), extent, -extent);
    corner(core.bottomLeft(), -extent, extent);
    corner(core.bottomRight(), extent, extent);
    ioPainter.restore();
}

QPoint offsetToAnchor(const QRect& inWindow, const QMargins& inMargins, const QRect& inAnchor, const QRect& inScreen,
                      Qt::Orientations inAlreadyAligned)
{
    return {offsetAlong(inWindow.left(), inWindow.right(), inAnchor.left(), inAnchor.right(), inScreen.left(),
                        inScreen.right(), inMargins.left(), inMargins.right(), inAlreadyAligned & Qt::Horizontal),
            offsetAlong(inWindow.top(), inWindow.bottom(), inAnchor.top(), inAnchor.bottom(), inScreen.top(),
                        inScreen.bottom(), inMargins.top(), inMargins.bottom(), inAlreadyAligned & Qt::Vertical)};
}

} // namespace VeskPopupShadow
