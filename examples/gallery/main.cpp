#include "GalleryWindow.h"
#include "Screenshots.h"
#include "Theme.h"
#include "samples/SamplePhotos.h"

#include <vxcore/catalogue/VXExploreService.h>
#include <vxcore/previews/VXPreviewSvc.h>
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>
#include <vxwidgets/services/application/VeskApplication.h>

#include <QCommandLineParser>
#include <QIcon>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // The web engine's sandbox refuses to run as root, as the gallery does on a build machine.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    VeskWebBrowserView::prepareApplication();
    VeskApplication application(argc, argv);

    const QCommandLineOption screenshots("screenshots", "Write a picture of every page to <dir> and quit.", "dir");
    const QCommandLineOption pages("pages", "Take pictures only of pages whose title matches <pattern>.", "pattern");
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows everything that VXWidgets has.");
    parser.addHelpOption();
    parser.addOptions({screenshots, pages});
    parser.addPositionalArgument("folder", "A folder of photos to browse.", "[folder]");
    parser.process(application);

    if (parser.isSet(screenshots))
        Gallery::watchForWarnings();

    QIcon icon(":/Gallery/Icon64.png");
    icon.addFile(":/Gallery/Icon256.png");
    QApplication::setWindowIcon(icon);

    Gallery::loadFonts();
    Gallery::applyTheme(Gallery::kThemes.first(), Gallery::kAccents.first());

    VXExploreService::startup();
    VXPreviewSvc::startup();
    Gallery::setPhotoFolder(parser.positionalArguments().value(0));

    if (parser.isSet(screenshots)) {
        const QRegularExpression titles(parser.value(pages), QRegularExpression::CaseInsensitiveOption);
        return Gallery::saveScreenshots(parser.value(screenshots), titles) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    Gallery::GalleryWindow window;
    window.fitToScreen();
    window.showPage(Gallery::Page::all().front())->setFocus();
    window.show();
    QObject::connect(&application, &VeskApplication::fileOpen, &window,
                     [&window](const QStringList& inFiles) { window.browse(inFiles.last()); });
    application.setFileOpenReceiverReady(true);
    return QApplication::exec();
}
