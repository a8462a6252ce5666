/*
 * Builds the page for the colour editors: selective-colour wheels on panes, HSV read-outs,
 * before/after strips and grading wheels. In selectiveColorPanel a wheel's drag signals run a
 * lambda that reads the selected colour, passes it and an adjusted version to the strip, and
 * updates the strip's HSV labels. The other wheels and the second strip stand alone, with nothing
 * connected between them. createPage puts the pieces together on a Sheet.
 */
#include "Page.h"

#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/editors/editcolor/VeskEditColorBeforeAfterPoint.h>
#include <vxwidgets/editors/editcolor/VeskEditColorWheelWidget.h>
#include <vxwidgets/editors/editcolor/VeskHsvViewValuesWidget.h>
#include <vxwidgets/editors/wheels/VeskColorWheelContainerWidget.h>
#include <vxwidgets/editors/wheels/VeskColorWheelGroupWidget.h>

#include <QAbstractButton>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Gallery;

/// An adjustment that the strip can show as the colour after it: a warmer, richer version of the selected one.
QColor adjusted(const QColor& inColor)
{
    // hsvHueF gives -1 for a colour without hue, such as grey, which maps to 0 here. Otherwise the
    // hue moves on by 0.04 and wraps: 0.08 becomes 0.12, and 0.98 becomes 0.02.
    const float hue = inColor.hsvHueF() < 0.0f ? 0.0f : std::fmod(inColor.hsvHueF() + 0.04f, 1.0f);
    // The cap keeps saturation in the range that fromHsvF accepts: 0.7 becomes 0.91, while 0.8
    // would give 1.04 and is held at 1.
    return QColor::fromHsvF(hue, std::min(1.0f, inColor.hsvSaturationF() * 1.3f), inColor.valueF());
}

VeskEditColorWheelWidget* editWheel(const QColor& inColor, float inSpan, float inFeather, bool inShowSelection = true)
{
    auto* wheel = new VeskEditColorWheelWidget;
    wheel->setShowColorSelection(inShowSelection);
    const float hue = std::max(0.0f, inColor.hsvHueF() * 360.0f);
    // The arc runs inSpan degrees to either side of the hue and may cross 0. std::fmod keeps the
    // sign of its argument, so 360 is added before the subtraction: grey counts as hue 0, and a
    // span of 10 gives 350 to 10.
    wheel->updateSelectedColor(inColor, std::fmod(hue + 360.0f - inSpan, 360.0f), hue, std::fmod(hue + inSpan, 360.0f),
                               0.25f, 0.9f, inFeather);
    return wheel;
}

/// The strip leaves its switch and its menu to the host, which here fills the menu with what a panel offers.
VeskEditColorBeforeAfterPoint* hostedStrip()
{
    auto* strip = sized(new VeskEditColorBeforeAfterPoint, 300);
    // Both lookups go by object name and have to match the strip's spelling to the letter.
    // findChild returns null for an unknown name, so a rename in the strip has to be repeated
    // here.
    auto* onOff = strip->findChild<QAbstractButton*>("pointEnabledChecbox");
    QMenu* menu = strip->findChild<QToolButton*>("mMenuButton")->menu();
    QObject::connect(menu->addAction(QObject::tr("Turn Point Off")), &QAction::triggered, onOff,
                     [onOff] { onOff->setChecked(false); });
    QObject::connect(menu->addAction(QObject::tr("Turn Point On")), &QAction::triggered, onOff,
                     [onOff] { onOff->setChecked(true); });
    return strip;
}

/// The wheel beside the strip that a selective-colour panel shows with it, following every drag.
QWidget* selectiveColorPanel()
{
    auto* panel = new QWidget;
    auto* wheel = editWheel(QColor::fromHsvF(0.08f, 0.7f, 0.85f), 25, 40);
    auto* strip = hostedStrip();
    // Captured by value, since the lambda outlives this function's local pointers.
    const auto follow = [wheel, strip] {
        const QColor selected = wheel->selectedColor(0);
        strip->setSelectedColor(selected);
        strip->setEditedColor(adjusted(selected));
        strip->setHsvLabels(wheel->selectedColorHsvHue(), wheel->selectedColorHsvSaturation(),
                            wheel->selectedColorHsvValue());
    };
    QObject::connect(wheel, &VeskEditColorWheelWidget::colorEditHsvChangingSignal, strip, follow);
    QObject::connect(wheel, &VeskEditColorWheelWidget::colorEditHsvChangedSignal, strip, follow);
    // Run once by hand, because the strip has to match the wheel before the first drag sends a
    // signal.
    follow();

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wheel, 0, Qt::AlignHCenter);
    layout->addWidget(strip);
    return panel;
}

/// The wheel sits on a pane in a host's panel, and its feather fades into the pane's colour.
QWidget* onPane(QWidget* inContent)
{
    auto* pane = new VeskFramePane;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(inContent);
    return pane;
}

VeskHsvViewValuesWidget* readOut(int inHue, int inSaturation, int inBrightness)
{
    auto* values = sized(new VeskHsvViewValuesWidget, 200);
    values->setHue(inHue);
    values->setSaturation(inSaturation);
    values->setLightness(inBrightness);
    return values;
}

QWidget* gradingWheels()
{
    auto* wheels = new VeskColorWheelContainerWidget;
    wheels->setTitles({"Midtones", "Shadows", "Highlights"});
    wheels->colorWheelWidget(0)->setHSV(35, 30, 10);
    wheels->colorWheelWidget(1)->setHSV(210, 45, -25);
    wheels->colorWheelWidget(2)->setHSV(50, 20, 40);
    return wheels;
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Selective colour: drag the ring, the outer arc, the inner edge and the two grabbers");
    sheet->addColumns({{"With the strip that follows it", onPane(selectiveColorPanel())},
                       {"Grey, narrow and unfeathered", onPane(editWheel(QColor(128, 128, 128), 10, 0))},
                       {"Without a selection", onPane(editWheel(Qt::blue, 20, 0, false))}});
    auto* dimmed = editWheel(QColor::fromHsvF(0.55f, 0.5f, 0.7f), 35, 100);
    // A widget disabled explicitly stays disabled after onPane gives it an enabled parent.
    dimmed->setEnabled(false);
    sheet->addColumns({{"Fully feathered", onPane(editWheel(QColor::fromHsvF(0.92f, 0.6f, 0.8f), 30, 100))},
                       {"Dimmed", onPane(dimmed)}});
    sheet->addRow("Read-out", {readOut(28, 70, 85), readOut(0, 0, 100)});
    // No wheel drives this strip and no colours are set on it, so it shows the state it starts
    // with.
    auto* fresh = hostedStrip();
    sheet->addRow("A new strip", {fresh});

    sheet->addSection("Colour wheels: drag on a disc, with Shift to keep the hue, or move a slider");
    sheet->addColumns({{"Grading", gradingWheels()}, {"One wheel", new VeskColorWheelGroupWidget}});
    return sheet;
}

const Page kPage(Area::Editors, "Colour wheels", createPage);

} // namespace
