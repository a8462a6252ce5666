/*
 * Checks the base tool button by itself: how it builds its tip, routes its shortcut, counts
 * clicks, picks and tints its picture, and measures itself. Each test makes fresh buttons, changes
 * them through their setters and then reads back signals, painted pixels or size hints. Several
 * setters are called twice with the same value on purpose, to pin down whether a repeat has an
 * effect. Tests that use shortcuts first activate their window.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QMetaEnum>
#include <QShortcut>
#include <QSignalSpy>

namespace {

class ToolButtonTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // The tip is put together when the shortcut is set, not when the name is. So the name alone
    // leaves it empty, setting the same keys again fills it, and clearing the keys leaves the last
    // text standing.
    void toolTipJoinsNameAndShortcut()
    {
        const QKeySequence keys(Qt::SHIFT | Qt::Key_K);
        VeskToolButton button;
        button.setShortcut(keys);
        // The marker in the name has to survive: building the tip with chained QString::arg calls
        // would put the key text in its place.
        button.setToolName("Zoom %2");
        QCOMPARE(button.toolTip(), QString());

        // The native key text differs between platforms, so the expectation is computed instead of
        // written out.
        const QString expected = "Zoom %2 (" + keys.toString(QKeySequence::NativeText) + ")";
        button.setShortcut(keys);
        QCOMPARE(button.toolTip(), expected);
        button.setShortcut({});
        QCOMPARE(button.toolTip(), expected);
    }

    void shortcutMovesBetweenClickAndSignal()
    {
        QWidget window;
        auto* button = new VeskToolButton(&window);
        button->setShortcut(Qt::Key_K);
        QVERIFY(Test::showAndActivate(window));
        QSignalSpy activated(button, &VeskToolButton::shortcutActivated);
        QSignalSpy ambiguous(button, &VeskToolButton::shortuctActivatedAmbiguously);

        button->setShortcutActivatedEnabled(true);
        // Enabling twice must not register the key twice, or the button would compete with itself
        // and the key would turn ambiguous.
        button->setShortcutActivatedEnabled(true);
        QTest::keyClick(&window, Qt::Key_K);
        QCOMPARE(activated.size(), 1);
        QVERIFY(!button->isDown() && !button->isChecked());
        {
            // A second owner of K in the same window makes the key ambiguous. Qt then serves the
            // owners in turn, so of two presses one reaches the button. The rival ends with the
            // block, which makes K unique again for the steps below.
            const QShortcut rival(Qt::Key_K, &window);
            QTest::keyClick(&window, Qt::Key_K);
            QTest::keyClick(&window, Qt::Key_K);
            QCOMPARE(ambiguous.size(), 1);
        }

        button->setShortcutActivatedEnabled(false);
        QTest::keyClick(&window, Qt::Key_K);
        // Qt buttons answer a shortcut with an animated click that ends a moment later, so the
        // checked state is waited for. The activation count stays at 1 because the key now clicks
        // instead of signalling.
        QTRY_VERIFY(button->isChecked());
        QCOMPARE(activated.size(), 1);
    }

    void doubleClickClicksOnce()
    {
        VeskToolButton button;
        QVERIFY(Test::showAndActivate(button));
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy doubleClicked(&button, &VeskToolButton::buttonDoubleClicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        // By default a widget handles a double click as another press, and the release after it
        // would emit clicked a second time. Here the second round may only produce
        // buttonDoubleClicked.
        QTest::mouseDClick(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(doubleClicked.size(), 1);
    }

    void disabledButtonLetsTheMouseThrough()
    {
        QWidget window;
        auto* button = new VeskToolButton(&window);
        window.show();
        button->setEnabled(false);
        // childAt finds nothing under the disabled button, so mouse events there go to the window.
        // Enabling it must undo this.
        QCOMPARE(window.childAt(button->geometry().center()), nullptr);
        button->setEnabled(true);
        QCOMPARE(window.childAt(button->geometry().center()), button);
    }

    void everyNamedImageLoadsAndNoImageKeepsTheIcon()
    {
        const QMetaEnum images = QMetaEnum::fromType<VeskToolButton::ButtonImage>();
        // Counting from 1 leaves out the first key of the enumeration.
        for (int index = 1; index < images.keyCount(); ++index) {
            VeskToolButton button;
            button.setButtonImage(static_cast<VeskToolButton::ButtonImage>(images.value(index)));
            // NoImage changes the recorded value but leaves the icon in place, so the next check
            // proves both that the named image loaded and that it was kept.
            button.setButtonImage(VeskToolButton::NoImage);
            QVERIFY2(!button.icon().isNull(), images.key(index));
            QCOMPARE(button.buttonImage(), VeskToolButton::NoImage);
        }
    }

    void paintsThePictureAndTintOfItsState()
    {
        VeskToolButton button;
        button.initOnOffStyle(Test::filled({24, 24}, Qt::green), Test::filled({24, 24}, Qt::blue),
                              VeskIconPalette::IconTintingNone);
        const auto shows = [&](const QColor& inColor) {
            // The picture has 24 by 24, that is 576 pixels, so over 400 means it fills most of its
            // area, with some room for blending at the edges.
            return Test::countPixels(button.grab().toImage(), inColor, 2) > 400;
        };
        QVERIFY(shows(Qt::blue));
        button.setChecked(true);
        QVERIFY(shows(Qt::green));

        QSignalSpy tintingChanged(&button, &VeskToolButton::iconTintingChanged);
        button.setIconTinting(VeskIconPalette::IconTintingAlternate);
        // Setting the same tint again must stay silent, so only one signal is counted.
        button.setIconTinting(VeskIconPalette::IconTintingAlternate);
        QCOMPARE(tintingChanged.size(), 1);
        QVERIFY(shows(VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::Accent)));
    }

    void sizeFollowsTextSpacingAndWrapping()
    {
        VeskToolButton button(Test::filled({24, 24}, Qt::white));
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // In button text a doubled ampersand stands for one visible sign, while a single one marks
        // a mnemonic. The second text must therefore measure narrower.
        button.setText("Black && White");
        const int withTwoAmpersands = button.sizeHint().width();
        button.setText("Black & White");
        const int withOne = button.sizeHint().width();
        QVERIFY(withOne < withTwoAmpersands);

        button.setContentSpacing(30);
        QVERIFY(button.sizeHint().width() > withOne + 20);
        // Any negative spacing is stored as -1, which stands for the default; the width has to
        // return to exactly what it was.
        button.setContentSpacing(-7);
        QCOMPARE(button.contentSpacing(), -1);
        QCOMPARE(button.sizeHint().width(), withOne);

        button.setText("Remove every spot of dust from the sky");
        // Wrapping is opt-in: until the size policy asks for height for width, the answer is -1.
        // After that a narrow width needs more lines and so more height.
        QCOMPARE(button.heightForWidth(90), -1);
        QSizePolicy policy = button.sizePolicy();
        policy.setHeightForWidth(true);
        button.setSizePolicy(policy);
        QVERIFY(button.heightForWidth(90) > button.heightForWidth(900));
        QVERIFY(button.minimumSizeHint().width() < button.sizeHint().width() / 2);
    }

    void aWrappingPillIsMeasuredWithoutRegardToItsPresentSize()
    {
        VeskToolButton button(Test::filled({12, 12}, Qt::white));
        button.setBackgroundStyle(VeskToolButton::BackgroundStyleTobButton);
        button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button.setText("Export all the selected photos");
        QSizePolicy policy = button.sizePolicy();
        policy.setHeightForWidth(true);
        button.setSizePolicy(policy);

        // Laid out taller, a button that measured its ends as they are now would ask to be taller still.
        const auto measures = [&] {
            return QList<int>{button.heightForWidth(120), button.heightForWidth(200), button.minimumSizeHint().width(),
                              button.minimumSizeHint().height()};
        };
        button.resize(button.sizeHint());
        const QList<int> atHint = measures();
        // The first two sizes differ only in height, which catches a measurement that depends on
        // how tall the button is now.
        for (const QSize size : {QSize(100, 60), QSize(100, 100), QSize(300, 300)}) {
            button.resize(size);
            QCOMPARE(measures(), atHint);
        }
    }
};

} // namespace

VX_TEST_SUITE(ToolButtonTest)
#include "ToolButtonTest.moc"
