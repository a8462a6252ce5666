#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/sliders/VeskHSliderEditWidget.h>
#include <vxwidgets/dialogs/IVXDialogSettings.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutSliderEventFilter.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutsDlg.h>
#include <vxwidgets/panes/windows/VeskModalBackground.h>

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QApplication>
#include <QDialog>
#include <QShortcut>

namespace {

using namespace Gallery;
using VX9::ShortcutKey;

/// Keeps the dialog's size while the gallery runs, as a host would keep it in its preferences.
class SizeSettings : public IVXDialogSettings
{
public:
    void restoreDialogSettings(QDialog* ioDialog) override
    {
        if (mSize.isValid())
            ioDialog->resize(mSize);
    }
    void saveDialogSettings(QDialog* inDialog) override { mSize = inDialog->size(); }

private:
    QSize mSize;
};

SizeSettings& settings()
{
    static SizeSettings sSettings;
    return sSettings;
}

/// A style of the gallery's own, so that rows can be edited, with one shortcut moved so that a row shows "Reset".
void prepareStyle()
{
    VXShortcutManager* manager = VXShortcutManager::instance();
    if (!manager->currentPreset().isFactory())
        return;
    manager->doSaveStyle();
    manager->setKeySequence(ShortcutKey::ToolCrop, QKeySequence(Qt::SHIFT | Qt::Key_C));
}

/// The dialog inside the page. Its dimming background is a window of its own, which a page has no use for.
QWidget* embeddedDialog(const QString& inSearch)
{
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* dialog = new VXShortcutsDlg(&settings());
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!before.contains(window) && qobject_cast<VeskModalBackground*>(window))
            delete window;
    }
    dialog->setWindowFlags(Qt::Widget);
    dialog->findChild<VeskSearchEdit*>()->setText(inSearch);
    return dialog;
}

QWidget* opener()
{
    auto* button = new VeskButton("Open as a window");
    QObject::connect(button, &VeskButton::clicked, button, [button] {
        VXShortcutsDlg dialog(&settings(), button->window());
        dialog.exec();
    });
    return button;
}

/// Holding the develop shortcut of Exposure hands the slider to Up, Down and the wheel until the keys go up.
QWidget* takenOverSlider()
{
    auto* slider = new VeskHSliderEditWidget;
    slider->setLabelText("Exposure");
    slider->setMinimumWidth(260);
    auto* shortcut =
        new QShortcut(VXShortcutManager::instance()->keySequenceFromDefault(ShortcutKey::DevelopExposure), slider);
    // From now on it has whatever sequence the dialog gives Exposure.
    VXShortcutManager::instance()->registerShortcut(shortcut);
    QObject::connect(shortcut, &QShortcut::activated, slider, [slider, shortcut] {
        auto* filter = new VXShortcutSliderEventFilter(slider, shortcut, slider);
        filter->setEnabled(true);
    });
    return slider;
}

QWidget* createPage()
{
    prepareStyle();
    auto* sheet = new Sheet;
    sheet->addSection("Keyboard shortcuts");
    // At least as wide as the dialog opens on its own, whatever rows are in sight.
    const auto shown = [](const QString& inSearch) {
        return with(outlined(embeddedDialog(inSearch)), [](QWidget* ioFrame) { ioFrame->setMinimumWidth(420); });
    };
    sheet->addColumns({{"The current style", shown({})}, {"Searching for a modifier", shown("shift")}});
    sheet->addColumns({{"The rating commands, drawn from a fallback face", shown("★|label")}});
    sheet->addRow({}, {opener()});

    const QString keys =
        VXShortcutManager::instance()->keySequence(ShortcutKey::DevelopExposure).toString(QKeySequence::NativeText);
    sheet->addSection(QString("A slider taken over by a held shortcut: hold %1, then press Up or Down").arg(keys));
    sheet->addRow("Taken over", {takenOverSlider()});
    return sheet;
}

const Page kPage(Area::Dialogs, "Shortcuts", createPage);

} // namespace
