/*
 * Paints a product's splash screen, with its title, version and credits over the artwork, and lets
 * the user dismiss it or quit from it when the host allows that. The constructor gathers the texts
 * once, showEvent() loads the pictures afresh, and drawContents() lays everything out at each
 * paint. From construction to destruction the object filters the events of the whole application,
 * which is how it sees keys meant for other windows. A hide event makes it emit destroy(), which
 * destroyWhenHidden() ties to its deletion. The display count and the shuffle clock are shared by
 * the whole process.
 */
#include <vxwidgets/dialogs/splash/VXSplashScreen.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/platform/VXDpiUtils.h>
#include <vxcore/platform/VXProduct.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxcore/shortcuts/VXKeySequence.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTime>

#include <map>
#include <vector>

namespace {

constexpr int kMargin = 16;
constexpr int kIconSize = 48;
constexpr int kNarrowing = 32;

constexpr const char* kLogoPath = ":/VXWidgets/SplashScreen/VX9Logo.png";

// Null stands for the system time.
QTime (*sShuffleClock)() = nullptr;

/// Kept in order of surname; the splash shuffles them from its third showing in a process on.
const std::vector<QString>& creditedPeople()
{
    static const std::vector<QString> kPeople{
        "Ines Abara",     "Tomasz Bielecki", "Marguerite Caron", "Daniel Dahlberg", "Priya Eswaran",   "Lucas Ferreira",
        "Hanna Grünwald", "Samir Haddad",    "Katya Ivanova",    "Pieter Jansen",   "Agata Kowalczyk", "Elin Lindqvist",
        "Camille Moreau", "Yui Nakamura",    "Chidi Okafor",     "Boris Petrov",    "Luz Quintero",    "Mads Rasmussen",
        "Haruto Sato",    "Aiko Tanaka",     "Matías Ulloa",     "Zsófia Varga",
    };
    return kPeople;
}

constexpr const char* kBrushProvider = "Fernhollow Studio";

/// Keyed by the identifier objects themselves, which the product constants are.
const std::map<CFStringRef, QString>& artworkTable()
{
    static const std::map<CFStringRef, QString> kArtwork{
        {kVXProductHalvenor, QStringLiteral(":/VXWidgets/SplashScreen/SplashScreen.png")},
        {kVXProductTamberly, QStringLiteral(":/VXWidgets/SplashScreen/Tamberly/SplashScreen.png")},
        {kVXProductLorvick, QStringLiteral(":/VXWidgets/SplashScreen/Lorvick/SplashScreen.png")},
        {kVXProductTollen, QStringLiteral(":/VXWidgets/SplashScreen/Tollen/SplashScreen.png")},
        {kVXProductOmbrel, QStringLiteral(":/VXWidgets/SplashScreen/Ombrel/SplashScreen.png")},
        {kVXProductQuorvel, QStringLiteral(":/VXWidgets/SplashScreen/Quorvel/SplashScreen.png")},
        {kVXProductVantor, QStringLiteral(":/VXWidgets/SplashScreen/Vantor/SplashScreen.png")},
        {kVXProductYarrel, QStringLiteral(":/VXWidgets/SplashScreen/Yarrel/SplashScreen.png")},
    };
    return kArtwork;
}

// A product that is not listed gets no photo credit, and drawContents() then leaves the line out;
// there is no default as there is for the artwork.
const std::map<CFStringRef, QString>& photoCreditTable()
{
    static const std::map<CFStringRef, QString> kCredits{
        {kVXProductHalvenor, QStringLiteral("Mira Ostrander")},
        {kVXProductTamberly, QStringLiteral("© Jonas Feldt")},
        {kVXProductLorvick, QStringLiteral("Adaeze Nwosu / Northlight Pictures")},
        {kVXProductTollen, QStringLiteral("Rafael Quesada")},
        {kVXProductOmbrel, QStringLiteral("Mira Ostrander")},
        {kVXProductQuorvel, QStringLiteral("Lena Thorsby")},
        {kVXProductVantor, QStringLiteral("Kenji Arakawa")},
        {kVXProductYarrel, QStringLiteral("Sofia Marchetti")},
    };
    return kCredits;
}

/// Draws a block of text in the rectangle that it needs inside inBounds, and gives that rectangle.
QRect drawBlock(QPainter* ioPainter, const QRect& inBounds, int inFlags, const QString& inText, bool inAbove)
{
    // The text is measured from the top of inBounds; with inAbove it then moves up by its own
    // height, so that it ends where inBounds begins. With a top of 400 and a height of 30 it
    // covers 370 to 400.
    QRect needed = ioPainter->boundingRect(inBounds, inFlags, inText);
    if (inAbove)
        needed.translate(0, -needed.height());
    QTextOption option;
    if (inFlags & Qt::TextWordWrap)
        option.setWrapMode(QTextOption::WordWrap);
    ioPainter->drawText(QRectF(needed), inText, option);
    return needed;
}

} // namespace

// Advanced by randomSortCredits(), which the constructor calls once, so it counts splashes made
// and not paints or repeated shows.
int VXSplashScreen::sDisplayCount = 0;

// inProduct must not be null, since it is copied at once; the splash owns the copy until its
// destructor. The base starts with an empty pixmap and gets the artwork in showEvent().
VXSplashScreen::VXSplashScreen(CFStringRef inProduct, QScreen* inScreen, const QString& inEditionName)
    : QSplashScreen(inScreen, QPixmap())
    , mProduct(CFStringCreateCopy(kCFAllocatorDefault, inProduct))
{
    if (inScreen)
        setWindowModality(Qt::ApplicationModal);

    // For an unknown product the name and version stay empty, and the code below and the drawing
    // allow for that.
    if (const VXProductRef product = VXProductGetProduct(inProduct, 0)) {
        mProductName = VXQtStringUtils::createQStringFromCFStringRef(VXProductGetDisplayName(product));
        mVersion = VXQtStringUtils::createQStringFromCFStringRef(VXProductGetVersion(product));
    }
    mEditionName = inEditionName;
    // The version has a line of its own, so "Name 9" with version "9" becomes "Name" once trimmed.
    // This must come before the build part is added below: "9.2" would no longer be found in the
    // name.
    if (!mVersion.isEmpty())
        mProductName.remove(mVersion, Qt::CaseSensitive);
    mProductName = mProductName.trimmed();

    mBuildString = VXQtStringUtils::createQStringFromCFStringRef(VXProcessGetBuildString());
    if (const CFStringRef branch = VXProcessGetDeveloperBranchName())
        mBranchName = VXQtStringUtils::createQStringFromCFStringRef(branch);
    const QStringList buildParts = mBuildString.split(u'.', Qt::KeepEmptyParts);
    // With version "9", build "9.2.0" gives "9.2". Build "9.0.0" leaves "9", as do a build of only
    // two parts and a second part that is not a number, which toInt() reads as 0.
    if (!mVersion.isEmpty() && buildParts.size() >= 3 && buildParts.at(1).toInt() >= 1)
        mVersion += QStringLiteral(".%1").arg(buildParts.at(1));

    if (const auto found = photoCreditTable().find(mProduct); found != photoCreditTable().end())
        mPhotoCredit = found->second;
    mCredits = QList<QString>(creditedPeople().begin(), creditedPeople().end());
    // Works on the member's own list; the shared one keeps its order.
    randomSortCredits(mCredits);
    mBrushesCredit = tr("Custom Brushes provided by %1.").arg(kBrushProvider);
    mCopyrightText = VXQtStringUtils::createQStringFromCFStringRef(VXProcessGetCopyrightString());

    initPixmaps(mProduct);
    // Needs an existing application object, and so does the destructor, which takes the filter off
    // again.
    QCoreApplication::instance()->installEventFilter(this);
}

VXSplashScreen::~VXSplashScreen()
{
    QCoreApplication::instance()->removeEventFilter(this);
    CFRelease(mProduct);
}

void VXSplashScreen::setEditionName(const QString& inEditionName)
{
    mEditionName = inEditionName;
}

// Governs clicks, keys and hiding when the application becomes inactive. A modal window that
// blocks the splash hides it whatever is set here.
void VXSplashScreen::setUserCloseable(bool inCloseable)
{
    mUserCloseable = inCloseable;
}

bool VXSplashScreen::userCloseable() const
{
    return mUserCloseable;
}

void VXSplashScreen::destroyWhenHidden()
{
    // Deletion waits for the event loop because destroy() is emitted from inside hideEvent(). The
    // splash must therefore be on the heap. The unique connection makes a repeated call harmless.
    connect(this, &VXSplashScreen::destroy, this, &QObject::deleteLater, Qt::UniqueConnection);
}

void VXSplashScreen::initPixmaps(CFStringRef inProduct)
{
    const auto found = artworkTable().find(inProduct);
    // Products without artwork of their own share one default, whose entry must stay in the table,
    // as at() throws when it is missing.
    mArtwork =
        VXWidgetsLoadPixmap(found != artworkTable().end() ? found->second : artworkTable().at(kVXProductHalvenor));

    const QImage icon = VXWidgetsGetAppIconAsImage(256, -1);
    // The side in device pixels: 48 at a ratio of 2 gives 96.
    const int side = int(VXDpiUtils::devicePixelRatioF() * float(kIconSize));
    // Without an application icon nothing is drawn in its place.
    mAppIcon = icon.isNull()
                   ? QPixmap()
                   : QPixmap::fromImage(icon).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mAppIcon.setDevicePixelRatio(icon.isNull() ? 1.0 : icon.devicePixelRatio());

    mLogo = VXWidgetsLoadPixmap(kLogoPath);
}

// Matters to splashes made afterwards, since the names are shuffled during construction.
void VXSplashScreen::setShuffleClock(QTime (*inClock)())
{
    sShuffleClock = inClock;
}

void VXSplashScreen::randomSortCredits(QList<QString>& ioCredits)
{
    // The count is compared before it grows: 0 and 1 leave the names in order, and 2, the third
    // call, is the first to shuffle.
    if (sDisplayCount++ < 2)
        return;
    const auto count = quint32(ioCredits.size());
    if (count == 0)
        return;

    const QTime now = sShuffleClock ? sShuffleClock() : QTime::currentTime();
    // The seed is the millisecond part of the time, 0 to 999, so a clock that gives a fixed time
    // gives a repeatable order.
    QRandomGenerator generator(quint32(now.msec()));
    std::vector<qsizetype> slotOf(ioCredits.size());
    std::vector<bool> taken(ioCredits.size(), false);
    for (qsizetype name = 0; name < ioCredits.size(); ++name) {
        // Draws again while the slot is taken. This ends because there are as many slots as names,
        // so one is still free for each name.
        quint32 slot = generator.generate() % count;
        while (taken[slot])
            slot = generator.generate() % count;
        taken[slot] = true;
        // Holds, for each slot, the index of the name that goes there. With three names and draws
        // of 2, 2, 0, 1, the slots hold 1, 2, 0, and the second name comes first.
        slotOf[slot] = name;
    }
    QList<QString> shuffled;
    shuffled.reserve(ioCredits.size());
    for (const qsizetype name : slotOf)
        shuffled << ioCredits.at(name);
    ioCredits = shuffled;
}

void VXSplashScreen::showEvent(QShowEvent* inEvent)
{
    // The splash may come up on a screen of another density than the one it was built for.
    initPixmaps(mProduct);
    // Gives the splash its size as well as its background, so the artwork has to be loaded before
    // this.
    setPixmap(mArtwork);
    QWidget::showEvent(inEvent);
}

void VXSplashScreen::hideEvent(QHideEvent* inEvent)
{
    QWidget::hideEvent(inEvent);
    Q_EMIT destroy();
}

void VXSplashScreen::mousePressEvent(QMouseEvent* inEvent)
{
    // The base class hides the splash on a click. Otherwise the press is accepted, so that it goes
    // no further.
    if (mUserCloseable)
        QSplashScreen::mousePressEvent(inEvent);
    else
        inEvent->accept();
}

void VXSplashScreen::drawContents(QPainter* ioPainter)
{
    const auto width = float(this->width());
    const auto height = float(this->height());
    const int bottom = int(height);
    const int columnWidth = int(width * mTextColumnFraction);
    const int narrowWidth = int(width * mTextColumnFraction - float(kNarrowing));

    ioPainter->save();
    VXDpiUtils::configureQPainterForDpi(ioPainter);
    // The base draws the message text with a pen of its own, so the pen for the texts below is set
    // after it.
    QSplashScreen::drawContents(ioPainter);
    ioPainter->setPen(VeskStyleTheme::instance().splashScreenTextColor(QPalette::Active));

    ioPainter->drawPixmap(kMargin, kMargin, mAppIcon);
    // Pixels are divided by the ratio: an icon 96 high at a ratio of 2 takes 48, and the title
    // starts at 80. Without an icon it starts at 32.
    int y = int(double(mAppIcon.height()) / mAppIcon.devicePixelRatio() + kMargin + kMargin);

    ioPainter->setFont(VeskFont(2 * VeskFont::largeFontPlusSizeImmutable()));
    // Trimmed, so that an unknown product with an edition shows the edition alone.
    const QString title =
        mEditionName.isEmpty() ? mProductName : QStringLiteral("%1 %2").arg(mProductName, mEditionName).trimmed();
    y += drawBlock(ioPainter, QRect(kMargin, y, columnWidth, bottom - y), 0, title, false).height() + kMargin;

    ioPainter->setFont(VeskFont::largeFontImmutable());
    // Both values go in with one call, so a percent sign and digit inside the version is not taken
    // for a placeholder.
    QString version = tr("%1 (%2)", "Product Version").arg(mVersion, mBuildString);
    if (!mBranchName.isEmpty())
        version += QStringLiteral(" %1").arg(mBranchName);
    drawBlock(ioPainter, QRect(kMargin, y, columnWidth, bottom - y), 0, version, false);

    const int logoHeight = int(double(mLogo.height()) / mLogo.devicePixelRatio());
    const int logoTop = bottom - logoHeight - kMargin;
    ioPainter->drawPixmap(kMargin, logoTop, mLogo);

    // From the bottom up, the lowest a logo's height above the logo.
    int b = logoTop - logoHeight;
    ioPainter->setFont(VeskFont::mainFontImmutable());
    // b is the bottom edge of the next block, and each call moves it up by the block's height and
    // a margin. From 504, a block 30 high covers 474 to 504 and leaves b at 458. The order of the
    // calls below is thus from lowest to highest.
    const auto above = [&](const QString& inText, int inWidth, int inFlags) {
        b -= drawBlock(ioPainter, QRect(kMargin, b, inWidth, bottom - b), inFlags, inText, true).height() + kMargin;
    };
    above(mCopyrightText, columnWidth, Qt::TextWordWrap);
    if (!mBrushesCredit.isEmpty())
        above(mBrushesCredit, narrowWidth, Qt::TextWordWrap);
    above(tr("%1", "Product Credits").arg(mCredits.join(QStringLiteral(", "))), narrowWidth, Qt::TextWordWrap);
    if (!mPhotoCredit.isEmpty())
        above(tr("Photo: %1").arg(mPhotoCredit), columnWidth, 0);

    ioPainter->restore();
}

void VXSplashScreen::postHide()
{
    // Posted, so that hideEvent() and the destroy() signal come after the event now being
    // filtered. The event queue owns the new event.
    QCoreApplication::postEvent(this, new QHideEvent);
}

/// Qt ignores a close event sent to the application object; a quit event ends the loop as the quit shortcut means.
void VXSplashScreen::postQuit()
{
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

/// The user's ways of dismissing the splash or quitting from it. They act only while it is up: a splash that the host
/// keeps after finish() must not take Escape from every window for as long as the application runs.
bool VXSplashScreen::handleUserEvent(QObject*, QEvent* inEvent)
{
    if (!mUserCloseable || !isVisible())
        return false;
    // Escape and quit are looked for in key presses on Windows and in shortcut events on macOS.
    // True tells eventFilter() to swallow the event.
    if (inEvent->type() == QEvent::KeyPress && VXQtSysInfo::isWinPlatform()) {
        auto* key = static_cast<QKeyEvent*>(inEvent);
        if (key->key() == Qt::Key_Escape) {
            postHide();
            return true;
        }
        if (key->matches(QKeySequence::Quit)) {
            postQuit();
            return true;
        }
    } else if (inEvent->type() == QEvent::Shortcut && VXQtSysInfo::isMacPlatform()) {
        const QKeySequence sequence = static_cast<QShortcutEvent*>(inEvent)->key();
        if (sequence == QKeySequence(Qt::Key_Escape)) {
            postHide();
            return true;
        }
        if (sequence == VXKeySequence::kExit) {
            postQuit();
            return true;
        }
    } else if (inEvent->type() == QEvent::ApplicationStateChange
               && static_cast<QApplicationStateChangeEvent*>(inEvent)->applicationState() == Qt::ApplicationInactive) {
        // Falls through to false, so that the rest of the application still learns of the change
        // of state.
        hide();
    }
    return false;
}

bool VXSplashScreen::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    // Sent to a window when a modal one blocks it; the splash gives way, and the event is still
    // passed on.
    if (inWatched == this && inEvent->type() == QEvent::WindowBlocked)
        hide();
    else if (handleUserEvent(inWatched, inEvent))
        return true;
    return QObject::eventFilter(inWatched, inEvent);
}

#include "moc_VXSplashScreen.cpp"
