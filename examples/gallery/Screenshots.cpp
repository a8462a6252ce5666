#include "Screenshots.h"

#include "GalleryWindow.h"
#include "Page.h"
#include "Theme.h"

#include <vxwidgets/browser/controller/VeskGraphicsView.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace Gallery {

namespace {

using namespace std::chrono_literals;

/// As much of a laptop's screen as the gallery takes at a pixel ratio of 2.
constexpr QSize kShortWindow(900, 500);
/// The whole of that screen, in device pixels, whatever QT_SCALE_FACTOR makes of it.
constexpr QSize kScreenPixels(2560, 1600);

std::atomic<int> sWarnings = 0;
QtMessageHandler sDefaultHandler = nullptr;

void countWarning(QtMsgType inType, const QMessageLogContext& inContext, const QString& inMessage)
{
    // The offscreen platform warns whenever it is asked for something that takes a window manager.
    if (inMessage.startsWith(u"This plugin does not support"))
        return;
    // And the web engine, as it starts without a GPU.
    if (inMessage.startsWith(u"WebEngineContext used before QtWebEngineCore::initialize()")
        || inMessage.startsWith(u"No suitable graphics backend found"))
        return;
    if (inType != QtDebugMsg && inType != QtInfoMsg)
        ++sWarnings;
    sDefaultHandler(inType, inContext, inMessage);
}

/// Whether each scroll bar of the page shows just when its range asks for it, and each browser grid is laid out for
/// the viewport that it has. A bar follows its range in a queued call, and a grid follows its viewport a moment
/// later still: a picture taken in between shows cells sized for a viewport that is gone.
bool isSettled(const QWidget* inPage)
{
    for (const QAbstractScrollArea* area : inPage->findChildren<QAbstractScrollArea*>()) {
        if (!area->isVisible())
            continue;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            const bool vertical = orientation == Qt::Vertical;
            const QScrollBar* bar = vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
            const Qt::ScrollBarPolicy policy =
                vertical ? area->verticalScrollBarPolicy() : area->horizontalScrollBarPolicy();
            if (policy == Qt::ScrollBarAsNeeded && (bar->maximum() > bar->minimum()) != bar->isVisibleTo(area))
                return false;
        }
        const auto* grid = qobject_cast<const VeskGraphicsView*>(area);
        if (!grid || grid->gridMode() == GridMode::Plain || !grid->scene())
            continue;
        // A grid's scene is as broad as the viewport that its cells were last measured for.
        const QSize viewport = grid->viewport()->size();
        const QSizeF scene = grid->sceneRect().size();
        if (grid->gridMode() == GridMode::HorizontalStrip ? int(scene.height()) != viewport.height()
                                                          : int(scene.width()) != viewport.width())
            return false;
    }
    return true;
}

void waitUntilIdle(const QWidget* inPage)
{
    const QDeadlineTimer deadline(60s);
    do {
        QEventLoop loop;
        QTimer::singleShot(50ms, &loop, &QEventLoop::quit);
        loop.exec();
    } while ((inPage->property("busy").toBool() || !isSettled(inPage)) && !deadline.hasExpired());

    if (deadline.hasExpired())
        qWarning("The page never finished loading");
}

/// The theme paints what it has no colour for in pure red. A gradient may pass through red, but never stays there.
bool showsMissingColor(const QImage& inImage)
{
    constexpr int kRun = 8;
    const QImage image = inImage.convertToFormat(QImage::Format_RGB32);
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    const auto* last = first + qsizetype(image.width()) * image.height();
    return std::search_n(first, last, kRun, qRgb(255, 0, 0)) != last;
}

/// A page that scrolls by itself has to show its whole width and height in a window as small as it gets.
bool fitsSmallestWindow(GalleryWindow& ioWindow, const QWidget* inPage)
{
    if (!inPage->property("scrollsItself").toBool())
        return true;
    QCoreApplication::processEvents();
    ioWindow.resize(1, 1);
    QCoreApplication::processEvents();
    // The page lies in the viewport of a scroll area.
    const QSize shown = inPage->parentWidget()->size();
    const QSize least = inPage->minimumSizeHint();
    return shown.width() >= least.width() && shown.height() >= least.height();
}

/// The widgets that a short window squeezes below their natural height although they name no smaller minimum: on a
/// small or dense screen the page is to scroll instead.
QStringList squashedWidgets(const QWidget* inPage)
{
    QStringList squashed;
    for (const QWidget* widget : inPage->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(inPage) || widget->layout() || widget->minimumSizeHint().isValid()
            || widget->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
            continue;
        if (const QSize natural = widget->sizeHint(); natural.isValid() && widget->height() < natural.height())
            squashed << QString::fromUtf8(widget->metaObject()->className());
    }
    return squashed;
}

QString fileName(const Page* inPage, const QString& inTheme)
{
    static const QRegularExpression kSeparators(QStringLiteral("\\W+"));
    return QStringLiteral("%1-%2.png")
        .arg(QString::fromUtf8(inPage->title).toLower().replace(kSeparators, "-"), inTheme);
}

QSize screenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize() : QSize();
}

} // namespace

void useScreenshotScreen()
{
    // The platform reads its screens from a file; the scale factor then divides them into logical pixels.
    static const QTemporaryDir sFolder;
    const QString path = sFolder.filePath(QStringLiteral("screen.json"));
    const QJsonObject screen{{"name", "Screenshots"},
                             {"x", 0},
                             {"y", 0},
                             {"width", kScreenPixels.width()},
                             {"height", kScreenPixels.height()}};
    QFile file(path);
    if (!sFolder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson()) < 0) {
        qWarning("Cannot write %s", qPrintable(path));
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));
}

void watchForWarnings()
{
    sDefaultHandler = qInstallMessageHandler(countWarning);
}

int warningCount()
{
    return sWarnings;
}

bool saveScreenshots(const QString& inFolder, const QRegularExpression& inTitles)
{
    if (const QSize pixels = screenPixels(); pixels != kScreenPixels) {
        qWarning("The pictures are taken on a screen of %d x %d pixels, not %d x %d", kScreenPixels.width(),
                 kScreenPixels.height(), pixels.width(), pixels.height());
        return false;
    }
    const QDir folder(inFolder);
    folder.mkpath(QStringLiteral("."));

    GalleryWindow window;
    window.show();
    for (const Page* page : Page::all()) {
        if (!inTitles.match(QString::fromUtf8(page->title)).hasMatch())
            continue;
        const QWidget* widget = window.showPage(page);
        // The page outlives the switch of theme, so that the second picture shows any colour that went stale.
        for (const QString& theme : kThemes) {
            window.showTheme(theme);
            QCoreApplication::processEvents();
            window.fitToPage();
            waitUntilIdle(widget);

            const QString path = folder.filePath(fileName(page, theme));
            const QImage picture = window.grab().toImage();
            if (!picture.save(path))
                qWarning("Cannot write %s", qPrintable(path));
            if (showsMissingColor(picture))
                qWarning("%s shows a colour that the theme lacks", qPrintable(path));
        }

        if (const QStringList misaligned = misalignedSections(widget); !misaligned.isEmpty())
            qWarning("%s puts the columns of %s apart from the fields of their rows", page->title,
                     qPrintable(misaligned.join(", ")));

        const QSize usual = window.size();
        window.resize(kShortWindow);
        QCoreApplication::processEvents();
        if (const QStringList squashed = squashedWidgets(widget); !squashed.isEmpty())
            qWarning("%s squeezes %s in a short window", page->title, qPrintable(squashed.join(", ")));
        window.resize(usual);
        if (!fitsSmallestWindow(window, widget))
            qWarning("%s is cut off in the smallest window", page->title);
    }
    return sWarnings == 0;
}

} // namespace Gallery
