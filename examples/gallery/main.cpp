/*
 * Starts the gallery to write pictures of its pages, to drive them with random input, or to open
 * its window. What must be set before the application object exists is decided from the raw
 * arguments, and the real parsing follows. The three ways share fonts, theme, services and photo
 * folder, then part; the first two return their result as the exit code without reaching the
 * window made here.
 */
#include "GalleryWindow.h"
#include "RandomRun.h"
#include "Screenshots.h"
#include "Theme.h"
#include "samples/SamplePhotos.h"

#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>
#include <vxwidgets/services/application/VeskApplication.h>

#include <QCommandLineParser>
#include <QIcon>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // The web engine's sandbox refuses to run as root, as the gallery does on a build machine.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A random run keeps its settings and data apart, so that it neither changes the user's nor depends on them.
    std::optional<QTemporaryDir> home;
    // The parser runs only once the application exists, so the raw arguments are searched here.
    // Comparing just the first 12 characters finds both "--random-run 7" and "--random-run=7".
    if (std::any_of(argv + 1, argv + argc,
                    [](const char* inArgument) { return qstrncmp(inArgument, "--random-run", 12) == 0; })) {
        // As home is declared outside this block and before the application, the directory is
        // removed only after the application is destroyed.
        home.emplace();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath(QStringLiteral("data"))));
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    if (std::any_of(argv + 1, argv + argc,
                    [](const char* inArgument) { return qstrncmp(inArgument, "--screenshots", 13) == 0; }))
        Gallery::useScreenshotScreen();
    VeskWebBrowserView::prepareApplication();
    VeskApplication application(argc, argv);

    const QCommandLineOption screenshots("screenshots", "Write a picture of every page to <dir> and quit.", "dir");
    const QCommandLineOption randomRun("random-run", "Drive the pages with random input drawn from <seed>, and quit.",
                                       "seed");
    const QCommandLineOption seconds("seconds", "Make the random run last <seconds>.", "seconds", "60");
    const QCommandLineOption pages("pages", "Keep to the pages whose title matches <pattern>.", "pattern");
    const QCommandLineOption quit("quit", "Open the window at its first page, and quit.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows everything that VXWidgets has.");
    parser.addHelpOption();
    parser.addOptions({screenshots, randomRun, seconds, pages, quit});
    parser.addPositionalArgument("folder", "A folder of photos to browse.", "[folder]");
    // Ends the process here on --help or an unknown option, before any service starts.
    parser.process(application);

    // Watching starts ahead of the fonts and theme, so that their failed loads, reported as Qt
    // warnings, count too.
    if (parser.isSet(screenshots) || parser.isSet(randomRun))
        Gallery::watchForWarnings();

    QIcon icon(":/Gallery/Icon64.png");
    icon.addFile(":/Gallery/Icon256.png");
    QApplication::setWindowIcon(icon);

    Gallery::loadFonts();
    Gallery::applyTheme(Gallery::kThemes.first(), Gallery::kAccents.first());

    VXExploreService::startup();
    VXPreviewSvc::startup();
    Gallery::setPhotoFolder(parser.positionalArguments().value(0));

    // Without --pages the pattern is empty, which matches every title.
    const QRegularExpression titles(parser.value(pages), QRegularExpression::CaseInsensitiveOption);
    if (parser.isSet(screenshots))
        return Gallery::saveScreenshots(parser.value(screenshots), titles) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (parser.isSet(randomRun)) {
        bool seedRead = false;
        bool secondsRead = false;
        const uint seed = parser.value(randomRun).toUInt(&seedRead);
        const int duration = parser.value(seconds).toInt(&secondsRead);
        // A seed of -1 or seconds of 1.5 are refused, while 0 seconds passes; without --seconds
        // the default of 60 is read.
        if (!seedRead || !secondsRead || duration < 0) {
            std::fputs("The seed and the seconds of a random run are whole numbers\n", stderr);
            return EXIT_FAILURE;
        }
        return Gallery::playRandomRun(seed, duration, titles);
    }

    Gallery::GalleryWindow window;
    window.fitToScreen();
    window.showPage(Gallery::Page::all().front())->setFocus();
    window.show();
    QObject::connect(&application, &VeskApplication::fileOpen, &window,
                     [&window](const QStringList& inFiles) { window.browse(inFiles.last()); });
    // Comes after the connection above, so that a file announced from now on has a listener.
    application.setFileOpenReceiverReady(true);
    // Queued, because quit() has no effect until exec() runs the event loop.
    if (parser.isSet(quit))
        QMetaObject::invokeMethod(&application, &QApplication::quit, Qt::QueuedConnection);
    return QApplication::exec();
}
