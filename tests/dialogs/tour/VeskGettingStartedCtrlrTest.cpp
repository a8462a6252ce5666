#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/frames/VeskHSplitter.h>
#include <vxwidgets/dialogs/tour/VeskGettingStartedCtrlr.h>
#include <vxwidgets/dialogs/tour/VeskGettingStartedTipsDlg.h>
#include <vxwidgets/panes/panes/VeskPane.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>
#include <vxwidgets/panes/tabs/VeskTabbedWidget.h>

#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

QWidget* named(QWidget* inWidget, const char* inName)
{
    inWidget->setObjectName(QLatin1String(inName));
    return inWidget;
}

/// Whether the overlay has drawn anything on the top edge of the global rectangle, grown by the outline's offset.
bool outlined(QWidget* inOverlay, const QRect& inGlobal)
{
    const QImage picture = inOverlay->grab().toImage();
    const QPoint edge = inOverlay->mapFromGlobal(QPoint(inGlobal.center().x(), inGlobal.top() - 3));
    // Halving an odd size puts the line a pixel either way.
    return std::ranges::any_of(std::array{-1, 0, 1}, [&](int inShift) {
        return qAlpha(picture.pixel((edge + QPoint(0, inShift)) * picture.devicePixelRatio())) > 0;
    });
}

QRect globalRect(const QWidget* inWidget)
{
    return {inWidget->mapToGlobal(QPoint(0, 0)), inWidget->size()};
}

class VeskGettingStartedCtrlrTest : public Test::ThemedSuite
{
    Q_OBJECT

    /// A window with a splitter: a side panel, a middle with plain buttons, and tabs whose second page holds a
    /// collapsed pane.
    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(60, 60, 700, 420);
        auto* splitter = new VeskHSplitter;
        splitter->setObjectName("splitter");
        splitter->setChildrenCollapsible(true);

        auto* middle = named(new QWidget, "middle");
        auto* middleLayout = new QVBoxLayout(middle);
        middleLayout->addWidget(mPlainButton = new QPushButton("Plain"));
        mPlainButton->setObjectName("plainButton");
        auto* group = named(new QWidget, "group");
        auto* unnamed = new QWidget;
        (new QVBoxLayout(unnamed))->addWidget(named(new QWidget, "inner"));
        (new QVBoxLayout(group))->addWidget(unnamed);
        middleLayout->addWidget(group);

        mTabs = new VeskTabbedWidget;
        mTabs->setObjectName("tabs");
        mTabs->setCollapseMode(VeskTabbedWidget::CollapseOnClick);
        mTabs->addTab("A", "First", named(new QPushButton("First tab"), "firstTabButton"), true);
        auto* page = named(new QWidget, "secondPage");
        mPane = new VeskPane;
        auto* body = new VeskPaneControlsWidget;
        body->setObjectName("paneBody");
        (new QVBoxLayout(body))->addWidget(named(new QPushButton("In the pane"), "paneButton"));
        mPane->setBody(body);
        (new QVBoxLayout(page))->addWidget(mPane);
        mTabs->addTab("B", "Second", page);

        splitter->addWidget(named(new QWidget, "leftPanel"));
        splitter->addWidget(middle);
        splitter->addWidget(mTabs);
        mWindow->setCentralWidget(splitter);
        QVERIFY(Test::showAndActivate(*mWindow));
        mPane->setExpanded(false);
        splitter->setSizes({150, 300, 250});
        splitter->collapseWidget(mTabs);
        mSplitter = splitter;

        mTour = std::make_unique<VeskGettingStartedCtrlr>();
        mTour->initialize("Tour", mWindow.get());
        mLog.clear();
        connect(mTour.get(), &VeskGettingStartedCtrlr::aboutToEnterTip, this, [this] { mLog << "enter"; });
        connect(mTour.get(), &VeskGettingStartedCtrlr::aboutToLeaveTip, this, [this] { mLog << "leave"; });
    }

    void tearDown() override
    {
        mTour.reset();
        mWindow.reset();
    }

    QList<VeskGettingStartedTipsDlg*> dialogs() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mWindow->findChildren<VeskGettingStartedTipsDlg*>();
    }

    VeskGettingStartedTipsDlg* dialog() const { return dialogs().value(0); }
    QWidget* highlight() const { return dialog()->findChild<QWidget*>("HighlightWidget"); }
    QWidget* line() const { return dialog()->findChild<QWidget*>("ConnectingLine"); }

    void clickNext() const { dialog()->findChild<QPushButton*>("mNextButton")->click(); }

    std::unique_ptr<QMainWindow> mWindow;
    std::unique_ptr<VeskGettingStartedCtrlr> mTour;
    QPushButton* mPlainButton = nullptr;
    VeskTabbedWidget* mTabs = nullptr;
    VeskPane* mPane = nullptr;
    VeskHSplitter* mSplitter = nullptr;
    /// What the tour has announced since the last take().
    QString take() { return std::exchange(mLog, {}).join(", "); }

    QStringList mLog;

private Q_SLOTS:
    void runNeedsAWindowAndTips()
    {
        VeskGettingStartedCtrlr uninitialized;
        uninitialized.addTip("A tip", {"plainButton"}, nullptr);
        QVERIFY(!uninitialized.run());

        QVERIFY(!mTour->run());
        mTour->addTip("A tip", {"plainButton"}, nullptr);
        mTour->initialize("Tour", mWindow.get());
        QVERIFY(!mTour->run());
        QVERIFY(!mTour->isRunning());
        QVERIFY(dialogs().isEmpty());

        mTour->stop();
        QVERIFY(mLog.isEmpty());
    }

    void aFirstTipThatCannotBeShownTearsDown()
    {
        mTour->addTip("Nothing here", {"missing", "group:plainButton"}, nullptr);
        QVERIFY(!mTour->run());
        QCOMPARE(take(), "enter, leave");
        QVERIFY(!mTour->isRunning());
        QVERIFY(dialogs().isEmpty());
    }

    void lookUpByNameAndPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("name") << "plainButton"
                              << "plainButton";
        QTest::newRow("path") << "group:inner"
                              << "inner";
        QTest::newRow("path outside its first part") << "group:plainButton"
                                                     << "";
        // An empty part stands for a widget without a name, found below the named ones before it.
        QTest::newRow("path through an unnamed widget") << "middle::inner"
                                                        << "inner";
        QTest::newRow("missing") << "missing"
                                 << "";
        QTest::newRow("body of a pane") << "paneBody"
                                        << "VeskPane";
        QTest::newRow("inside the body") << "paneButton"
                                         << "paneButton";
    }

    void lookUpByNameAndPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        QWidget* widget = mTour->getWidgetNamed(name);
        if (found.isEmpty())
            QVERIFY(!widget);
        else if (found == "VeskPane")
            QCOMPARE(widget, mPane);
        else
            QCOMPARE(widget->objectName(), found);
    }

    void aTipOpensWhatHidesItsTargetAndOutlinesIt()
    {
        mTour->addTip("Title", "In a collapsed pane on another tab", {"paneButton"}, nullptr);
        QVERIFY(!mPane->isExpanded());
        QCOMPARE(mSplitter->sizes().value(2), 0);

        QVERIFY(mTour->run());
        QVERIFY(mTour->isRunning());
        QCOMPARE(take(), "enter");
        QCOMPARE(mTabs->getSelectedTabName(), "B");
        QVERIFY(mPane->isExpanded());
        QVERIFY(mSplitter->sizes().value(2) > 0);
        QVERIFY(dialog()->isVisible());
        QVERIFY(highlight()->isVisible());
        QVERIFY(line()->isVisible());

        auto* target = mWindow->findChild<QWidget*>("paneButton");
        QTRY_VERIFY(target->isVisible());
        QTRY_VERIFY(outlined(highlight(), globalRect(target)));
    }

    void pagingLeavesOneTipAndEntersTheNext()
    {
        mTour->addTip("First", {"plainButton"}, nullptr);
        mTour->addTip("Nothing to point at", {}, nullptr);
        QVERIFY(mTour->run());
        clickNext();
        QCOMPARE(take(), "enter, leave, enter");
        // An empty list shows the page with nothing outlined.
        QVERIFY(!highlight()->isVisible());
        QVERIFY(!line()->isVisible());

        // The last Next closes the window, which ends the tour once it is gone.
        clickNext();
        take();
        QTRY_VERIFY(!mTour->isRunning());
        QCOMPARE(take(), "leave");
    }

    void aReceiverMayChangeTheTargets()
    {
        mTour->addTip("First", {"plainButton"}, nullptr);
        mTour->addTip("Second", {}, nullptr);
        connect(mTour.get(), &VeskGettingStartedCtrlr::aboutToEnterTip, this, [](QStringList& ioNames) {
            if (ioNames.isEmpty())
                ioNames << "group";
        });
        QVERIFY(mTour->run());
        clickNext();
        QVERIFY(line()->isVisible());
        QTRY_VERIFY(outlined(highlight(), globalRect(mWindow->findChild<QWidget*>("group"))));
    }

    void aTargetRebuiltUnderItsNameIsOutlinedAgain()
    {
        mTour->addTip("First", {"plainButton"}, nullptr);
        QVERIFY(mTour->run());
        QTRY_VERIFY(outlined(highlight(), globalRect(mPlainButton)));

        QWidget* middle = mPlainButton->parentWidget();
        delete mPlainButton;
        auto* rebuilt = new QPushButton("Rebuilt", middle);
        rebuilt->setObjectName("plainButton");
        rebuilt->setGeometry(200, 300, 80, 30);
        rebuilt->show();
        QTRY_VERIFY(outlined(highlight(), globalRect(rebuilt)));
    }

    void closingTheTipsEndsTheTour()
    {
        mTour->addTip("First", {"plainButton"}, nullptr);
        QVERIFY(mTour->run());
        take();
        dialog()->close();
        QTRY_VERIFY(!mTour->isRunning());
        QVERIFY(dialogs().isEmpty());
        QCOMPARE(take(), "leave");
    }

    void aNewRunReplacesTheOldOne()
    {
        mTour->addTip("First", {"plainButton"}, nullptr);
        QVERIFY(mTour->run());
        mTour->stop();
        QVERIFY(mTour->run());
        QCOMPARE(dialogs().size(), 1);
        QVERIFY(mTour->isRunning());

        QVERIFY(mTour->run());
        QCOMPARE(dialogs().size(), 1);
        QVERIFY(mTour->isRunning());
        QCOMPARE(take(), "enter, leave, enter, leave, enter");
    }

    void aTipsWidgetLastsOneRun()
    {
        auto* extra = new QPushButton("More");
        extra->setObjectName("extra");
        mTour->addTip("With a widget", {"plainButton"}, extra);
        QVERIFY(mTour->run());
        QVERIFY(dialog()->findChild<QWidget*>("extra"));
        mTour->stop();
        QVERIFY(dialogs().isEmpty());

        QVERIFY(mTour->run());
        QCOMPARE(dialog()->count(), 1);
        QVERIFY(!dialog()->findChild<QWidget*>("extra"));
    }

    void shutdownForgetsEverything()
    {
        mTour->addTip("First", {"plainButton"}, nullptr);
        mTour->setContext("library");
        QCOMPARE(mTour->context(), "library");
        QVERIFY(mTour->run());
        mTour->shutdown();
        QVERIFY(!mTour->isRunning());
        QVERIFY(!mTour->getWidgetNamed("plainButton"));
        QVERIFY(!mTour->run());
    }
};

} // namespace

VX_TEST_SUITE(VeskGettingStartedCtrlrTest)
#include "VeskGettingStartedCtrlrTest.moc"
