// Shows a first window and quits. Built three times: as a bare Qt application, as a host of the library, and as a host
// that is ready to show web pages too.

#ifdef WEB
#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>

#include <QFile>
#endif
#ifdef THEMED
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#endif

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

int main(int argc, char* argv[])
{
#ifdef WEB
    VeskWebBrowserView::prepareApplication();
#endif
    const QApplication application(argc, argv);

#ifdef THEMED
    if (!VeskStyleTheme::loadGlobalConfig("dark", "blue") || !VeskFont::loadApplicationFonts())
        return EXIT_FAILURE;
    QApplication::setFont(VeskFont::mainFont());
    QApplication::setStyle(new VeskStyle);
#endif

    QWidget window;
    auto* form = new QFormLayout(&window);
    form->addRow("Name", new QLineEdit("Harbour at dusk"));
    form->addRow("Quality", new QSlider(Qt::Horizontal));
    form->addRow(new QCheckBox("Keep metadata"), new QPushButton("Export"));
    window.show();
    QCoreApplication::processEvents();
    if (window.grab().isNull())
        return EXIT_FAILURE;
#ifdef WEB
    // The engine is to be loaded by the first web view, not before.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (maps.open(QIODevice::ReadOnly) && maps.readAll().toLower().contains("webengine"))
        return EXIT_FAILURE;
#endif
    return EXIT_SUCCESS;
}
