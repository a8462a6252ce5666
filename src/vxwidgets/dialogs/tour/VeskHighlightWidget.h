#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPainter;
class QScrollArea;

/// A transparent window over the whole desktop that outlines a few widgets with rounded accent-coloured rectangles
/// and keeps the outlines on them while they move, resize or scroll. Clicks go through it. The getting-started tour
/// points one at the targets of each tip.
class VXWIDGETS_EXPORT VeskHighlightWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskHighlightWidget(QWidget* inParent);
    ~VeskHighlightWidget() override;

    /// Outlines these instead of the previous ones. A scroll area of that name in the window below, or else the
    /// nearest one around a target, clips the outlines and is scrolled to bring the first target into view.
    void setTargets(const QList<QWidget*>& inTargets, const QString& inScrollViewName);

    /// How far, at most, an outline stands off its widget.
    int maxGrow() const;

    void updateTargetGeometry();

public Q_SLOTS:
    void onTimeout();
    void onVScrollValueChanged(int inValue);

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    struct AnimationStep
    {
        int grow;
        float opacity;
        int durationMs;
    };

    struct TargetEntry
    {
        QPointer<QWidget> widget;
        QRect rect;
    };

    void onApplicationStateChanged(Qt::ApplicationState inState);
    void updateVisibility();
    void forgetScrollArea();
    QScrollArea* namedScrollArea() const;
    QRect toOverlay(const QRect& inGlobal) const;
    void drawOutlines(QPainter& ioPainter) const;
    void refresh();

    QTimer mStepTimer;
    QTimer mRaiseTimer;
    int mStepIndex = 0;
    QList<AnimationStep> mSteps;
    QList<TargetEntry> mTargets;
    QString mScrollViewName;
    QPointer<QScrollArea> mScrollArea;
    QColor mColor;
    bool mHasTargets = false;
    bool mAppActive = true;
    float mDevicePixelRatio = 1.0F;
};
