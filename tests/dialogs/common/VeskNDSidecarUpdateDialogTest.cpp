#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/dialogs/common/VeskNDSidecarUpdateDialog.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

struct Answer
{
    bool useLocal = true;
    bool updateFromSidecar = true;
    bool applyToAll = false;
    bool returned = true;
};

/// Runs the dialog, doing inAct to it once it is up.
Answer run(VeskNDSidecarUpdateDialog& ioDialog, bool inApplyToAll, const std::function<void()>& inAct)
{
    // Goes when the run ends, and with it a rejection that the action made needless.
    QObject scope;
    QTimer::singleShot(0, &scope, [&ioDialog, &scope, inAct] {
        QVERIFY(QTest::qWaitForWindowExposed(&ioDialog));
        inAct();
        // Whatever the action did, the run must end for the test to go on.
        QTimer::singleShot(0, &scope, [&ioDialog] { ioDialog.reject(); });
    });
    Answer answer;
    answer.applyToAll = inApplyToAll;
    answer.returned = ioDialog.run(answer.useLocal, answer.updateFromSidecar, answer.applyToAll);
    return answer;
}

class VeskNDSidecarUpdateDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

    void setUp() override { QGuiApplication::setWindowIcon(QPixmap::fromImage(Test::filled({64, 64}, Qt::green))); }
    void tearDown() override { QGuiApplication::setWindowIcon({}); }

private Q_SLOTS:
    void reportsTheChoice_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("useLocal");
        QTest::addColumn<bool>("updateFromSidecar");
        QTest::newRow("use local") << "useLocalSettings" << true << false;
        QTest::newRow("update from sidecar") << "updateFromSidecar" << false << true;
        QTest::newRow("keyboard") << "space on updateFromSidecar" << false << true;
        QTest::newRow("escape") << "escape" << false << false;
        QTest::newRow("dragged off") << "drag off useLocalSettings" << false << false;
    }

    void reportsTheChoice()
    {
        QFETCH(QString, action);
        QFETCH(bool, useLocal);
        QFETCH(bool, updateFromSidecar);
        VeskNDSidecarUpdateDialog dialog("IMG_0001.CR2");
        auto* local = dialog.findChild<QPushButton*>("useLocalSettings");
        auto* sidecar = dialog.findChild<QPushButton*>("updateFromSidecar");
        const Answer answer = run(dialog, true, [&] {
            if (action == "useLocalSettings") {
                QTest::mouseClick(local, Qt::LeftButton);
            } else if (action == "updateFromSidecar") {
                QTest::mouseClick(sidecar, Qt::LeftButton);
            } else if (action == "space on updateFromSidecar") {
                sidecar->setFocus();
                QTest::keyClick(sidecar, Qt::Key_Space);
            } else if (action == "escape") {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                QTest::mousePress(local, Qt::LeftButton);
                QTest::mouseMove(local, QPoint(-40, -40));
                QTest::mouseRelease(local, Qt::LeftButton, {}, QPoint(-40, -40));
            }
        });
        QCOMPARE(answer.useLocal, useLocal);
        QCOMPARE(answer.updateFromSidecar, updateFromSidecar);
        QCOMPARE(answer.returned, false);
        QCOMPARE(answer.applyToAll, true);
    }

    void aSecondRunStartsWithoutTheFirstChoice()
    {
        VeskNDSidecarUpdateDialog dialog("IMG_0001.CR2");
        auto* local = dialog.findChild<QPushButton*>("useLocalSettings");
        QVERIFY(run(dialog, true, [&] { QTest::mouseClick(local, Qt::LeftButton); }).useLocal);
        const Answer second = run(dialog, true, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        QVERIFY(!second.useLocal && !second.updateFromSidecar);
    }

    void applyToAllGoesInAndComesBack()
    {
        for (const bool start : {false, true}) {
            VeskNDSidecarUpdateDialog dialog("IMG_0001.CR2");
            auto* applyToAll = dialog.findChild<VeskCheckBox*>("applyToAll");
            QCOMPARE(applyToAll->presentationMode(), VeskCheckBox::SwitchMode);
            bool shown = !start;
            const Answer answer = run(dialog, start, [&] {
                shown = applyToAll->isChecked();
                applyToAll->click();
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            QCOMPARE(shown, start);
            QCOMPARE(answer.applyToAll, !start);
        }
    }

    void namesThePhotoAsPlainText()
    {
        VeskNDSidecarUpdateDialog plain("IMG_0001.CR2");
        QCOMPARE(plain.findChild<QLabel*>("title")->text(), "Update IMG_0001.CR2?");
        QCOMPARE(plain.windowTitle(), "Sidecar File Changed");

        VeskNDSidecarUpdateDialog marked("<b>bold</b>.jpg");
        const auto* title = marked.findChild<QLabel*>("title");
        QCOMPARE(title->text(), "Update <b>bold</b>.jpg?");
        QCOMPARE(title->textFormat(), Qt::PlainText);
        QVERIFY(!marked.findChild<QLabel*>("logo")->pixmap().isNull());
    }
};

} // namespace

VX_TEST_SUITE(VeskNDSidecarUpdateDialogTest)
#include "VeskNDSidecarUpdateDialogTest.moc"
