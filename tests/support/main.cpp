// Runs the suite named by the first argument, or every suite of the executable.

#include <support/Suite.h>

#include <vxwidgets/dialogs/web/VeskWebBrowserView.h>
#include <vxwidgets/services/application/VeskApplication.h>

int main(int argc, char* argv[])
{
    // Has to come before the application object, whose constructor picks the platform plugin; a
    // value already set wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    VeskWebBrowserView::prepareApplication();
    VeskApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QStringList arguments = QCoreApplication::arguments();
    // The suite name is taken out because QTest would read it as a test function: "ImagesTest
    // tintingKeepsShapeAndRatio" passes on only the function.
    const QString chosen = arguments.value(1).endsWith(u"Test") ? arguments.takeAt(1) : QString();
    if (!chosen.isEmpty() && !Test::suites().contains(chosen)) {
        qCritical("There is no suite %s", qPrintable(chosen));
        return EXIT_FAILURE;
    }

    int failures = 0;
    for (const auto& [name, create] : Test::suites()) {
        if (chosen.isEmpty() || chosen == name)
            failures += QTest::qExec(create().get(), arguments);
    }
    // An exit status may keep only eight bits, where a count of 256 would read as 0.
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
