#include <support/Suite.h>

#include <QRegularExpression>

namespace Test {

void Suite::init()
{
    // The offscreen platform warns whenever it is asked for something that takes a window manager.
    static const QRegularExpression kAnyWarningOfOurs(QStringLiteral("\\A(?!This plugin does not support)"));
    QTest::failOnWarning(kAnyWarningOfOurs);
    setUp();
}

void Suite::cleanup()
{
    tearDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void expectLoggedError(int inStatus)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Error %1").arg(inStatus)));
}

std::map<QString, SuiteFactory>& suites()
{
    static std::map<QString, SuiteFactory> sSuites;
    return sSuites;
}

} // namespace Test

#include "moc_Suite.cpp"
