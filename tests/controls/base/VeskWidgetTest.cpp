/*
 * Checks how a composite widget moves the keyboard focus among its fields, and when an options bar
 * is destroyed. Each focus test builds a Window, shows and activates it, since focus needs an
 * active window, and then presses Tab through tabFrom to see which widget is reached. Confinement
 * is a state of the composite that a test turns on directly or by giving a list.
 */
#include <support/Input.h>
#include <support/Suite.h>

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

/// A composite with three fields and a check box, beside a field that is not part of it.
struct Window : QWidget
{
    // The members are created without a parent; adding them to the layouts hands them over to the
    // composite and the window, which delete them.
    Window()
    {
        auto* row = new QHBoxLayout(composite);
        for (QWidget* widget : QList<QWidget*>{first, second, box, third})
            row->addWidget(widget);
        auto* column = new QVBoxLayout(this);
        column->addWidget(composite);
        column->addWidget(outsider);
    }

    // Sets the focus, presses the key and returns the window's focus widget, which is inWidget
    // itself if the key moved nothing.
    QWidget* tabFrom(QWidget* inWidget, Qt::Key inKey = Qt::Key_Tab)
    {
        inWidget->setFocus();
        QTest::keyClick(inWidget, inKey);
        return focusWidget();
    }

    VeskWidget* composite = new VeskWidget;
    QLineEdit* first = new QLineEdit;
    QLineEdit* second = new QLineEdit;
    QCheckBox* box = new QCheckBox;
    QLineEdit* third = new QLineEdit;
    QLineEdit* outsider = new QLineEdit;
};

class VeskWidgetTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void tabStaysInsideOnlyWhileConfined()
    {
        Window window;
        QVERIFY(Test::showAndActivate(window));
        window.composite->setTabFocusChildrenOnly(true);
        // While confined, Tab goes from editor to editor: it passes over the check box, and the
        // last field leads back to the first.
        QCOMPARE(window.tabFrom(window.second), window.third);
        QCOMPARE(window.tabFrom(window.third), window.first);
        QCOMPARE(window.tabFrom(window.first, Qt::Key_Backtab), window.third);

        window.composite->setTabFocusChildrenOnly(false);
        // Without confinement, Qt's usual order is back, with the check box in it and a way out to
        // the outsider.
        QCOMPARE(window.tabFrom(window.second), window.box);
        QCOMPARE(window.tabFrom(window.third), window.outsider);
    }

    void skipsDisabledHiddenAndDeletedFields()
    {
        Window window;
        QVERIFY(Test::showAndActivate(window));
        window.composite->setTabFocusChildrenOnly(true);

        window.second->setEnabled(false);
        QCOMPARE(window.tabFrom(window.first), window.third);
        // The composite must forget a deleted field, or the next Tab would reach for a dangling
        // pointer.
        delete window.second;
        QCOMPARE(window.tabFrom(window.first), window.third);
        window.third->hide();
        // With one usable field left, the search comes round to where it began.
        QCOMPARE(window.tabFrom(window.first), window.first);
    }

    void followsAGivenOrderButLeavesOnlyEditors()
    {
        Window window;
        QVERIFY(Test::showAndActivate(window));
        QList<QWidget*> order{window.third, window.first, window.box};
        window.composite->setTabFocusList(order);

        // Giving a list turns the confinement on by itself.
        QVERIFY(window.composite->isTabFocusChildrenOnly());
        QCOMPARE(window.tabFrom(window.third), window.first);
        QCOMPARE(window.tabFrom(window.first), window.box);
        // The list may lead to a check box, but Tab does not lead on from there, since it is no
        // editor.
        QCOMPARE(window.tabFrom(window.box), window.box);
    }

    void tabPassesThroughASpinBox()
    {
        Window window;
        // A QSpinBox contains a line edit of its own, which must not count as one more stop beside
        // the box.
        auto* spinBox = new QSpinBox;
        window.composite->layout()->addWidget(spinBox);
        QVERIFY(Test::showAndActivate(window));
        window.composite->setTabFocusChildrenOnly(true);

        QCOMPARE(window.tabFrom(window.third), spinBox);
        QCOMPARE(window.tabFrom(spinBox), window.first);
    }

    void anOptionsBarEndsWithItsLastReferenceOrItsParent()
    {
        auto parent = std::make_unique<QWidget>();
        const QPointer<QObject> released = new VeskToolOptionsBar(parent.get());
        const QPointer<QObject> kept = new VeskToolOptionsBar(parent.get());

        // The pointer is to a QObject, so qt_metacast finds the CBaseCore part of the bar; its
        // void pointer may be cast to exactly that type. One Release is enough to destroy a new
        // bar.
        static_cast<CBaseCore*>(released->qt_metacast("CBaseCore"))->Release();
        QVERIFY(!released);
        QVERIFY(kept);
        // The second bar was never released, yet it goes with its parent like any child widget.
        parent.reset();
        QVERIFY(!kept);
    }
};

} // namespace

VX_TEST_SUITE(VeskWidgetTest)
#include "VeskWidgetTest.moc"
