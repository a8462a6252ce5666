#include <vxwidgets/dialogs/tour/VeskHighlightWidget.h>

#include <vxwidgets/dialogs/tour/TourOverlay_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kRaiseDelayMs = 500;
constexpr int kScrollMargin = 50;
constexpr qreal kPenWidth = 2.0;
constexpr qreal kCornerRadius = 5.0;

} // namespace

VeskHighlightWidget::VeskHighlightWidget(QWidget* inParent)
    : QWidget(inParent)
    , mSteps{{3, 1.0F, 500}}
    , mColor(VeskStyleTheme::instance().accentColor(QPalette::Active))
{
    TourOverlay::setUp(this, "HighlightWidget");
    TourOverlay::setUpRaiseTimer(mRaiseTimer, this, kRaiseDelayMs);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &VeskHighlightWidget::onApplicationStateChanged);
    mStepTimer.setSingleShot(true);
    connect(&mStepTimer, &QTimer::timeout, this, &VeskHighlightWidget::onTimeout, Qt::UniqueConnection);
}

VeskHighlightWidget::~VeskHighlightWidget()
{
    if (parentWidget())
        TourOverlay::unwatchWithAncestors(parentWidget(), this);
    for (const TargetEntry& target : std::as_const(mTargets))
        TourOverlay::unwatchWithAncestors(target.widget, this);
    mTargets.clear();
    forgetScrollArea();
    mScrollViewName.clear();
}

void VeskHighlightWidget::onApplicationStateChanged(Qt::ApplicationState inState)
{
    mAppActive = inState == Qt::ApplicationActive;
    updateVisibility();
    mRaiseTimer.start();
}

void VeskHighlightWidget::updateVisibility()
{
    setVisible(mHasTargets && mAppActive);
}

void VeskHighlightWidget::forgetScrollArea()
{
    if (mScrollArea)
        disconnect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   &VeskHighlightWidget::onVScrollValueChanged);
    mScrollArea = nullptr;
}

QScrollArea* VeskHighlightWidget::namedScrollArea() const
{
    // The overlay belongs to the tips window, and the scroll area is in the window below it: look there too.
    for (const QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = ancestor->findChild<QScrollArea*>(mScrollViewName))
            return area;
    }
    return nullptr;
}

void VeskHighlightWidget::setTargets(const QList<QWidget*>& inTargets, const QString& inScrollViewName)
{
    for (const TargetEntry& target : std::as_const(mTargets)) {
        TourOverlay::unwatchWithAncestors(target.widget, this);
        mHasTargets = false;
        hide();
    }
    forgetScrollArea();

    mStepIndex = 0;
    mStepTimer.start(0);

    mScrollViewName = inScrollViewName;
    if (!mScrollViewName.isEmpty() && parentWidget())
        mScrollArea = namedScrollArea();

    mTargets.clear();
    for (QWidget* widget : inTargets) {
        if (!widget)
            continue;
        mTargets.append({widget, QRect()});
        TourOverlay::watchWithAncestors(widget, this);
        mHasTargets = true;
        for (QWidget* around = widget; around && !mScrollArea; around = around->parentWidget())
            mScrollArea = qobject_cast<QScrollArea*>(around);
    }
    updateVisibility();

    if (mScrollArea) {
        connect(mScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &VeskHighlightWidget::onVScrollValueChanged);
        // The first target is scrolled into view last, so that it is the one the user sees.
        for (auto target = mTargets.crbegin(); target != mTargets.crend(); ++target) {
            if (target->widget)
                mScrollArea->ensureWidgetVisible(target->widget, kScrollMargin, kScrollMargin);
        }
    }

    if (const QWindow* window = windowHandle(); window && window->screen())
        mDevicePixelRatio = float(window->screen()->devicePixelRatio());
    updateTargetGeometry();
}

int VeskHighlightWidget::maxGrow() const
{
    int grow = 0;
    for (const AnimationStep& step : mSteps)
        grow = std::max(grow, step.grow);
    return grow;
}

void VeskHighlightWidget::updateTargetGeometry()
{
    const QRect clip = mScrollArea ? QRect(mScrollArea->mapToGlobal(QPoint(0, 0)), mScrollArea->size()) : QRect();
    for (TargetEntry& target : mTargets) {
        if (!target.widget)
            continue;
        target.rect = QRect(target.widget->mapToGlobal(QPoint(0, 0)), target.widget->size());
        if (mScrollArea)
            target.rect &= clip;
    }
    refresh();
    mRaiseTimer.start();
}

void VeskHighlightWidget::onTimeout()
{
    if (mSteps.isEmpty())
        return;
    mStepIndex = (mStepIndex + 1) % int(mSteps.size());
    // Even a single step is drawn again on every tick: a target that was hidden or destroyed meanwhile moves nothing
    // the overlay watches, and its outline would otherwise stay on screen.
    mStepTimer.start(mSteps[mStepIndex].durationMs);
    refresh();
}

void VeskHighlightWidget::onVScrollValueChanged(int)
{
    updateTargetGeometry();
}

bool VeskHighlightWidget::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (inEvent->type() == QEvent::Move || inEvent->type() == QEvent::Resize)
        updateTargetGeometry();
    return QWidget::eventFilter(inWatched, inEvent);
}

void VeskHighlightWidget::showEvent(QShowEvent* inEvent)
{
    QWidget::showEvent(inEvent);
    updateTargetGeometry();
    connect(&mStepTimer, &QTimer::timeout, this, &VeskHighlightWidget::onTimeout, Qt::UniqueConnection);
    if (parentWidget())
        parentWidget()->installEventFilter(this);
}

QRect VeskHighlightWidget::toOverlay(const QRect& inGlobal) const
{
    enum Anchor { Centre, TopLeft, TopRight, BottomLeft, BottomRight };
    const std::pair<Anchor, QPoint> anchors[] = {{Centre, inGlobal.center()},
                                                 {TopLeft, inGlobal.topLeft()},
                                                 {TopRight, inGlobal.topRight()},
                                                 {BottomLeft, inGlobal.bottomLeft()},
                                                 {BottomRight, inGlobal.bottomRight()}};
    for (const auto& [anchor, point] : anchors) {
        const QScreen* screen = QGuiApplication::screenAt(point);
        if (!screen)
            continue;
        // A target on a screen of another density keeps its place and takes that screen's scale.
        const float factor = float(screen->devicePixelRatio()) / mDevicePixelRatio;
        const QSize size(int(float(inGlobal.width()) * factor), int(float(inGlobal.height()) * factor));
        const QPoint at = mapFromGlobal(point);
        QRect local;
        switch (anchor) {
        case Centre:
            return QRect(at - QPoint(size.width() / 2, size.height() / 2),
                         at + QPoint(size.width() / 2, size.height() / 2));
        case TopLeft:
            return QRect(at, at + QPoint(size.width(), size.height()));
        case TopRight:
            local.setTopRight(at);
            local.setBottomLeft(at + QPoint(-size.width(), size.height()));
            return local;
        case BottomLeft:
            local.setBottomLeft(at);
            local.setTopRight(at + QPoint(size.width(), -size.height()));
            return local;
        case BottomRight:
            local.setBottomRight(at);
            local.setTopLeft(at - QPoint(size.width(), size.height()));
            return local;
        }
    }
    return inGlobal;
}

void VeskHighlightWidget::drawOutlines(QPainter& ioPainter) const
{
    if (mSteps.isEmpty())
        return;
    const AnimationStep& step = mSteps[std::clamp(mStepIndex, 0, int(mSteps.size()) - 1)];
    for (const TargetEntry& target : std::as_const(mTargets)) {
        if (!target.widget || !target.widget->isVisible())
            continue;
        const QRect grown = target.rect.adjusted(-step.grow, -step.grow, step.grow, step.grow);
        ioPainter.drawRoundedRect(toOverlay(grown), kCornerRadius, kCornerRadius);
    }
}

void VeskHighlightWidget::refresh()
{
    TourOverlay::reshape(this, kPenWidth, [this](QPainter& ioPainter) { drawOutlines(ioPainter); });
    update();
}

void VeskHighlightWidget::paintEvent(QPaintEvent*)
{
    if (mSteps.isEmpty())
        return;
    QColor color = mColor;
    color.setAlphaF(mSteps[std::clamp(mStepIndex, 0, int(mSteps.size()) - 1)].opacity);
    TourOverlay::paint(this, color, kPenWidth, [this](QPainter& ioPainter) { drawOutlines(ioPainter); });
}

#include "moc_VeskHighlightWidget.cpp"
