/*
 * Checks the strip that shows a colour before and after editing, with its number read-out and menu
 * button. Values go in through the strip's setters and are read back from child widgets found by
 * name or type, as label text or as painted pixels. Most checks need no window; only the layout
 * test shows one.
 */
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/menus/VeskMenu.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/editors/editcolor/VeskEditColorBeforeAfterPoint.h>
#include <vxwidgets/editors/editcolor/VeskHsvViewValuesWidget.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

// grab() renders the widget on demand, so this also works on a strip that was never shown.
QColor centreOf(QWidget* inWidget)
{
    return inWidget->grab().toImage().pixelColor(inWidget->rect().center());
}

QString textOf(const QWidget& inParent, const char* inName)
{
    return inParent.findChild<QLabel*>(inName)->text();
}

class EditColorStripsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void readOutShowsWholeNumbers()
    {
        VeskEditColorBeforeAfterPoint strip;
        auto* values = strip.findChild<VeskHsvViewValuesWidget*>("mHsvValues");
        // A new read-out has the value 0 but an empty label, so nothing is displayed until values
        // are set.
        QCOMPARE(values->hue(), 0);
        QCOMPARE(textOf(*values, "hueValue"), QString());

        // Fractions are cut off, not rounded: 359.9 gives 359 where rounding would give 360, 99.6
        // gives 99, and -0.5 gives 0.
        strip.setHsvLabels(359.9f, 99.6f, -0.5f);
        QCOMPARE(textOf(*values, "hueValue"), "359");
        QCOMPARE(textOf(*values, "saturationValue"), "99");
        QCOMPARE(textOf(*values, "brightnessValue"), "0");
        QCOMPARE(values->hue(), 359);
        // The lightness property reads the same number that the brightness label shows.
        QCOMPARE(values->property("lightness").toInt(), 0);
        values->setProperty("saturation", 42);
        QCOMPARE(values->saturation(), 42);
        QCOMPARE(textOf(*values, "hueLabel"), "H:");
        QCOMPARE(textOf(*values, "brightnessLabel"), "B:");
    }

    void swatchesShowTheGivenColours()
    {
        VeskEditColorBeforeAfterPoint strip;
        strip.resize(409, 24);
        auto* before = strip.findChild<VeskColorButton*>("beforeColor");
        auto* after = strip.findChild<VeskColorButton*>("afterColor");
        // The stand-ins of a new strip; the after swatch is not checkable, so it shows its unchecked colour.
        QCOMPARE(centreOf(before), QColor(170, 0, 127));
        QCOMPARE(centreOf(after), QColor(170, 0, 255));

        strip.setSelectedColor(QColor(10, 200, 30));
        strip.setEditedColor(QColor(200, 180, 20));
        QCOMPARE(centreOf(before), QColor(10, 200, 30));
        QCOMPARE(centreOf(after), QColor(200, 180, 20));
        // Disabling must not grey the swatch, as it would then show a wrong colour.
        strip.setEnabled(false);
        QCOMPARE(centreOf(after), QColor(200, 180, 20));
    }

    void stripGrowsOnlyInWidth()
    {
        QWidget window;
        auto* strip = new VeskEditColorBeforeAfterPoint;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(strip);
        // Offers far more height than the strip may take: it has to stay 24 high while its width
        // follows the window, less the layout's margins.
        window.resize(700, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(strip->height(), 24);
        QVERIFY(strip->width() > 600);
        // The menu button comes last, at the right end.
        auto* menuButton = strip->findChild<VeskHamburgerMenuToolButton*>();
        // The cast gives null for a plain QMenu, so this checks the menu's type as well as its
        // presence.
        QVERIFY(qobject_cast<VeskMenu*>(menuButton->menu()));
        QCOMPARE(menuButton->popupMode(), QToolButton::InstantPopup);
        QVERIFY(menuButton->geometry().right() > 600);
        QVERIFY(!Test::showsMissingColor(strip->grab().toImage()));
    }
};

} // namespace

VX_TEST_SUITE(EditColorStripsTest)
#include "EditColorStripsTest.moc"
