#include "StockStyle.h"
#include "Targets.h"

#include <support/ThemedSuite.h>

#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/dialogs/IVXDialogSettings.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutsDlg.h>

#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

constexpr int kCommands = 1000;
constexpr int kGroups = 5;
/// Two keystrokes of one search, typed by turns.
const QString kSearches[] = {QStringLiteral("command 01"), QStringLiteral("command 012")};

using Group = VXShortcutManager::Group;

struct NoSettings : IVXDialogSettings
{
    void restoreDialogSettings(QDialog*) override {}
    void saveDialogSettings(QDialog*) override {}
};

/// A thousand commands of a host, spread over the five sections, half of them with a shortcut.
QList<VXShortcutManager::Command> thousandCommands()
{
    constexpr Group kSections[kGroups] = {Group::Modules, Group::Browse, Group::DevelopSliders, Group::Tools,
                                          Group::ToolOptions};
    QList<VXShortcutManager::Command> commands;
    for (int index = 0; index < kCommands; ++index) {
        const QKeySequence sequence =
            index % 2 == 0 ? QKeySequence(int(Qt::CTRL | Qt::ALT) | (Qt::Key_A + index % 26), Qt::Key_0 + index % 10)
                           : QKeySequence();
        commands.append({kSections[index % kGroups], VX9::ShortcutKey(int(VX9::ShortcutKey::FirstHostCommand) + index),
                         QStringLiteral("Command %1").arg(index, 4, 10, QLatin1Char('0')), sequence});
    }
    return commands;
}

/// Gives the manager the thousand commands for the length of a benchmark.
class ThousandCommands
{
public:
    ThousandCommands()
    {
        Test::applyTheme();
        VXShortcutManager::instance()->setCommands(thousandCommands());
        VXShortcutManager::instance()->setShorcutExpandAll(true);
    }
    ~ThousandCommands() { VXShortcutManager::instance()->setCommands(VXShortcutManager::builtInCommands()); }
};

/// The same rows as the dialog's tree, in the model of a stock view.
QStandardItemModel* standardModel()
{
    auto* model = new QStandardItemModel(0, 3);
    model->setHorizontalHeaderLabels({QStringLiteral("Command"), QStringLiteral("Shortcut"), QString()});
    QStandardItem* groups[kGroups];
    for (auto& group : groups) {
        group = new QStandardItem(QStringLiteral("Section"));
        model->appendRow(group);
    }
    for (const auto& command : thousandCommands()) {
        groups[int(command.group)]->appendRow({new QStandardItem(command.text),
                                               new QStandardItem(command.defaultSequence.toString()),
                                               new QStandardItem()});
    }
    return model;
}

void openShortcutsDialog(benchmark::State& ioState)
{
    const ThousandCommands commands;
    NoSettings settings;
    for (auto _ : ioState) {
        VXShortcutsDlg dialog(&settings);
        dialog.show();
        dialog.repaint();
        QCoreApplication::processEvents();
    }
}

/// The dialog's window in stock widgets: a menu button and a push button above a search field with its icon, and the
/// tree of the same rows.
void openTreeWidget(benchmark::State& ioState)
{
    Test::applyTheme();
    const QList<VXShortcutManager::Command> commands = thousandCommands();
    const QIcon searchIcon = QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView);
    for (auto _ : ioState) {
        QDialog dialog;
        dialog.resize(350, 500);
        auto* styles = new QToolButton;
        styles->setText(QStringLiteral("Standard"));
        styles->setPopupMode(QToolButton::InstantPopup);
        styles->setMenu(new QMenu(styles));
        auto* search = new QLineEdit;
        search->addAction(searchIcon, QLineEdit::LeadingPosition);
        search->setClearButtonEnabled(true);
        auto* tree = new QTreeWidget;
        // As in the dialog's tree, which thereby measures one row rather than each.
        tree->setUniformRowHeights(true);
        tree->setColumnCount(3);
        tree->setHeaderLabels({QStringLiteral("Command"), QStringLiteral("Shortcut"), QString()});
        QTreeWidgetItem* groups[kGroups];
        for (auto& group : groups)
            group = new QTreeWidgetItem(tree, {QStringLiteral("Section")});
        for (const auto& command : commands)
            new QTreeWidgetItem(groups[int(command.group)], {command.text, command.defaultSequence.toString()});
        tree->expandAll();

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(styles, 100);
        buttons->addWidget(new QPushButton(QStringLiteral("Summarize")));
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(buttons);
        layout->addWidget(search);
        layout->addWidget(tree, 100);
        Bench::wearStockStyle(dialog);
        dialog.show();
        dialog.repaint();
        QCoreApplication::processEvents();
    }
}

void searchShortcutsDialog(benchmark::State& ioState)
{
    const ThousandCommands commands;
    NoSettings settings;
    VXShortcutsDlg dialog(&settings);
    dialog.show();
    QCoreApplication::processEvents();
    auto* search = dialog.findChild<VeskSearchEdit*>();
    auto* tree = dialog.findChild<QTreeView*>();
    int keystroke = 0;
    // What a keystroke leaves to repaint: the field and the tree.
    for (auto _ : ioState) {
        search->setText(kSearches[keystroke++ % 2]);
        search->repaint();
        tree->repaint();
    }
}

void searchProxyModel(benchmark::State& ioState)
{
    Test::applyTheme();
    const std::unique_ptr<QStandardItemModel> model(standardModel());
    QSortFilterProxyModel proxy;
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The dialog finds a command by its name or by its shortcut.
    proxy.setFilterKeyColumn(-1);
    proxy.setSourceModel(model.get());
    QWidget window;
    auto* search = new QLineEdit(&window);
    auto* view = new QTreeView(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(search);
    layout->addWidget(view);
    window.resize(350, 530);
    // As in the dialog's tree.
    view->setUniformRowHeights(true);
    view->setModel(&proxy);
    Bench::wearStockStyle(window);
    QObject::connect(search, &QLineEdit::textChanged, &proxy, [&](const QString& inText) {
        proxy.setFilterRegularExpression(QRegularExpression(inText, QRegularExpression::CaseInsensitiveOption));
        view->expandAll();
    });
    window.show();
    QCoreApplication::processEvents();
    int keystroke = 0;
    // The same keystroke as the dialog's: the field takes the text, and the field and the tree are repainted.
    for (auto _ : ioState) {
        search->setText(kSearches[keystroke++ % 2]);
        search->repaint();
        view->repaint();
    }
}

BENCHMARK(openShortcutsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(openTreeWidget)->Unit(benchmark::kMillisecond);
BENCHMARK(searchShortcutsDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(searchProxyModel)->Unit(benchmark::kMillisecond);

const Bench::Target kTargets[] = {
    {"Opening the shortcuts dialog over 1,000 commands, against a stock dialog with a QTreeWidget of the same rows, in "
     "Qt's own style",
     "openShortcutsDialog", "openTreeWidget", 2},
    {"A keystroke of the shortcuts dialog's search over 1,000 commands, against QSortFilterProxyModel in a stock tree "
     "in Qt's own style",
     "searchShortcutsDialog", "searchProxyModel", 2},
};

} // namespace
