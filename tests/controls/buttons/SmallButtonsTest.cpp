/*
 * Checks a set of small controls: a row of group buttons, the pressure check box and combo box,
 * the shutter button, a progress bar, a hover label and a thin line. Each test builds its control,
 * drives it by mouse, keys or setters, and compares the signals, the geometry or the grabbed
 * pixels. Tests that depend on a layout, a popup or mouse moves show the window first. Several of
 * them count signals, to make sure that a control does not report what is no change.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/controls/buttons/VeskGroupButtonsWidget.h>
#include <vxwidgets/controls/buttons/VeskWacomCheckBox.h>
#include <vxwidgets/controls/choices/VeskWacomComboBox.h>
#include <vxwidgets/controls/frames/VeskLines.h>
#include <vxwidgets/controls/indicators/VeskProgressBar.h>
#include <vxwidgets/controls/labels/VeskMouseHoverLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskTakePictureButton.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>

namespace {

class SmallButtonsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void groupShowsTheChosenButtonsAndChecksOne()
    {
        using enum VeskGroupButtonsWidget::GroupButton;
        VeskGroupButtonsWidget group;
        // What a host adds to the row stands after the buttons that it shows.
        QLabel hostLabel("Sort");
        // The row takes the label as its child, but the label is a local declared after the group,
        // so it is destroyed first and leaves the row before the group deletes its children.
        qobject_cast<QBoxLayout*>(group.layout())->insertWidget(0, &hostLabel);
        group.setGroupButtons(Filters | Presets);
        QVERIFY(Test::showAndActivate(group));
        QVERIFY(group.toolButton(Files)->isHidden());
        // The obsolete entry has no button, so toolButton can return null.
        QVERIFY(!group.toolButton(Favorites_OBSOLETE));
        QCOMPARE(group.toolButton(Presets)->x(), 0);
        // QRect::right() is the last column inside the rectangle, so one more is where a neighbour
        // without a gap begins.
        QCOMPARE(group.toolButton(Filters)->x(), group.toolButton(Presets)->geometry().right() + 1);
        QVERIFY(hostLabel.x() > group.toolButton(Filters)->geometry().right());

        // The second click must also release the first button, as the row keeps one button
        // checked.
        QTest::mouseClick(group.toolButton(Presets), Qt::LeftButton);
        QTest::mouseClick(group.toolButton(Filters), Qt::LeftButton);
        QVERIFY(group.toolButton(Filters)->isChecked() && !group.toolButton(Presets)->isChecked());
    }

    void pressureCheckBoxTakesClicksInItsCorner()
    {
        VeskWacomCheckBox box;
        // A QCheckBox normally answers only where its style puts the indicator and the text, so
        // the far corner shows that this one takes its whole area.
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().bottomRight());
        QVERIFY(box.isChecked());
    }

    void pressureComboSpeaksInOptions()
    {
        using enum VeskWacomComboBox::WacomOption;
        VeskWacomComboBox combo;
        QList<int> changes;
        connect(&combo, &VeskWacomComboBox::wacomOptionChanged, this, [&](int inOption) { changes << inOption; });

        // The connection already exists, so a signal from this call would stand in the list of
        // changes as a second entry.
        combo.setValueAndBlockSignals(WacomOptionBoth);
        QCOMPARE(combo.currentValue(), WacomOptionBoth);
        // The key moves one row up from "both", and the signal carries the option of that row.
        QTest::keyClick(&combo, Qt::Key_Up);
        QCOMPARE(combo.currentText(), "Brush Size");
        QCOMPARE(changes, QList<int>{WacomOptionBrushSize});
    }

    void pressureComboReportsBrowsingApartFromChoosing()
    {
        using enum VeskWacomComboBox::WacomOption;
        VeskWacomComboBox combo;
        combo.setValueAndBlockSignals(WacomOptionNone);
        QVERIFY(Test::showAndActivate(combo));
        // Both signals go into one log, so their order among each other is checked and not just
        // their number.
        Test::SignalLog log;
        log.watch(&combo, &VeskWacomComboBox::wacomOptionChanging, "changing");
        log.watch(&combo, &VeskWacomComboBox::wacomOptionChanged, "changed");

        combo.showPopup();
        QAbstractItemView* list = combo.view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // The keys go to the list and not to the combo box, and only once its popup is on the
        // screen.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // The list highlights the current row as it opens, and a choice made without a press takes the preview back
        // as the list closes.
        QCOMPARE(log.take(), "changing 0, changing 1, changing 2, changing 0, changed 2");
        QCOMPARE(combo.currentValue(), WacomOptionBrushSize);
    }

    void shutterShowsItsState()
    {
        VeskTakePictureButton button;
        const auto centre = [&] { return button.grab().toImage().pixel(button.rect().center()); };
        // A set keeps equal colours once, so three entries mean three different looks. The
        // disabled one is taken while the button is still down.
        QSet<QRgb> looks{centre()};
        button.setDown(true);
        looks << centre();
        button.setEnabled(false);
        looks << centre();
        QCOMPARE(looks.size(), 3);

        // The picture is the whole button: the style marks nothing on it.
        button.setEnabled(true);
        button.setDown(false);
        // The picture is laid over the window colour, as on the widget, so that see-through parts
        // would match too.
        QImage expected = Test::filled(button.size(), button.palette().color(QPalette::Window));
        QPainter painter(&expected);
        painter.drawImage(button.rect(), VXWidgetsLoadImage(":/VXWidgets/TakePictureButton/Up.png"));
        // The painter has to finish before the image is read.
        painter.end();
        // An empty rectangle means that no pixel differs.
        QCOMPARE(Test::differingArea(button.grab().toImage().convertToFormat(expected.format()), expected), QRect());
    }

    void progressBarReportsOnlyANewMode()
    {
        VeskProgressBar bar;
        bar.resize(120, 20);
        // A range from 0 to 0 is Qt's way to say that the length of the work is unknown.
        bar.setRange(0, 0);
        const QImage asBar = bar.grab().toImage();
        const QSignalSpy modes(&bar, &VeskProgressBar::modeChanged);
        bar.setMode(VeskProgressBar::SpinnerMode);
        // Setting the same mode again and changing the contents role must both stay silent, which
        // leaves the count at 1.
        bar.setMode(VeskProgressBar::SpinnerMode);
        bar.setContentsRole(VeskPalette::ProgressBarContents);
        QCOMPARE(modes.count(), 1);
        QCOMPARE(bar.mode(), VeskProgressBar::SpinnerMode);
        QVERIFY(bar.grab().toImage() != asBar);
    }

    void hoverLabelReportsOnlyFreeMoves()
    {
        VeskMouseHoverLabel label;
        label.resize(100, 40);
        QVERIFY(Test::showAndActivate(label));
        QList<QPoint> hovers;
        connect(&label, &VeskMouseHoverLabel::mouseOverEvent, this, [&](QPoint inPosition) { hovers << inPosition; });

        Test::moveMouse(&label, {10, 10});
        // The drag ends at (60, 30) with the button held, and no point of it may appear among the
        // hovers.
        Test::dragMouse(&label, {10, 10}, {60, 30});
        Test::moveMouse(&label, {50, 20});
        QCOMPARE(hovers, (QList<QPoint>{{10, 10}, {50, 20}}));
        // Without mouse tracking, Qt sends moves only while a button is held, and those are just
        // the ones this label leaves out.
        QVERIFY(label.hasMouseTracking());
    }

    void thinLineKeepsItsRoomWhileHidden()
    {
        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        auto* line = new VeskVThinLine;
        auto* after = new QWidget;
        layout->addWidget(new QWidget);
        layout->addWidget(line);
        layout->addWidget(after);
        row.resize(300, 30);
        QVERIFY(Test::showAndActivate(row));
        // The line is hidden from the start, and showing its parent does not show it.
        QVERIFY(line->isHidden());
        const int hiddenX = after->x();
        line->show();
        // The line may appear a little after the call, so the test waits for it.
        QTRY_VERIFY(line->isVisible());
        // A layout normally waits for the event loop; activating it now keeps the comparison from
        // passing on a stale position.
        row.layout()->activate();
        QCOMPARE(after->x(), hiddenX);
        QCOMPARE(line->frameShape(), QFrame::VLine);
    }
};

} // namespace

VX_TEST_SUITE(SmallButtonsTest)
#include "SmallButtonsTest.moc"
