/*
 * Shows a splash screen, replaces it with a single button, and runs until that button is clicked.
 * With "--quit" the program clicks the button itself and so ends unaided.
 */
#include <vxcore/platform/VXProduct.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/dialogs/splash/VXSplashScreen.h>
#include <vxwidgets/services/application/VeskApplication.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyle.h>

int main(int argc, char* argv[])
{
    VeskApplication application(argc, argv);
    // Fonts and theme must load before the font, style and colours below are taken from them.
    if (!VeskFont::loadApplicationFonts() || !VeskStyleTheme::loadGlobalConfig("dark", "blue"))
        return EXIT_FAILURE;
    QApplication::setFont(VeskFont::mainFont());
    // The application takes ownership of the style.
    QApplication::setStyle(new VeskStyle);

    // The artwork is dark in every theme; without a colour, the message would be drawn in black.
    VXSplashScreen splash(kVXProductHalvenor);
    splash.show();
    splash.showMessage("Starting…", Qt::AlignRight | Qt::AlignBottom,
                       VeskStyleTheme::instance().splashScreenTextColor());

    VeskButton button("Done");
    QObject::connect(&button, &VeskButton::clicked, &application, &QApplication::quit);
    button.show();
    splash.finish(&button);
    // The click is completed by a timer once exec() runs; a quit() before that would have no
    // effect.
    if (QApplication::arguments().contains("--quit"))
        button.animateClick();
    return QApplication::exec();
}
