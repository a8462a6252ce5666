/*
 * Builds the gallery page that shows combo boxes, segment rows, colour buttons, label buttons and
 * disclosure headings in various states. Small factory functions configure one widget per call,
 * and createPage lays their results out on a Sheet, wrapping some in disabled, checked, sized or
 * with. A widget has a single parent, so a state shown beside another needs its own factory call.
 * The unnamed namespace lets other pages use the names createPage and kPage too.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/buttons/VeskColorPickerButton.h>
#include <vxwidgets/controls/buttons/VeskLabelButton.h>
#include <vxwidgets/controls/choices/VeskAdvancedWidget.h>
#include <vxwidgets/controls/choices/VeskBinarySegmentedWidget.h>
#include <vxwidgets/controls/choices/VeskFontComboBox.h>
#include <vxwidgets/controls/choices/VeskLabeledPopupMenuButton.h>
#include <vxwidgets/controls/choices/VeskModelComboWidget.h>
#include <vxwidgets/controls/choices/VeskModelMenu.h>
#include <vxwidgets/controls/choices/VeskSegmentedWidget.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QPainter>
#include <QStandardItemModel>

namespace {

using namespace Gallery;

template <typename Combo>
Combo* withBlendModes(Combo* ioCombo)
{
    ioCombo->addItems({"Normal", "Darken", "Multiply", "Lighten", "Screen"});
    // Order matters here: in a QComboBox a separator takes up an index of its own. The rows become
    // Normal 0, separator 1, Darken 2, Multiply 3, Lighten 4, Screen 5, so index 4 in the next
    // call is Lighten; without the separator it would be Screen.
    ioCombo->insertSeparator(1);
    ioCombo->setItemEnabled(4, false);
    return ioCombo;
}

VeskComboBox* combo(VeskComboBox::BackgroundStyle inStyle = VeskComboBox::BackgroundStyleStandard)
{
    return with(withBlendModes(new VeskComboBox), [=](auto* inCombo) { inCombo->setBackgroundStyle(inStyle); });
}

QWidget* placeholderCombo()
{
    VeskComboBox* box = combo();
    box->setPlaceholderText("Choose a mode");
    // Filling an empty QComboBox selects its first item, and the placeholder shows just while the
    // index is -1, so the selection has to be cleared after the items are in.
    box->setCurrentIndex(-1);
    return box;
}

QWidget* labelCombo()
{
    auto* box = new VeskComboBox;
    for (const auto& [name, color] : {std::pair{"Green", 0x4caf6e}, {"Blue", 0x4a8fe0}, {"Purple", 0x9a6ad6}}) {
        QPixmap swatch(32, 32);
        // A new QPixmap holds undefined pixels, so it is cleared first. The square then covers x 2
        // to 21 and y 6 to 25 of the 32 pixels, and the rest stays transparent.
        swatch.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so the pixmap is no longer
        // being painted on when addItem takes it. QColor ignores the alpha bits of a plain QRgb,
        // which is why 0x4caf6e comes out opaque.
        QPainter(&swatch).fillRect(2, 6, 20, 20, QRgb(color));
        box->addItem(swatch, name);
    }
    return box;
}

VeskFontComboBox* fontCombo()
{
    return with(new VeskFontComboBox, [](auto* inCombo) { inCombo->setCurrentFont(VeskFont::mainFont()); });
}

VeskLabeledComboWidget* labeledCombo()
{
    return with(withBlendModes(new VeskLabeledComboWidget), [](auto* inCombo) { inCombo->setLabelText("Mode"); });
}

QWidget* modelCombo()
{
    auto* models = new VeskModelComboWidget;
    models->setProblemName(QString("denoise"));
    models->setVersionDivisions(10);
    models->addExternalModel("Fine detail", 12);
    models->addExternalModel("Standard", 7);
    models->addExternalModel("Fast", 3);
    return models;
}

VeskLabeledPopupMenuButton* albumButton()
{
    auto* albums = new QStandardItemModel;
    auto* trips = new QStandardItem("Trips");
    trips->appendRows({new QStandardItem("Lisbon"), new QStandardItem("Iceland")});
    albums->appendColumn({trips, new QStandardItem("Portraits"), new QStandardItem("Black & white")});

    auto* button = new VeskLabeledPopupMenuButton;
    button->setLabelText("Album");
    button->setText("Portraits");
    auto* menu = new VeskModelMenu(button);
    VXWidgetsInitStyledMenu(*menu);
    menu->setModel(albums, true);
    button->setMenu(menu);
    // qOverload picks the signal that carries a model index. The entry's own display text goes on
    // the button, so choosing Lisbon under Trips shows "Lisbon" without its parent.
    QObject::connect(menu, qOverload<const QModelIndex&>(&VeskModelMenu::activated), button,
                     [button](const QModelIndex& inAlbum) { button->setText(inAlbum.data().toString()); });
    return button;
}

VeskSegmentedWidget* segments(const QStringList& inTexts, int inCurrent)
{
    auto* row = new VeskSegmentedWidget;
    for (const QString& text : inTexts)
        row->addItem(text);
    // Set after the items exist, since the index refers to them: with Fit, Fill, 100%, 200% and
    // index 1, Fill is current.
    row->setCurrentIndex(inCurrent);
    return row;
}

VeskBinarySegmentedWidget* brushSwitch(int inChoice)
{
    auto* row = new VeskBinarySegmentedWidget;
    row->addChoice("Paint", "Adds to the mask");
    row->addChoice("Erase", "Takes away from the mask");
    row->setChoiceAndBlockSignals(inChoice);
    return row;
}

VeskAdvancedWidget* advanced(bool inExpanded)
{
    auto* heading = sized(new VeskAdvancedWidget, 200);
    heading->setText("Advanced");
    heading->setResetButtonAutoHideEnabled(true);
    heading->setExpanded(inExpanded);
    return heading;
}

VeskColorButton* swatch(QRgb inColor)
{
    return with(sized(new VeskColorButton, 20, 20), [=](auto* inButton) { inButton->setCheckedColor(inColor); });
}

VeskColorPickerButton* picker(QRgb inColor)
{
    return with(sized(new VeskColorPickerButton, 30, 20), [=](auto* inButton) { inButton->setColor(inColor); });
}

VeskLabelButton* labelButton(const QString& inText)
{
    return with(new VeskLabelButton, [&](auto* inButton) { inButton->setText(inText); });
}

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Combo boxes");
    sheet->addColumns({{"Standard", combo()},
                       {"Transparent", combo(VeskComboBox::BackgroundTransparent)},
                       {"No face", combo(VeskComboBox::BackgroundStyleNone)},
                       {"Disabled", disabled(combo())},
                       {"Placeholder", placeholderCombo()},
                       {"Icons", labelCombo()},
                       {"Editable", with(combo(), [](auto* inCombo) { inCombo->setEditable(true); })}});
    sheet->addRow("Fonts", {fontCombo(), disabled(fontCombo())});
    sheet->addRow("Captioned", {labeledCombo(), disabled(labeledCombo()), modelCombo()});
    sheet->addRow("Model menu", {albumButton(), disabled(albumButton())});

    sheet->addSection("Segments");
    sheet->addRow("Any number", {segments({"Fit", "Fill", "100%", "200%"}, 1), segments({"Auto"}, 0),
                                 disabled(segments({"Low", "Medium", "High"}, 0))});
    sheet->addRow("Two", {brushSwitch(0), brushSwitch(-1),
                          with(brushSwitch(0), [](auto* inRow) { inRow->enableChoice(1, false); })});

    sheet->addSection("Colours and headings");
    sheet->addRow("Swatches", {swatch(0xd9534f), checked(swatch(0xe8b33d)), swatch(0x4caf6e), swatch(0x4a8fe0),
                               disabled(swatch(0x9a6ad6))});
    sheet->addRow("Pickers", {picker(0x4a8fe0), sized(new VeskColorPickerButton, 30, 20), disabled(picker(0x4a8fe0))});
    sheet->addRow("Label buttons",
                  {labelButton("Pictures"), checked(labelButton("Iceland")), disabled(labelButton("Offline"))});
    sheet->addRow("Disclosure", {advanced(true), advanced(false), disabled(advanced(true))});
    return sheet;
}

// Page gets the factory, not a finished widget: this object is set up during static
// initialisation, when no QApplication exists yet for a QWidget to rely on.
const Page kPage(Area::Controls, "Choices", createPage);

} // namespace
