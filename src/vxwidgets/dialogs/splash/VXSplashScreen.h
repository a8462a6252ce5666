#pragma once

#include <vxcore/base/VXFoundation.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QSplashScreen>

class QTime;

/// The start-up splash of the family's applications: the product's artwork, and over its left side the application
/// icon, the product's name and edition, its version and build, the credits and the copyright. The host builds it with
/// its product's identifier, shows it, writes progress with showMessage() and lets it go when its main window is up.
///
/// While it is shown and the host allows it, the user may dismiss it (a click, Escape, switching to another
/// application) or ask the application to quit from it. Every hide emits destroy(); destroyWhenHidden() lets the splash
/// delete itself then.
class VXWIDGETS_EXPORT VXSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    /// inProduct is one of the kVXProduct constants; an unknown one gets the default artwork and no name. With a
    /// screen the splash is modal to the application.
    VXSplashScreen(CFStringRef inProduct, QScreen* inScreen = nullptr, const QString& inEditionName = QString());
    ~VXSplashScreen() override;

    /// Shown after the product's name at the next paint.
    void setEditionName(const QString& inEditionName);
    /// Whether the user may dismiss the splash or quit from it. True at first.
    void setUserCloseable(bool inCloseable);
    bool userCloseable() const;
    void destroyWhenHidden();

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

Q_SIGNALS:
    /// The splash has been hidden, or asked to be by the user.
    void destroy();

protected:
    void mousePressEvent(QMouseEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;
    void drawContents(QPainter* ioPainter) override;

    /// Replaces the clock whose milliseconds seed the shuffle of the credits, so that a test can choose the seed.
    /// Null goes back to the time of day.
    static void setShuffleClock(QTime (*inClock)());

private:
    void initPixmaps(CFStringRef inProduct);
    static void randomSortCredits(QList<QString>& ioCredits);
    bool handleUserEvent(QObject* inWatched, QEvent* inEvent);
    void postHide();
    static void postQuit();

    const float mTextColumnFraction = 0.34F;
    CFStringRef mProduct;
    QPixmap mArtwork;
    QPixmap mAppIcon;
    QString mProductName;
    QString mVersion;
    QString mEditionName;
    QString mBuildString;
    QString mBranchName;
    QString mPhotoCredit;
    QList<QString> mCredits;
    QString mBrushesCredit;
    QString mCopyrightText;
    QPixmap mLogo;
    bool mUserCloseable = true;

    static int sDisplayCount;
};
