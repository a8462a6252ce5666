#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QPainter;

/// A transparent window over the whole desktop with one accent-coloured line from the border of one widget to the
/// border of another, which follows both. Clicks go through it. The getting-started tour draws it from its tips
/// window to the first target of the tip on show.
class VXWIDGETS_EXPORT VeskConnectingLine : public QWidget
{
    Q_OBJECT

public:
    explicit VeskConnectingLine(QWidget* inParent);
    ~VeskConnectingLine() override;

    /// Either may be null, which hides the line.
    void setWidgets(QWidget* inFrom, QWidget* inTo);
    /// The gaps between each widget and its end of the line. The sign is ignored.
    void setMargins(int inFromMargin, int inToMargin);

    void updateLine();

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    void onApplicationStateChanged(Qt::ApplicationState inState);
    void drawLine(QPainter& ioPainter) const;
    void refresh();

    QTimer mRaiseTimer;
    QPointer<QWidget> mFromWidget;
    QPointer<QWidget> mToWidget;
    bool mLineVisible = false;
    QPoint mFromPoint;
    QPoint mToPoint;
    int mFromMargin = 0;
    int mToMargin = 0;
    QColor mColor;
};
