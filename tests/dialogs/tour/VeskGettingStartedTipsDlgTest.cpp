#include <support/Input.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/dialogs/tour/VeskGettingStartedTipsDlg.h>

#include <QMainWindow>
#include <QPointer>
#include <QScreen>

namespace {

class VeskGettingStartedTipsDlgTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(40, 40, 500, 400);
        QVERIFY(Test::showAndActivate(*mWindow));
    }

    void tearDown() override { mWindow.reset(); }

    /// A shown dialog of inPages pages, owned by the window.
    QPointer<VeskGettingStartedTipsDlg> shownDialog(int inPages)
    {
        auto* dialog = new VeskGettingStartedTipsDlg("Tour", mWindow.get());
        for (int page = 0; page < inPages; ++page)
            dialog->addTip(QStringLiteral("Title %1").arg(page), QStringLiteral("Text %1").arg(page), nullptr);
        mLog.watch(dialog, &VeskGettingStartedTipsDlg::currentIndexChanged, "page");
        dialog->show();
        return dialog;
    }

    static VeskButton* button(QWidget* inDialog, const char* inName)
    {
        return inDialog->findChild<VeskButton*>(inName);
    }

    static QString counter(QWidget* inDialog) { return inDialog->findChild<VeskLabel*>("mCounterLabel")->text(); }

    std::unique_ptr<QMainWindow> mWindow;
    Test::SignalLog mLog;

private Q_SLOTS:
    void pagingThroughThreeTips()
    {
        const QPointer dialog = shownDialog(3);
        VeskButton* previous = button(dialog, "mPreviousButton");
        VeskButton* next = button(dialog, "mNextButton");
        QCOMPARE(dialog->windowTitle(), "Tour");
        QCOMPARE(counter(dialog), "1 / 3");
        QVERIFY(!previous->isEnabled());
        QCOMPARE(next->text(), "Next");

        next->click();
        next->click();
        QCOMPARE(counter(dialog), "3 / 3");
        QCOMPARE(next->text(), "Close");
        QVERIFY(previous->isEnabled());
        QCOMPARE(mLog.take(), "page 1, page 2");

        previous->click();
        QCOMPARE(counter(dialog), "2 / 3");
        QCOMPARE(next->text(), "Next");
        previous->click();
        QVERIFY(!previous->isEnabled());
        QCOMPARE(mLog.take(), "page 1, page 0");

        next->click();
        next->click();
        mLog.take();
        next->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(mLog.take(), "page 2");
        QTRY_VERIFY(dialog.isNull());
    }

    void onePageOrNoneCloseAtOnce_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("one") << 1 << "1 / 1"
                             << "page 0";
        QTest::newRow("none") << 0 << "0 / 0"
                              << "page -1";
    }

    void onePageOrNoneCloseAtOnce()
    {
        QFETCH(int, pages);
        QFETCH(QString, shown);
        QFETCH(QString, emitted);
        const QPointer dialog = shownDialog(pages);
        QCOMPARE(counter(dialog), shown);
        QCOMPARE(button(dialog, "mNextButton")->text(), "Close");
        QVERIFY(!button(dialog, "mPreviousButton")->isEnabled());
        button(dialog, "mNextButton")->click();
        QCOMPARE(mLog.take(), emitted);
        QTRY_VERIFY(dialog.isNull());
    }

    void setCurrentIndexOnlyTurnsThePage()
    {
        const QPointer dialog = shownDialog(3);
        dialog->setCurrentIndex(2);
        QCOMPARE(dialog->currentIndex(), 2);
        QCOMPARE(counter(dialog), "1 / 3");
        QCOMPARE(button(dialog, "mNextButton")->text(), "Next");
        QVERIFY(mLog.isEmpty());
    }

    void pagesHoldTheirTextAndWidget()
    {
        auto* dialog = new VeskGettingStartedTipsDlg("Tour", mWindow.get());
        auto* extra = new QWidget;
        dialog->addTip("A title", "A text", extra);
        QCOMPARE(dialog->count(), 1);
        QWidget* page = extra->parentWidget();
        QVERIFY(page);
        const auto labels = page->findChildren<VeskLabel*>();
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[0]->text(), "A title");
        QCOMPARE(labels[1]->text(), "A text");
        QCOMPARE(labels[1]->width(), 400);
        QVERIFY(labels[1]->font().bold());
        delete dialog;
    }

    void centresOnTheParentsScreen()
    {
        const QPointer dialog = shownDialog(2);
        dialog->close();
        QTRY_VERIFY(dialog.isNull());

        auto* centred = new VeskGettingStartedTipsDlg("Tour", mWindow.get());
        centred->addTip("T", "Text", nullptr);
        centred->setCenterOnScreen(true);
        centred->show();
        const QRect screen = mWindow->screen()->geometry();
        QCOMPARE(centred->pos(), QPoint(screen.x() + (screen.width() - centred->width()) / 2,
                                        screen.y() + (screen.height() - centred->height()) / 2));
        delete centred;
    }

    void hidesWithTheMinimizedWindow()
    {
        const QPointer dialog = shownDialog(2);
        mWindow->showMinimized();
        QTRY_VERIFY(!dialog->isVisible());
        mWindow->showNormal();
        QTRY_VERIFY(dialog->isVisible());
        delete dialog.data();
    }
};

} // namespace

VX_TEST_SUITE(VeskGettingStartedTipsDlgTest)
#include "VeskGettingStartedTipsDlgTest.moc"
