#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPixmap>
#include <QPointer>
#include <QWidget>

/// A translucent window that dims the active main window, or failing that its parent, behind a dialog or a
/// VeskModalFrame.
class VXWIDGETS_EXPORT VeskModalBackground : public QWidget
{
    Q_OBJECT

public:
    /// Both kinds move with the main window. A modal background blocks the application, refuses to close until that is
    /// declared safe, and then deletes itself. Any other leaves all that to the dialog in front of it. inType has no
    /// effect.
    VeskModalBackground(QWidget* inParent, Qt::WindowType inType, bool inModal);

    bool safeToClose() const { return mSafeToClose; }
    void setSafeToClose(bool inSafe) { mSafeToClose = inSafe; }

Q_SIGNALS:
    /// The left button was pressed.
    void clicked(QMouseEvent* ev);
    /// The main window has changed its size, and the background with it.
    void windowResized();

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void mousePressEvent(QMouseEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;
    void closeEvent(QCloseEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private:
    void buildForm();
    void fillWindow();
    void updatePosition();

    const QPointer<QWidget> mMainWindow;
    const bool mModal;
    bool mSafeToClose;
    QPixmap mBackdrop;
};
