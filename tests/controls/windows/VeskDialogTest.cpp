/*
 * Checks that a dialog finds its title bar, title and close button by object name and wires them
 * up itself. The test form only creates the named children; the title text, the button's place and
 * its click are then checked on the shown dialog. A dialog with no such children must work too.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/controls/windows/VeskDialog.h>

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>

namespace {

template <typename Object>
Object* named(const char* inName, QWidget* inParent)
{
    auto* object = new Object(inParent);
    object->setObjectName(inName);
    return object;
}

/// A form that lays out only its title and its central widget, and leaves the rest to the base.
struct TitledDialog : VeskDialog
{
    // The base constructor has finished before these children exist, so the base can only find
    // them later. The close button is put into no layout here.
    TitledDialog()
    {
        named<QVBoxLayout>("vesk_dialog_layout", this)->addWidget(central);
        named<QHBoxLayout>("vesk_dialog_titleBarLayout", titleBar)->addWidget(title);
        setWindowTitle("Export");
        resize(300, 200);
    }

    QWidget* central = named<QWidget>("vesk_dialog_centralWidget", this);
    // Must be declared before title and closeButton, whose initialisers use it as their parent.
    QWidget* titleBar = named<QWidget>("vesk_dialog_titleBarWidget", this);
    QLabel* title = named<QLabel>("vesk_dialog_windowTitle", titleBar);
    VeskCloseButton* closeButton = named<VeskCloseButton>("vesk_dialog_closeButton", titleBar);
};

class VeskDialogTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void wiresUpTheTitleAndTheCloseButton()
    {
        TitledDialog dialog;
        QVERIFY(Test::showAndActivate(dialog));
        QCOMPARE(dialog.title->text(), "Export");
        dialog.setWindowTitle("<b>.jpg");
        QCOMPARE(dialog.title->text(), "<b>.jpg");
        QCOMPARE(dialog.title->textFormat(), Qt::PlainText);

        // A second show must not connect the button again, or one click would be counted twice.
        dialog.hide();
        dialog.show();
        const QSignalSpy clicks(&dialog, &VeskDialog::closeButtonClicked);
        QTest::mouseClick(dialog.closeButton, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void putsTheCloseButtonWhereThePlatformHasIt()
    {
        using enum VXQtSysInfo::Platform;
        for (const auto platform : {Windows, Mac}) {
            // Declared before the dialog, so the override is in force from the dialog's
            // construction until after its destruction.
            const VXQtSysInfo::PlatformOverride conventions(platform);
            TitledDialog dialog;
            QVERIFY(Test::showAndActivate(dialog));
            QCOMPARE(dialog.closeButton->x() < dialog.title->x(), platform == Mac);
        }
    }

    void hidingTheTitleBarGivesItsRoomToTheContents()
    {
        TitledDialog dialog;
        QVERIFY(Test::showAndActivate(dialog));
        QVERIFY(dialog.isTitleBarVisible());
        const int top = dialog.titleBar->y();

        dialog.setTitleBarVisible(false);
        QVERIFY(!dialog.isTitleBarVisible());
        // Layout changes are carried out by posted events, so the new position is waited for.
        QTRY_COMPARE(dialog.central->y(), top);
        dialog.setTitleBarVisible(true);
        QTRY_VERIFY(dialog.central->y() > dialog.titleBar->geometry().bottom());
    }

    void copesWithoutATitleBar()
    {
        VeskDialog dialog;
        QVERIFY(Test::showAndActivate(dialog));
        dialog.setWindowTitle("Export");
        dialog.setTitleBarVisible(true);
        // Asking for a title bar that does not exist must not make the dialog claim to have one.
        QVERIFY(!dialog.isTitleBarVisible());
    }
};

} // namespace

VX_TEST_SUITE(VeskDialogTest)
#include "VeskDialogTest.moc"
