#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/services/application/VeskApplication.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>

int main(int argc, char* argv[])
{
    VeskApplication application(argc, argv);
    if (!VeskFont::loadApplicationFonts() || !VeskStyleTheme::loadGlobalConfig("dark", "blue"))
        return EXIT_FAILURE;
    QApplication::setFont(VeskFont::mainFont());
    QApplication::setStyle(new VeskStyle);

    VeskButton button("Done");
    QObject::connect(&button, &VeskButton::clicked, &application, &QApplication::quit);
    button.show();
    if (QApplication::arguments().contains("--quit"))
        button.animateClick();
    return QApplication::exec();
}
