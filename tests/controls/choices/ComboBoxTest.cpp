/*
 * Drives combo boxes with real mouse, wheel and key events and compares the signals, rows, sizes
 * and pixels that result. Small helpers turn a list into one string or find a row to click, so
 * that a whole state is checked in one comparison. The model tests feed manifests into a shared
 * inference service and expect the widget to list them by version. That service outlives a single
 * test, so the suite removes its manifests again in tearDown.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/ml/VXCoreMLInferenceService.h>
#include <vxcore/ml/VXCoreMLProblemID.h>
#include <vxwidgets/controls/choices/VeskFontComboBox.h>
#include <vxwidgets/controls/choices/VeskModelComboWidget.h>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QShortcut>
#include <QSignalSpy>
#include <QStringListModel>

#include <thread>

namespace {

// The tests use these by row, 0 to 4. Row 4 has to stay clearly the longest, as the size test
// selects it to make the widget grow.
const QStringList kModes{"Normal", "Darken", "Multiply", "Screen", "Soft light, as it is called"};
const QString kProblem = QStringLiteral("denoise");

// The point is in the coordinates of the view's viewport, so mouse events that use it must be sent
// to the viewport, not to the view.
QPoint centreOfRow(const QComboBox& inCombo, int inRow)
{
    return inCombo.view()->visualRect(inCombo.model()->index(inRow, 0)).center();
}

// An entry without text, such as a separator, shows up as two bars in a row.
QString rowsOf(const VeskLabeledComboWidget& inWidget)
{
    QStringList rows;
    for (int row = 0; row < inWidget.count(); ++row)
        rows << inWidget.itemText(row);
    return rows.join(u'|');
}

// Also serves as the body of a second thread, so it touches nothing of the test itself.
void discover(int inVersion)
{
    VXCoreMLInferenceService::sharedInstance()->addManifest({kProblem, inVersion, QString("v%1").arg(inVersion)});
}

class ComboBoxTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override { VXCoreMLInferenceService::sharedInstance()->removeManifests(kProblem); }

private Q_SLOTS:
    void takesBackAPreviewUnlessARowWasPressed_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QList<int>>("expected");
        // A dismissed list announces row 2 again after the previews of 3 and 4, so that a listener
        // can undo what it previewed. A pressed row needs no such step back.
        QTest::newRow("dismissed") << false << QList{3, 4, 2};
        QTest::newRow("chosen") << true << QList{3, 4};
    }

    void takesBackAPreviewUnlessARowWasPressed()
    {
        QFETCH(bool, pressed);
        QFETCH(QList<int>, expected);
        VeskComboBox combo;
        combo.addItems(kModes);
        combo.setCurrentIndex(2);
        QVERIFY(Test::showAndActivate(combo));
        combo.showPopup();
        QTRY_VERIFY(combo.view()->hasFocus());

        QList<int> previews;
        // Connected once the list is open and has focus, so that highlighting row 2 on opening is
        // not counted as a preview.
        connect(&combo, &QComboBox::highlighted, this, [&](int inRow) { previews << inRow; });
        QWidget* list = combo.view()->viewport();
        Test::moveMouse(list, centreOfRow(combo, 3));
        Test::moveMouse(list, centreOfRow(combo, 4));
        if (pressed)
            QTest::mouseClick(list, Qt::LeftButton, {}, centreOfRow(combo, 4));
        else
            QTest::keyClick(combo.view(), Qt::Key_Escape);

        QTRY_VERIFY(!combo.view()->isVisible());
        QCOMPARE(previews, expected);
        QCOMPARE(combo.currentIndex(), pressed ? 4 : 2);
    }

    void announcesItsListInOrder()
    {
        VeskLabeledComboWidget widget;
        QStringList log;
        // The filler has to run before aboutToShowPopup, so that listeners to the signal already
        // find the rows. showingPopup comes last, when the view is visible.
        widget.comboBox()->setAboutToShowPopupFunc([&](VeskComboBoxBase* ioCombo) {
            ioCombo->addItems(kModes);
            log << "fill";
        });
        connect(&widget, &VeskLabeledComboWidget::aboutToShowPopup, this, [&] { log << "about"; });
        connect(&widget, &VeskLabeledComboWidget::showingPopup, this,
                [&] { log << (widget.view()->isVisible() ? "shown" : "not shown"); });
        QSignalSpy hiding(&widget, &VeskLabeledComboWidget::hidingPopup);
        QVERIFY(Test::showAndActivate(widget));

        widget.comboBox()->showPopup();
        QCOMPARE(log.join(u' '), "fill about shown");
        QCOMPARE(hiding.count(), 0);
        widget.comboBox()->hidePopup();
        QVERIFY(!hiding.isEmpty());
    }

    void leavesTheWheelAloneButClaimsTab()
    {
        QWidget window;
        QHBoxLayout row(&window);
        VeskComboBox first, second;
        row.addWidget(&first);
        row.addWidget(&second);
        first.addItems(kModes);
        // A window shortcut on Tab would normally take the key before the combo box sees it. Focus
        // reaches the second box only if the first claims the key for itself.
        QShortcut hostShortcut(Qt::Key_Tab, &window);
        QVERIFY(Test::showAndActivate(window));
        first.setFocus();

        Test::turnWheel(&first, -1);
        QCOMPARE(first.currentIndex(), 0);
        QTest::keyClick(&first, Qt::Key_Tab);
        QVERIFY(second.hasFocus());
    }

    void paintsThePlaceholderAtItsOwnSize()
    {
        VeskComboBox placeholder, real;
        placeholder.setPlaceholderText("Choose");
        // A placeholder shows while no row is current. Here the added item becomes current, so
        // this text must leave no trace in the picture.
        real.setPlaceholderText("Unseen");
        real.addItem("Choose");
        placeholder.resize(400, 60);
        real.resize(400, 60);

        const QImage picture = placeholder.grab().toImage();
        QCOMPARE(picture, real.grab().toImage());
        // The far corner serves as the background colour. The face must keep to its size hint at
        // the top left: the first pixel below lies within it, and the second, at x 200, beyond its
        // right end.
        const QRgb outside = picture.pixel(399, 59);
        const QSize face = placeholder.sizeHint();
        QVERIFY(picture.pixel(face.width() / 2, 1) != outside);
        QCOMPARE(picture.pixel(200, face.height() / 2), outside);
    }

    void disablesOnlyRowsThatExist()
    {
        VeskComboBox combo;
        combo.addItems(kModes);
        // Row 1 exists, while -1 and 99 do not and must be passed over. Asked about later, a
        // missing row counts as disabled.
        for (const int row : {1, -1, 99})
            combo.setItemEnabled(row, false);
        QVERIFY(combo.itemEnabled(0) && !combo.itemEnabled(1) && !combo.itemEnabled(99));

        // A QStringListModel has no QStandardItem behind its rows, and row 0 is expected to read
        // as disabled even just after it was enabled.
        combo.setModel(new QStringListModel(kModes, &combo));
        combo.setItemEnabled(0, true);
        QVERIFY(!combo.itemEnabled(0));
    }

    void labeledComboFollowsItsTextEvenWhenSetSilently()
    {
        VeskLabeledComboWidget widget;
        widget.addItems(kModes);
        QVERIFY(Test::showAndActivate(widget));
        QSignalSpy changed(&widget, &VeskLabeledComboWidget::currentIndexChanged);
        const int narrow = widget.sizeHint().width();

        // The silent setter holds back the signal but not the new width. Home then returns to row
        // 0, which brings one signal and the first width back.
        widget.setCurrentIndexAndBlockSignals(4);
        QCOMPARE(changed.count(), 0);
        QVERIFY(widget.sizeHint().width() > narrow);
        QTest::keyClick(widget.comboBox(), Qt::Key_Home);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(widget.sizeHint().width(), narrow);
    }

    void fontComboNeverAsksToShrink()
    {
        VeskFontComboBox combo;
        QVERIFY(combo.sizeHint().height() < 60);
        // Once the box is larger than its own hint, the hint follows the actual size, so a layout
        // is not asked to make it smaller.
        combo.resize(700, 70);
        QCOMPARE(combo.sizeHint(), QSize(700, 70));
    }

    void listsModelsNewestFirstInGroups()
    {
        for (const int version : {3, 12, 7})
            discover(version);
        VeskModelComboWidget widget;
        widget.addExternalModel("mine", 7);
        widget.addExternalModel("yours", 7);
        // External models may be added before the problem is named, but no row appears until then.
        QCOMPARE(widget.count(), 0);

        // A division of 10 parts version 12 from 7 and 3, and the empty entry between them is the
        // separator. External models of version 7 follow v7 in the order they were added.
        widget.setVersionDivisions(10);
        widget.setProblemName(kProblem);
        QCOMPARE(rowsOf(widget), "v12||v7|mine|yours|v3");
        // The separator has no version, and must not pass for version 0.
        QCOMPARE(widget.currentText(), "v12");

        // Removal goes by version, so this takes away both "mine" and "yours". Without divisions
        // the separator goes too.
        widget.removeExternalModel(7);
        widget.setVersionDivisions(0);
        QCOMPARE(rowsOf(widget), "v12|v7|v3");
    }

    void keepsTheChosenModelThroughADiscoveryOnAnotherThread()
    {
        discover(3);
        VeskModelComboWidget widget;
        widget.setProblemName(kProblem);
        widget.addExternalModel("mine", 2);
        QSignalSpy changed(&widget, &VeskModelComboWidget::currentIndexChanged);
        // At most version 2 rules out v3 and leaves "mine" as the match.
        widget.setSelectorAndBlockSignals(VXCoreMLProblemIDSetSelector(
            {VXCoreMLProblemID(widget.problemName().get(), 2), VXCoreMLProblemIDSelector::Operator::AtMost}));

        // After join the manifest is in the service, but the widget still shows its old rows: it
        // takes up the change in this thread's event loop, which QTRY_COMPARE keeps running.
        std::thread(discover, 9).join();
        QCOMPARE(rowsOf(widget), "v3|mine");
        QTRY_COMPARE(rowsOf(widget), "v9|v3|mine");
        QCOMPARE(widget.currentText(), "mine");
        // With the chosen model gone, the newest takes its place. The spy stays at 0 through the
        // silent choice, the discovery and this removal.
        widget.removeExternalModel(2);
        QCOMPARE(widget.currentText(), "v9");
        QCOMPARE(changed.count(), 0);
    }
};

} // namespace

VX_TEST_SUITE(ComboBoxTest)
#include "ComboBoxTest.moc"
