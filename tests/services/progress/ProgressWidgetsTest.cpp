/*
 * Feeds real VXProgress objects to the background strip and the overlay and checks what they show,
 * hide and cancel. The job helper supplies a progress that is already in a stage, barOf reads a
 * widget's bar back as text, and the tests push, choose, update and pop such jobs. A click on
 * cancel is followed down to the cancel flag of the progress itself, and reports are followed up
 * to the bar, also when they come from another thread. Reference counts show whether a widget lets
 * go of what it was given.
 */
#include <support/ThemedSuite.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxwidgets/services/progress/VeskBackgroundProgressWidget.h>
#include <vxwidgets/services/progress/VeskOverlayProgressWidget.h>
#include <vxwidgets/services/progress/VeskProgressStack_p.h>

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <thread>

namespace {

using Job = VXSharedPtrC<__VXProgress*>;

// The result owns the one reference that VXProgressCreate returned, which the RefCount check in
// stripShowsTheChosenJob builds on. The value goes in unchecked, so 99 of 20 steps is a job a test
// can ask for.
Job job(const QString& inTitle, const QString& inStage, int inValue, int inSteps)
{
    using VXQtStringUtils::createCFStringSharedFromQString;
    Job progress = Job::adopt(VXProgressCreate());
    VXProgressDoProgressBegin(progress.get(), createCFStringSharedFromQString(inTitle).get(), 0);
    VXProgressDoProgressBeginStage(progress.get(), 1, createCFStringSharedFromQString(inStage).get(), inSteps);
    VXProgressDoProgressUpdateStage(progress.get(), inValue);
    return progress;
}

// Needs a widget that has a progress bar; with several, the first one found is read.
QString barOf(const QWidget& inWidget)
{
    const auto* bar = inWidget.findChild<QProgressBar*>();
    return QString("%1/%2").arg(bar->value()).arg(bar->maximum());
}

class ProgressWidgetsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void stripShowsTheChosenJob()
    {
        VeskBackgroundProgressWidget strip;
        auto* sources = strip.findChild<QComboBox*>();
        QSignalSpy idle(&strip, &VeskBackgroundProgressWidget::noProgressRunning);
        const Job titled = job("Import", "<img src=a>.jpg", 3, 10);
        const Job staged = job({}, "Scanning", 99, 20);
        const Job nameless = job({}, {}, 5, 0);
        // Neither an empty job nor the popping of a job that was not pushed may show the strip or
        // send noProgressRunning.
        strip.pushProgress({}, true);
        strip.popProgress(titled);
        QVERIFY(strip.isHidden() && idle.isEmpty());

        // Four pushes give three entries, because nameless goes in twice.
        for (const Job& pushed : {titled, staged, nameless, nameless})
            strip.pushProgress(pushed, true);
        QVERIFY(strip.isVisible());
        QCOMPARE(sources->count(), 3);
        // An entry takes its text from the title, else from the stage, else from the fixed
        // "Background Task".
        QCOMPARE(sources->currentText() + sources->itemText(1) + sources->itemText(2), "ImportScanningBackground Task");
        QCOMPARE(barOf(strip), "3/10");
        // Tool tips can render rich text, so the markup in the stage name has to arrive escaped.
        QVERIFY(strip.toolTip().contains("&lt;img"));

        sources->setCurrentIndex(1);
        // The job reports 99 of 20 steps, and the bar stops at its maximum.
        QCOMPARE(barOf(strip), "20/20");
        QCOMPARE(strip.toolTip(), "Scanning");
        sources->setCurrentIndex(2);
        // With no steps the range is 0 to 0, which QProgressBar draws as a busy indicator.
        QCOMPARE(barOf(strip), "0/0");
        strip.pushProgress(titled, true);
        QCOMPARE(barOf(strip), "3/10");

        // One pop is enough for nameless, although it was pushed twice.
        for (const Job& popped : {titled, staged, nameless})
            strip.popProgress(popped);
        QVERIFY(strip.isHidden());
        QCOMPARE(idle.size(), 1);
        QCOMPARE(titled->RefCount(), 1);
    }

    void stripCancelsTheChosenJob()
    {
        VeskBackgroundProgressWidget strip;
        auto* cancel = strip.findChild<QToolButton*>("cancelButton");
        QSignalSpy cancellations(&strip, &VeskBackgroundProgressWidget::progressCanceled);
        // Equal titles make sure that the strip tells jobs apart by more than their text.
        const Job first = job("Export", {}, 1, 10);
        const Job second = job("Export", {}, 2, 10);
        strip.pushProgress(first, false);
        strip.pushProgress(second, true);
        // The first job is the chosen one and was pushed with false, so there is nothing to click
        // yet.
        QVERIFY(cancel->isHidden());

        strip.findChild<QComboBox*>()->setCurrentIndex(1);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(cancellations.size(), 1);
        QVERIFY(cancel->isVisible() && !cancel->isEnabled());
        QVERIFY(VXProgressGetCancel(second.get()) && !VXProgressGetCancel(first.get()));
    }

    void throttlesAFloodOfReportsAndShowsTheLast()
    {
        const Job flood = job("Import", {}, 0, 5000);
        auto strip = std::make_unique<VeskBackgroundProgressWidget>();
        QElapsedTimer clock;
        clock.start();
        strip->pushProgress(flood, true);
        // Set up after the push, so the first display of the job is not counted.
        QSignalSpy refreshes(strip->findChild<QProgressBar*>(), &QProgressBar::valueChanged);
        for (int step = 1; step <= 5000; ++step) {
            VXProgressDoProgressUpdateStage(flood.get(), step);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(barOf(*strip), "5000/5000");
        // Allows one refresh for every full 120 ms: a flood that took 600 ms may move the bar five
        // times at most, not 5000 times.
        QCOMPARE_LE(refreshes.size(), clock.elapsed() / 120);

        // Declared after flood, so it is stopped and joined before the progress it reports to is
        // released.
        const std::jthread reporter([&](const std::stop_token& inStop) {
            while (!inStop.stop_requested())
                VXProgressDoProgressUpdateStage(flood.get(), 1);
        });
        QTRY_COMPARE(barOf(*strip), "1/5000");
        // The strip goes while the other thread is still reporting; the events handled next must
        // not reach it.
        strip.reset();
        QCoreApplication::processEvents();
    }

    void aReportWithNoWidgetToTellLetsTheWorkGoOn()
    {
        const Job running = job("Import", {}, 1, 10);
        const Job cancelled = job("Import", {}, 1, 10);
        VXProgressSetCancel(cancelled.get(), true);
        // Cancelled or not: without a widget there is no cancel for the callback to carry back.
        for (const Job& reporting : {running, cancelled})
            QCOMPARE(VeskProgressStack::progressCB(reporting.get(), kVXProgressCmdUpdateStage, nullptr), kVXSuccess);

        VXProgressAddCB(running.get(), &VeskProgressStack::progressCB, nullptr);
        QCOMPARE(VXProgressDoProgressUpdateStage(running.get(), 2), kVXSuccess);
        VXProgressRemoveCB(running.get(), &VeskProgressStack::progressCB, nullptr);
    }

    void overlayShowsTheTopJobAndTakesOnlyItsOwnClicks()
    {
        QWidget view;
        auto* overlay = new VeskOverlayProgressWidget(&view);
        view.resize(500, 400);
        view.show();
        QVERIFY(overlay->isHidden());

        const Job below = job("Merging", "Aligning", 1, 4);
        const Job top = job("Denoising", "Tile 3", 3, 8);
        overlay->pushProgress(below, false);
        overlay->pushProgress(top, true);
        // Only the parent is resized here; the overlay has to follow by itself.
        view.resize(700, 500);
        QCoreApplication::processEvents();
        QCOMPARE(overlay->geometry(), view.rect());
        QCOMPARE(barOf(*overlay), "3/8");

        auto* cancel = overlay->findChild<QPushButton*>();
        // Away from its controls the overlay lets the mouse through to what lies beneath.
        QCOMPARE(view.childAt(30, 30), nullptr);
        // The click goes to the window and not straight to the button, so it is routed by position
        // as a user's click would be.
        QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, cancel->mapTo(&view, cancel->rect().center()));
        QVERIFY(VXProgressGetCancel(top.get()) && !cancel->isEnabled());

        overlay->popProgress(top);
        const auto labels = overlay->findChildren<QLabel*>();
        QCOMPARE(labels[0]->text() + labels[1]->text(), "MergingAligning");
        // The job that is on top again was pushed with false, so the button goes away.
        QVERIFY(cancel->isHidden());
        overlay->popProgress(below);
        QVERIFY(overlay->isHidden());
    }
};

} // namespace

VX_TEST_SUITE(ProgressWidgetsTest)
#include "ProgressWidgetsTest.moc"
