#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

/// Follows a widget from screen to screen, as its child, and knows the colour profile of the screen that shows it.
/// The name is that of sRGB until the widget is first shown, and on a screen without a usable profile.
class VXWIDGETS_EXPORT VeskWidgetDisplayInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString displayProfileName READ displayProfileName NOTIFY displayProfileNameChanged)

public:
    explicit VeskWidgetDisplayInfo(QWidget* inWidget);

    const QString& displayProfileName() const { return mDisplayProfileName; }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

Q_SIGNALS:
    void displayProfileNameChanged(QString inDisplayProfileName);

protected:
    void onScreenChanged(QScreen* inScreen);

private:
    /// The nearest widget, upwards, that has a native window; else the top-most one.
    static QWidget* findWindowWidget(QWidget* inWidget);

    void followWindow();
    void updateDisplayInfo();

    QWidget* mWidget;
    QPointer<QScreen> mLastScreen;
    QString mDisplayProfileName;
};
