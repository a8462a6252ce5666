/*
 * Checks a dialog full of sample controls against the form it should show: class names, texts,
 * layout cells, size, checked buttons and pictures. The tests build their own dialog on the stack,
 * so no state passes from one to the next, and they reach its controls by object name. Qt Test
 * calls a function ending in _data first, then runs its namesake once for each row added there.
 * The tests that send clicks or compare the dialog's size show and activate it first, because
 * layout and input need a visible window.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/devtools/VXTestUIButtonsDialog.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>

namespace {

// Gives null when no descendant has both the name and the Widget type. Callers that use the result
// at once therefore rely on the name being in the form. The default type finds widgets alone; an
// object that is no widget, such as a button group, needs its type spelled out.
template <typename Widget = QWidget>
Widget* child(const QDialog& inDialog, const char* inName)
{
    return inDialog.findChild<Widget*>(QLatin1String(inName));
}

// Names come in the order of the group's buttons. Comparing the whole list with a single name
// proves two things at once: that button is checked, and no other in the group is. A group with
// nothing checked gives an empty list.
QStringList checkedIn(const QButtonGroup* inGroup)
{
    QStringList names;
    for (const QAbstractButton* button : inGroup->buttons()) {
        if (button->isChecked())
            names << button->objectName();
    }
    return names;
}

} // namespace

class VXTestUIButtonsDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void controlsHaveTheirClassesAndTexts_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");

        // The object name doubles as the row name, so a failure points straight at the control.
        // Leaving out inTip means that the tool tip is not checked, not that it must be empty. The
        // strings go through fromUtf8() because some of them hold a dash outside ASCII.
        const auto row = [](const char* inObject, const char* inClass, const char* inText, const char* inTip = "") {
            QTest::newRow(inObject) << QString::fromUtf8(inObject) << QString::fromUtf8(inClass)
                                    << QString::fromUtf8(inText) << QString::fromUtf8(inTip);
        };
        row("mButton_14", "VeskButton", "Button");
        row("mButton_8", "VeskButton", "Left & Right Cap");
        row("mButton_24", "VeskButton", "Getting Started");
        row("mButton_3", "VeskSaveButton", "Save");
        row("mButton_5", "VeskPreviewOriginalButton", "Preview/Originnal");
        row("mButton_6", "VeskLabelButton", "LabelButton");
        row("mCheckBox", "VeskCheckBox", "CheckBox");
        row("mWacomCheckBox", "VeskWacomCheckBox", "");
        row("mHSlider", "VeskLabelSlider", "");
        row("mViewModeWidget", "VeskViewModeWidgetWithPopup", "");
        row("mRatingdWidget", "VeskRatingWidget", "");
        row("mTransformButtonsWidget", "VeskTransformButtons", "");
        row("mBinarySegment", "VeskBinarySegmentedWidget", "");
        row("mZoomToolButton", "VeskZoomToolButton", "", "Zoom Tool");
        row("mToolButton", "VeskAdjustableGradientToolButton", "", "Adjustable Gradient");
        row("mToolButton_15", "VeskQuickMaskBoxToolButton", "");
        row("mSwapDimensionsButton", "VeskSwapDimensionsButton", "");
        row("mCardToolButton", "VeskToolButton", "Card Button \u2014 normal, hover me");
        row("mCardToolButtonDisabled", "VeskToolButton", "Card Button \u2014 disabled and checked");
        row("mLabel_9", "VeskLabel", "Ombrel Batch");
        row("mLabel_19", "VeskLabel", "");
    }

    void controlsHaveTheirClassesAndTexts()
    {
        QFETCH(QString, object);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);

        VXTestUIButtonsDialog dialog;
        auto* widget = dialog.findChild<QWidget*>(object);
        QVERIFY(widget);
        // className() names the object's own class, so a form that creates a plain base class in
        // place of the expected one fails here, where a cast to the base would succeed.
        QCOMPARE(widget->metaObject()->className(), className);
        QCOMPARE(widget->window(), &dialog);
        // A widget without a text property gives an invalid variant, and the text of its row is
        // then not compared. For a widget that has the property, an empty text in the row is a
        // real demand: the control must show none.
        if (const QVariant shown = widget->property("text"); shown.isValid())
            QCOMPARE(shown.toString(), text);
        if (!toolTip.isEmpty())
            QCOMPARE(widget->toolTip(), toolTip);
    }

    void formIsShapedLikeTheWindow()
    {
        VXTestUIButtonsDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("VXTestUIButtonsDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Buttons"));

        // The three columns, and the group boxes in them, in order.
        const auto groupsIn = [&](const char* inColumn) {
            QStringList titles;
            QLayout* layout = child(dialog, inColumn)->layout();
            for (int index = 0; index < layout->count(); ++index) {
                // Spacers and nested layouts have no widget, and qobject_cast turns that null, or
                // a widget of another class, into null. They are passed over, so the list holds
                // group box titles in layout order.
                if (auto* box = qobject_cast<QGroupBox*>(layout->itemAt(index)->widget()))
                    titles << box->title();
            }
            return titles;
        };
        QCOMPARE(groupsIn("leftWidget"), (QStringList{"Buttons", "CheckBoxes", "Labels"}));
        QCOMPARE(groupsIn("middeWidget"), (QStringList{"Button Widgets", "ToolButtons"}));
        QCOMPARE(groupsIn("rightWidget"), (QStringList{"Label Images"}));
        QCOMPARE(child(dialog, "middeWidget")->layout()->objectName(), QStringLiteral("verticalLayout_6"));
        // Index 2 is the third item of the column. Its stretch factor decides how spare height is
        // shared with the other items, so the test breaks if an item is inserted before it.
        QCOMPARE(qobject_cast<QBoxLayout*>(child(dialog, "middeWidget")->layout())->stretch(2), 100);
        QCOMPARE(child(dialog, "groupBoxLabels")->layout()->contentsMargins().top(), 30);
        QCOMPARE(child(dialog, "groupBoxButtons")->layout()->contentsMargins().top(), 25);

        // Cells of the two grids, spans included.
        const auto cellOf = [&](const char* inGroup, const char* inName) {
            auto* grid = qobject_cast<QGridLayout*>(child(dialog, inGroup)->layout());
            // These values survive when the widget is not in the grid: indexOf() gives -1, and
            // getItemPosition() leaves its outputs alone for such an index. The result {-1, -1, 0,
            // 0} matches none of the cells expected below.
            int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(grid->indexOf(child(dialog, inName)), &row, &column, &rowSpan, &columnSpan);
            return QList<int>{row, column, rowSpan, columnSpan};
        };
        QCOMPARE(cellOf("groupBoxToolButtons", "mToolButton_11"), (QList<int>{5, 12, 1, 1}));
        QCOMPARE(cellOf("groupBoxToolButtons", "mShareToolButton"), (QList<int>{15, 2, 1, 1}));
        // Read as row 16, column 8, one row high and five columns wide, so the button covers
        // columns 8 to 12.
        QCOMPARE(cellOf("groupBoxToolButtons", "mCardToolButtonDisabled"), (QList<int>{16, 8, 1, 5}));
        QCOMPARE(cellOf("groupBox_17", "mLabel_14"), (QList<int>{7, 4, 1, 1}));
        QCOMPARE(cellOf("groupBox_17", "mLabel_19"), (QList<int>{9, 1, 1, 1}));
    }

    void takesTheSizeOfItsContents()
    {
        VXTestUIButtonsDialog dialog;
        QVERIFY(Test::showAndActivate(dialog));
        QCOMPARE(dialog.size(), dialog.sizeHint());
        QVERIFY(dialog.size() != QSize(1369, 766));
        // The dialog is asked to grow by 200 by 100 and must not stay that way. Events are
        // processed before the second comparison, so that a correction made through the layout can
        // take effect.
        dialog.resize(dialog.width() + 200, dialog.height() + 100);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.size(), dialog.sizeHint());
    }

    void buttonGroupsKeepOneChecked()
    {
        VXTestUIButtonsDialog dialog;
        auto* segments = child<QButtonGroup>(dialog, "buttonGroup_2");
        auto* firstTabs = child<QButtonGroup>(dialog, "buttonGroup_3");
        auto* secondTabs = child<QButtonGroup>(dialog, "buttonGroup");
        QVERIFY(segments && firstTabs && secondTabs);
        // The dialog as parent means that the group is destroyed along with it.
        QCOMPARE(segments->parent(), &dialog);
        QCOMPARE(checkedIn(segments), QStringList{"mButton_11"});
        QCOMPARE(checkedIn(firstTabs), QStringList{"mButton_19"});
        QCOMPARE(checkedIn(secondTabs), QStringList{"mButton_15"});
        QVERIFY(child<VeskButton>(dialog, "mButton_13")->isChecked());

        QVERIFY(Test::showAndActivate(dialog));
        QTest::mouseClick(child(dialog, "mButton_9"), Qt::LeftButton);
        QCOMPARE(checkedIn(segments), QStringList{"mButton_9"});
        QTest::mouseClick(child(dialog, "mButton_18"), Qt::LeftButton);
        QCOMPARE(checkedIn(firstTabs), QStringList{"mButton_18"});
        // A second click on the checked button must not clear it, since a plain checkable button
        // would toggle off here and leave the group with nothing checked.
        QTest::mouseClick(child(dialog, "mButton_18"), Qt::LeftButton);
        QCOMPARE(checkedIn(firstTabs), QStringList{"mButton_18"});
        // The groups are apart: the other one is as it was.
        QCOMPARE(checkedIn(secondTabs), QStringList{"mButton_15"});
    }

    void cardButtonsShowTheirStates()
    {
        VXTestUIButtonsDialog dialog;
        QVERIFY(Test::showAndActivate(dialog));
        auto* normal = child<VeskToolButton>(dialog, "mCardToolButton");
        auto* disabledCard = child<VeskToolButton>(dialog, "mCardToolButtonDisabled");
        QCOMPARE(normal->backgroundStyle(), VeskToolButton::BackgroundStyleCardButton);
        QCOMPARE(normal->buttonImage(), VeskToolButton::PhotoTypeGeneral);
        QCOMPARE(child<VeskToolButton>(dialog, "mCardToolButtonChecked")->buttonImage(),
                 VeskToolButton::PhotoTypeAstro);
        QVERIFY(!normal->icon().isNull());

        // A click toggles a checkable button, so the check after it also requires that the form
        // starts this one unchecked.
        QTest::mouseClick(normal, Qt::LeftButton);
        QVERIFY(normal->isChecked());
        QVERIFY(disabledCard->isChecked() && !disabledCard->isEnabled());
        // Qt does not let a disabled button act on the mouse, so the checked state set by the form
        // has to survive the click.
        QTest::mouseClick(disabledCard, Qt::LeftButton);
        QVERIFY(disabledCard->isChecked());
    }

    void labelImagesShowPictures_data()
    {
        QTest::addColumn<QString>("object");
        // The enum values travel as plain integers, so the enum needs no registration as a meta
        // type. The test casts labelImage() in the same way before comparing.
        QTest::addColumn<int>("image");
        QTest::newRow("browse") << "mLabel" << int(VeskLabel::BrowseImage);
        QTest::newRow("ombrel open") << "mLabel_5" << int(VeskLabel::OmbrelOpenImage);
        QTest::newRow("album") << "mLabel_12" << int(VeskLabel::AlbumTessenImage);
        QTest::newRow("android") << "mLabel_14" << int(VeskLabel::QRCodeAndroidImage);
        QTest::newRow("phone") << "mLabel_19" << int(VeskLabel::PhoneImage);
    }

    void labelImagesShowPictures()
    {
        QFETCH(QString, object);
        QFETCH(int, image);
        VXTestUIButtonsDialog dialog;
        auto* label = dialog.findChild<VeskLabel*>(object);
        QCOMPARE(int(label->labelImage()), image);
        // The texts come after the pictures and must not wipe them.
        QVERIFY(label->text().isEmpty());
        // Having the right image value is not enough: a label whose picture failed to load, or was
        // replaced by a text, has a null pixmap and fails here.
        QVERIFY(!label->pixmap().isNull());
        QCOMPARE(child<VeskLabel>(dialog, "mLabel_20")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }
};

VX_TEST_SUITE(VXTestUIButtonsDialogTest)
#include "VXTestUIButtonsDialogTest.moc"
