#pragma once

#include <QCoreApplication>
#include <QTest>

#include <initializer_list>

namespace Test {

/// The rows of a test that plays random runs: one a seed, in the column "seed".
inline void addSeedRows(std::initializer_list<quint32> inSeeds = {1, 2, 3})
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : inSeeds)
        QTest::addRow("seed %u", seed) << seed;
}

/// Plays inSteps steps of a monkey: it acts, inSettle delivers what that posted, and the monkey checks the whole state.
/// The first failure names its step, which with the seed is enough to replay it.
template <typename Monkey, typename Settle>
void playRandomRun(Monkey& ioMonkey, int inSteps, Settle inSettle)
{
    for (int step = 0; step < inSteps; ++step) {
        ioMonkey.act();
        inSettle();
        ioMonkey.verify();
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("at step %1").arg(step)));
    }
}

} // namespace Test
