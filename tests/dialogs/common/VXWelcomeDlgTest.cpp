#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/dialogs/common/VXWelcomeDlg.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>

namespace {

QList<VeskModalBackground*> backgrounds()
{
    QList<VeskModalBackground*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* background = qobject_cast<VeskModalBackground*>(window))
            found << background;
    }
    return found;
}

class VXWelcomeDlgTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override
    {
        mWindow = std::make_unique<QMainWindow>();
        mWindow->setGeometry(60, 40, 500, 360);
        QVERIFY(Test::showAndActivate(*mWindow));
    }

    void tearDown() override
    {
        mWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(backgrounds().isEmpty());
    }

    std::unique_ptr<QMainWindow> mWindow;

private Q_SLOTS:
    void closingTakesTheDialogAndItsLayer()
    {
        QPointer dialog = new VXWelcomeDlg(mWindow.get());
        QCOMPARE(dialog->objectName(), "VXWelcomeDlg");
        QCOMPARE(dialog->size(), QSize(400, 300));
        dialog->show();
        QTRY_COMPARE(backgrounds().size(), 1);
        QPointer<VeskModalBackground> layer = backgrounds().first();
        QVERIFY(layer->isVisible());
        QCOMPARE(layer->geometry(), mWindow->geometry());

        QVERIFY(dialog->close());
        QTRY_VERIFY(!dialog && !layer);
    }

    void hidingTakesTheLayerAndShowingDimsAgain()
    {
        VXWelcomeDlg* dialog = new VXWelcomeDlg(mWindow.get());
        dialog->show();
        QPointer<VeskModalBackground> layer = backgrounds().first();
        dialog->hide();
        QTRY_VERIFY(!layer);

        dialog->show();
        QCOMPARE(backgrounds().size(), 1);
        QVERIFY(backgrounds().first()->isVisible());
        dialog->hide();
        delete dialog;
    }

    void hidingAndShowingAtOnceStillDims()
    {
        QPointer dialog = new VXWelcomeDlg(mWindow.get());
        dialog->show();
        QPointer<VeskModalBackground> first = backgrounds().first();
        dialog->hide();
        dialog->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!first);
        QCOMPARE(backgrounds().size(), 1);
        QVERIFY(backgrounds().first()->isVisible());
        QCOMPARE(backgrounds().first()->geometry(), mWindow->geometry());

        QVERIFY(dialog->close());
        QTRY_VERIFY(!dialog && backgrounds().isEmpty());
    }

    void aDialogDestroyedWhileShownTakesItsLayer()
    {
        QPointer dialog = new VXWelcomeDlg(mWindow.get());
        dialog->show();
        QPointer<VeskModalBackground> layer = backgrounds().first();
        delete dialog.data();
        QTRY_VERIFY(!layer);
    }
};

} // namespace

VX_TEST_SUITE(VXWelcomeDlgTest)
#include "VXWelcomeDlgTest.moc"
