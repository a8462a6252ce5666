#pragma once

#include <QObject>
#include <QTest>

#include <map>
#include <memory>

namespace Test {

/// Base of every test class. A Qt warning that the test has not announced with QTest::ignoreMessage() fails it.
///
/// A class ThingTest lives in ThingTest.cpp, in an unnamed namespace, and the file ends with
///
///     VX_TEST_SUITE(ThingTest)
///     #include "ThingTest.moc"
///
/// To run one function: `build/debug/bin/test_theme ThingTest function`.
class Suite : public QObject
{
    Q_OBJECT

protected:
    /// Run around each test function. Override these in place of Qt Test's init() and cleanup().
    virtual void setUp() {}
    virtual void tearDown() {}

private Q_SLOTS:
    void init();
    void cleanup();
};

/// Announces the warning with which the library logs a failed status. The test fails if none comes.
void expectLoggedError(int inStatus);

using SuiteFactory = std::unique_ptr<Suite> (*)();

/// The suites of this executable, by class name.
std::map<QString, SuiteFactory>& suites();

} // namespace Test

#define VX_TEST_SUITE(Class)                                                                                           \
    [[maybe_unused]] static const auto kRegistered##Class = Test::suites().emplace(                                    \
        QStringLiteral(#Class), []() -> std::unique_ptr<Test::Suite> { return std::make_unique<Class>(); });
