#include <support/Suite.h>

#include <vxwidgets/theme/VXWidgetUtils.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TestHooksTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void crashReportAbortsTheProcess()
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Without the test runner's handler, which would print a stack trace for the abort that is expected.
            std::signal(SIGABRT, SIG_DFL);
            VXWidgetUtils::testCrashReport();
            _exit(0); // Not reached, unless the hook returned.
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFSIGNALED(status), "the hook returned, or the process ended normally");
        QCOMPARE(WTERMSIG(status), SIGABRT);
    }
};

VX_TEST_SUITE(TestHooksTest)
#include "TestHooksTest.moc"
