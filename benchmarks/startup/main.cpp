// Shows a first window and quits. Built twice: as a bare Qt application, and as a host of the library.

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
    return window.grab().isNull() ? EXIT_FAILURE : EXIT_SUCCESS;
}
