/*
 * Checks how a message box closes, what it reports, how it lays out its text and where it opens.
 * Most tests build a box and inspect it directly. The static functions block until the box is
 * answered, so a callback is queued before each of those calls and acts from inside the box's own
 * event loop.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Call this just before the function that opens the box: the timer fires once an event loop runs,
// and by then a VeskMessageBox must be the active modal widget. inAct is copied, but what it
// captures by reference must outlive the box.
void whenBoxOpens(const std::function<void(VeskMessageBox&)>& inAct)
{
    QTimer::singleShot(0, [inAct] { inAct(*qobject_cast<VeskMessageBox*>(QApplication::activeModalWidget())); });
}

class VeskMessageBoxTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void staysOpenForTheButtonsThatAskIt()
    {
        VeskMessageBox box("Export", "The disk is full.", QMessageBox::Cancel);
        QAction receiver;
        QSignalSpy received(&receiver, &QAction::triggered);
        QSignalSpy clicked(&box, &QMessageBox::buttonClicked);
        QSignalSpy hiding(&box, &VeskMessageBox::aboutToHide);
        // The last argument decides whether a click closes the box. With false the slot and
        // buttonClicked still fire, but the box stays open.
        QPushButton* retry = box.addButton(QMessageBox::Retry, &receiver, SLOT(trigger()), false);
        QPushButton* reveal = box.addButton("Reveal", QMessageBox::ActionRole, &receiver, SLOT(trigger()), false);
        QPushButton* ignore = box.addButton(QMessageBox::Ignore, nullptr, nullptr, true);
        QVERIFY(Test::showAndActivate(box));

        QTest::mouseClick(retry, Qt::LeftButton);
        QTest::mouseClick(reveal, Qt::LeftButton);
        QCOMPARE(received.count(), 2);
        QCOMPARE(clicked.count(), 2);
        QVERIFY(box.isVisible());

        // aboutToHide carries the result code: 7 as passed here, and the value of the standard
        // button after the click on Ignore.
        box.done(7);
        QVERIFY(!box.isVisible());
        QCOMPARE(hiding.first().first(), 7);

        box.show();
        QTest::mouseClick(ignore, Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(hiding.last().first(), int(QMessageBox::Ignore));
    }

    void reportsItsOwnSwitchOnly()
    {
        VeskMessageBox box("Delete", "Delete the preset?", nullptr, true);
        QSignalSpy changed(&box, &VeskMessageBox::dontShowMeAgainStateChanged);
        box.checkBox()->click();
        QVERIFY(box.isDontShowMeThisAgainChecked());

        auto* other = new VeskCheckBox("Also delete its preview");
        box.insertCheckboxBelowText(other);
        // Carries out pending deleteLater() calls at once, so the checks below also hold after any
        // replaced widget has gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        other->click();
        QVERIFY(!box.isDontShowMeThisAgainChecked());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first(), int(Qt::Checked));
    }

    void keepsTheInformativeTextWideAndSmall()
    {
        VeskMessageBox box("Delete", "Sure?", "It is gone for good.", QMessageBox::Ok, nullptr, true);
        // Clearing the text and setting it again must leave exactly one label, still wide and in
        // the main font size, and the empty icon must not undo that.
        box.setInformativeText({});
        box.setInformativeText("It can be restored.");
        box.setIconPixmap({});
        QVERIFY(Test::showAndActivate(box));

        const auto labels = box.findChildren<QLabel*>("qt_msgbox_informativelabel");
        QCOMPARE(labels.size(), 1);
        QVERIFY(labels.first()->isVisible() && labels.first()->width() >= 350);
        QCOMPARE(labels.first()->font().pointSize(), VeskFont::mainFontSize());
    }

    void opensOverItsParent()
    {
        QWidget parent;
        parent.setGeometry(40, 60, 500, 300);
        QVERIFY(Test::showAndActivate(parent));
        VeskMessageBox box("Export", "Done.", QMessageBox::Ok, &parent);
        box.show();
        // The centre of a 500 by 300 rectangle is (249, 149) in QRect's integer arithmetic, so
        // with the parent at (40, 60) the box is centred on (289, 209).
        QCOMPARE(box.pos() + box.rect().center(), parent.mapToGlobal(parent.rect().center()));

        // This parent is never shown, so the box is centred on the free area of the primary screen
        // instead.
        QWidget hidden;
        VeskMessageBox lone("Export", "Done.", QMessageBox::Ok, &hidden);
        lone.show();
        QCOMPARE(lone.pos() + lone.rect().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    }

    void staticsReturnTheAnswer()
    {
        using enum QMessageBox::StandardButton;
        // Given two single buttons, Return answers with the first, No. Given a set of buttons, it
        // answers with the one named last, Discard.
        whenBoxOpens([](VeskMessageBox& ioBox) { QTest::keyClick(&ioBox, Qt::Key_Return); });
        QCOMPARE(VeskMessageBox::question(nullptr, "Delete", "Sure?", No, Yes), No);
        whenBoxOpens([](VeskMessageBox& ioBox) { QTest::keyClick(&ioBox, Qt::Key_Return); });
        QCOMPARE(VeskMessageBox::warning(nullptr, "Quit", "Save?", Save | Discard | Cancel, Discard), Discard);
        whenBoxOpens([](VeskMessageBox& ioBox) { ioBox.close(); });
        QCOMPARE(VeskMessageBox::critical(nullptr, "Export", "Failed.", Retry, Cancel), Cancel);

        // Both start with values that the checks below reject, so a callback that never ran cannot
        // pass.
        qsizetype shown = 0;
        bool hasDefault = true;
        whenBoxOpens([&](VeskMessageBox& ioBox) {
            shown = ioBox.buttons().size();
            hasDefault = ioBox.defaultButton() != nullptr;
            QTest::keyClick(&ioBox, Qt::Key_Escape);
        });
        QCOMPARE(VeskMessageBox::warning(nullptr, "Export", "Failed.", NoButton, Cancel), int(Cancel));
        QCOMPARE(shown, 1);
        QVERIFY(!hasDefault);

        // On the heap, because the callback deletes it while the box is open. The call must still
        // return, with NoButton as the answer.
        auto* parent = new QWidget;
        whenBoxOpens([parent](VeskMessageBox&) { delete parent; });
        QCOMPARE(VeskMessageBox::warning(parent, "Export", "Failed."), NoButton);
    }
};

} // namespace

VX_TEST_SUITE(VeskMessageBoxTest)
#include "VeskMessageBoxTest.moc"
