/*
 * Lets the user edit a table of document size presets, one row for a name, a width, a height and a
 * unit. The caller sets the units, the defaults and the presets, runs the dialog and reads the
 * rows back; the table itself holds the data in between. A name sits in its cell as a plain item
 * or under a line editor, and mEditRow is the row whose name is in hand, or -1 for none. Filling a
 * cell or moving the current cell sends table signals back into the handlers here, so the order of
 * those calls and of changes to mEditRow matters.
 */
#include <vxwidgets/tools/crop/VeskCustomSizesDialog.h>

#include <vxwidgets/controls/views/StringItemDelegate.h>
#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/theme/Forms_p.h>

#include <vxcore/base/VXQtStringUtils.h>
#include <vxcore/platform/VXProduct.h>

#include <QCursor>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

#include <algorithm>

namespace {

// The order is that of the header labels and of kColumnWidths. ColumnCount must stay last, as it
// sizes both the array and the table.
enum TableColumn { NameColumn, WidthColumn, HeightColumn, UnitsColumn, ColumnCount };

// Handed to the delegate and to the line editors alike, so that a name meets one limit whichever
// way it is edited.
constexpr int kMaximumNameLength = 64;
constexpr int kColumnWidths[ColumnCount] = {170, 100, 100, 100};

/// Names become file names on some hosts, so they take none of the characters that a path reserves.
QValidator* newNameValidator(QObject* inParent)
{
    // The validator matches the whole text, so the pattern needs no anchors. The star lets an
    // empty name through while the user types; passesSaveCheck turns it down later.
    static const QRegularExpression sName(QStringLiteral(R"([^/?\\:*|<>"]*)"));
    return new QRegularExpressionValidator(sName, inParent);
}

/// The shortest text that reads back as the same number: 1920 as "1920", 8.5 as "8.5".
QString numberText(double inValue)
{
    return QStringLiteral("%1").arg(inValue, 0, 'g', QLocale::FloatingPointShortest);
}

// A units cell cannot be typed into; its text changes through the menu of
// onTableWidgetCellClicked.
QTableWidgetItem* unitsItem(const QString& inUnits)
{
    auto* item = new QTableWidgetItem(inUnits);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

/// The editor of a name cell that holds a plain item. It refuses what the row's own name editor refuses.
class NameItemDelegate : public StringItemDelegate
{
public:
    using StringItemDelegate::StringItemDelegate;

    QWidget* createEditor(QWidget* inParent, const QStyleOptionViewItem& inOption,
                          const QModelIndex& inIndex) const override
    {
        QWidget* editor = StringItemDelegate::createEditor(inParent, inOption, inIndex);
        // The validator takes the line edit as parent and dies with it. An editor of another kind
        // is passed on as it is.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(newNameValidator(line));
        return editor;
    }
};

} // namespace

// Plain pointers to the widgets: deleting the form deletes none of them. Being nested in the
// dialog, it finds the dialog's own tr for its texts.
struct VeskCustomSizesDialog::Form
{
    QTableWidget* tableWidget = nullptr;
    QWidget* buttonsWidget = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* duplicateButton = nullptr;
    QFrame* line = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* ioDialog)
    {
        using namespace Forms;
        setDefaultName(ioDialog, "VeskCustomSizesDialog");
        ioDialog->resize(495, 329);
        ioDialog->setMaximumSize(800, 800);
        // clang-format off
        Column{name("verticalLayout"), margins(9),
            make(tableWidget, "tableWidget", 0, int(ColumnCount)),
            make(buttonsWidget, "buttonsWidget").containing(
                Row{name("horizontalLayout"), margins(0),
                    make(addButton, "addButton", tr("Add")),
                    make(removeButton, "removeButton", tr("Remove")),
                    make(duplicateButton, "duplicateButton", tr("Duplicate")),
                    spacer(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum),
                }),
            make(line, "line"),
            make(buttonBox, "buttonBox"),
        }.attachTo(ioDialog);
        // clang-format on
        ioDialog->setWindowTitle(tr("Custom Document Size Presets"));

        tableWidget->setHorizontalHeaderLabels({tr("Name"), tr("Width"), tr("Height"), tr("Units")});
        tableWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
        tableWidget->setMinimumSize(400, 200);
        tableWidget->setAlternatingRowColors(true);
        tableWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
        tableWidget->setSelectionBehavior(QAbstractItemView::SelectItems);
        tableWidget->horizontalHeader()->setVisible(true);
        tableWidget->horizontalHeader()->setSortIndicatorShown(false);
        tableWidget->horizontalHeader()->setStretchLastSection(true);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, ioDialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, ioDialog, &QDialog::reject);
    }
};

VeskCustomSizesDialog::VeskCustomSizesDialog(QWidget* inParent, Qt::WindowFlags inFlags)
    : QDialog(inParent, inFlags | Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , mForm(std::make_unique<Form>())
{
    mForm->setupUi(this);
    // Freezes the size that setupUi gave, so the larger maximum set there leaves no room to
    // resize.
    setFixedSize(size());
    // Both buttons need a row to work on. onTableWidgetCellChanged enables them as soon as a cell
    // is filled, and onRemoveButtonClicked disables them with the last row gone.
    mForm->duplicateButton->setEnabled(false);
    mForm->removeButton->setEnabled(false);

    QTableWidget* table = mForm->tableWidget;
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setHighlightSections(false);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    if (table->columnCount() == ColumnCount) {
        for (int column = 0; column < ColumnCount; ++column)
            table->setColumnWidth(column, kColumnWidths[column]);
        // A stretched last column never gets narrower than the width it was last given, and beside the row numbers
        // the four widths are a few pixels wider than the table, which would scroll sideways for them. Given the
        // least width, the column takes whatever the others leave.
        table->setColumnWidth(UnitsColumn, table->horizontalHeader()->minimumSectionSize());
    }
    // A table does not take ownership of a column delegate, so the dialog keeps it alive in a
    // member.
    mNameDelegate = std::make_unique<NameItemDelegate>(kMaximumNameLength);
    table->setItemDelegateForColumn(NameColumn, mNameDelegate.get());

    using Dialog = VeskCustomSizesDialog;
    connect(mForm->addButton, &QAbstractButton::clicked, this, &Dialog::onAddButtonClicked);
    connect(mForm->removeButton, &QAbstractButton::clicked, this, &Dialog::onRemoveButtonClicked);
    connect(mForm->duplicateButton, &QAbstractButton::clicked, this, &Dialog::onDuplicateButtonClicked);
    connect(table, &QTableWidget::cellClicked, this, &Dialog::onTableWidgetCellClicked);
    // Connected before the table has rows, so filling it from code also runs this handler, which
    // selects the new row and enables the buttons.
    connect(table, &QTableWidget::cellChanged, this, &Dialog::onTableWidgetCellChanged);
    connect(table, &QTableWidget::currentCellChanged, this, &Dialog::onTableWidgetCurrentCellChanged);
}

VeskCustomSizesDialog::~VeskCustomSizesDialog()
{
    // The table must let go of the delegate before it dies with the dialog's members.
    mForm->tableWidget->setItemDelegateForColumn(NameColumn, nullptr);
}

// Read when the units menu opens: a new list shows at the next click, and cells already filled
// keep their text.
void VeskCustomSizesDialog::setUnitsList(const std::vector<QString>& inUnits)
{
    if (&inUnits != &mUnitsList)
        mUnitsList = inUnits;
}

// Used by Add for the rows it makes from then on; rows already in the table stay as they are.
void VeskCustomSizesDialog::setDefaultWidthHeightUnits(float inWidth, float inHeight, const QString& inUnits)
{
    mDefaultWidth = inWidth;
    mDefaultHeight = inHeight;
    mDefaultUnits = inUnits;
}

// Appends to the rows already there. Rows are built up to the shortest list, so lists of 5, 5, 4
// and 5 entries give at most four.
void VeskCustomSizesDialog::populatePresetList(const std::vector<QString>& inNames, const std::vector<double>& inWidths,
                                               const std::vector<double>& inHeights,
                                               const std::vector<QString>& inUnits)
{
    QTableWidget* table = mForm->tableWidget;
    mNameSet.clear();
    const std::size_t count = std::min({inNames.size(), inWidths.size(), inHeights.size(), inUnits.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // Freeform gets no row, so it is also absent from what getcustomSizesValues returns.
        if (inNames[i] == tr("Freeform"))
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, NameColumn, new QTableWidgetItem(inNames[i]));
        // The null editor leaves in place the name item set just above.
        fillRow(row, nullptr, numberText(inWidths[i]), numberText(inHeights[i]), inUnits[i]);
        mNameSet.insert(inNames[i]);
    }
    // Filling has made the last row current, and this puts its name in hand: three distinct names
    // in an empty table give row 2. It comes after the loop, so that the moves from row to row run
    // no name check.
    if (!mNameSet.isEmpty())
        mEditRow = int(mNameSet.size()) - 1;
}

// Appends to the four lists without clearing them, one entry in each per row, so equal indexes
// belong together.
void VeskCustomSizesDialog::getcustomSizesValues(std::vector<QString>& outNames, std::vector<double>& outWidths,
                                                 std::vector<double>& outHeights, std::vector<QString>& outUnits)
{
    const QTableWidget* table = mForm->tableWidget;
    const auto text = [table](int inRow, int inColumn) {
        const QTableWidgetItem* item = table->item(inRow, inColumn);
        return item ? item->text() : QString();
    };
    for (int row = 0; row < table->rowCount(); ++row) {
        outNames.push_back(getPresetName(row));
        // Read as doubles: a float would turn an untouched 8.3 into 8.300000190734863.
        outWidths.push_back(text(row, WidthColumn).toDouble());
        outHeights.push_back(text(row, HeightColumn).toDouble());
        outUnits.push_back(text(row, UnitsColumn));
    }
}

// Ok is connected to QDialog::accept, which is virtual, so the click lands here. If the check
// fails, it has already told the user why, and the dialog stays open.
void VeskCustomSizesDialog::accept()
{
    if (passesSaveCheck())
        QDialog::accept();
}

QString VeskCustomSizesDialog::getPresetName(int inRow) const
{
    // The editor comes first: an item beneath it still holds the name from before the edit.
    const QTableWidget* table = mForm->tableWidget;
    if (const auto* editor = qobject_cast<const QLineEdit*>(table->cellWidget(inRow, NameColumn)))
        return editor->text();
    if (const QTableWidgetItem* item = table->item(inRow, NameColumn))
        return item->text();
    return QString();
}

// Gathers the names of the other rows, so that a row is not compared with itself. Rows count from
// 0, so -1 leaves none out.
void VeskCustomSizesDialog::rebuildNameSet(int inExceptRow)
{
    mNameSet.clear();
    for (int row = 0; row < mForm->tableWidget->rowCount(); ++row) {
        if (row != inExceptRow)
            mNameSet.insert(getPresetName(row));
    }
}

// Returns a new editor without a parent, which the caller must give to the table, or null for an
// empty name. A copy gets the suffix once, then again until the name is free: copying "Web" beside
// "Web copy" gives "Web copy copy". ioName receives the changed name.
QLineEdit* VeskCustomSizesDialog::getNameLineEditWidget(QString& ioName, bool inMakeUnique, bool inCopy)
{
    if (ioName.isEmpty())
        return nullptr;
    if (inCopy)
        ioName += tr(" copy");
    if (inMakeUnique || inCopy) {
        rebuildNameSet(-1);
        while (mNameSet.contains(ioName))
            ioName += tr(" copy");
    }
    auto* editor = new QLineEdit(ioName);
    editor->setFrame(false);
    editor->setMaxLength(kMaximumNameLength);
    editor->setValidator(newNameValidator(editor));
    return editor;
}

// Turns the name cell of a row into a line editor or back into a plain item, keeping the name. A
// cell already in the wanted form stays as it is when it has no item to edit or no editor to
// replace.
void VeskCustomSizesDialog::setPresetNameCell(int inRow, bool inEditor)
{
    // checkForDuplicatePresetName passes mEditRow as it stands, which is -1 when no name is in
    // hand.
    if (inRow < 0)
        return;
    QTableWidget* table = mForm->tableWidget;
    // Swapping an editor for an item of the same name is no change of the user's; reported as one, it would select
    // the swapped row again, and pull the user back from the cell just clicked.
    const QSignalBlocker blocker(table);
    if (inEditor) {
        if (const QTableWidgetItem* item = table->item(inRow, NameColumn)) {
            QString name = item->text();
            table->removeCellWidget(inRow, NameColumn);
            if (QLineEdit* editor = getNameLineEditWidget(name, false, false))
                table->setCellWidget(inRow, NameColumn, editor);
        }
    } else if (const auto* editor = qobject_cast<QLineEdit*>(table->cellWidget(inRow, NameColumn))) {
        // The text must be taken first, because removing the cell widget also disposes of the
        // editor.
        const QString name = editor->text();
        table->removeCellWidget(inRow, NameColumn);
        table->setItem(inRow, NameColumn, new QTableWidgetItem(name));
    }
}

// Returns true, after a message, when another row has the same name; the edit then goes on. A
// unique name ends it: the editor in mEditRow becomes an item and mEditRow goes to -1. An empty
// name that no other row shares passes too, but leaves editor and mEditRow alone. For inRow, -1
// means the current row.
bool VeskCustomSizesDialog::checkForDuplicatePresetName(int inRow)
{
    const int row = inRow == -1 ? mForm->tableWidget->currentRow() : inRow;
    rebuildNameSet(row);
    const QString name = getPresetName(row);
    if (mNameSet.contains(name)) {
        const QString title =
            VXQtStringUtils::createQStringFromCFStringRef(VXProductGetName(VXProductGetProduct(kVXProductCorvane, 0)));
        VeskMessageBox box(
            title,
            QStringLiteral("The preset name \"%1\" is a duplicate.  Please create unique preset name.").arg(name),
            QMessageBox::Ok, this, false);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return true;
    }
    if (!name.isEmpty()) {
        mNameSet.insert(name);
        setPresetNameCell(mEditRow, false);
        mEditRow = -1;
    }
    return false;
}

bool VeskCustomSizesDialog::passesSaveCheck()
{
    const QTableWidget* table = mForm->tableWidget;
    const auto empty = [table](int inRow, int inColumn) {
        const QTableWidgetItem* item = table->item(inRow, inColumn);
        return !item || item->text().isEmpty();
    };
    // Empty cells are looked for in the whole table first, so the search for duplicates below
    // deals with filled names.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (getPresetName(row).isEmpty() || empty(row, WidthColumn) || empty(row, HeightColumn)
            || empty(row, UnitsColumn)) {
            VeskMessageBox::warning(this, tr("Missing Values"),
                                    tr("One or more values must be entered before exiting."),
                                    QMessageBox::StandardButtons(QMessageBox::Ok), QMessageBox::NoButton);
            return false;
        }
    }
    // Finds the later row of a pair: with A, B, A it stops at row 2, and
    // checkForDuplicatePresetName, comparing that row with all others, shows the message. The
    // comparison is exact, so "Web" and "web" may both stay.
    QSet<QString> seen;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = getPresetName(row);
        if (seen.contains(name)) {
            if (checkForDuplicatePresetName(row))
                return false;
        } else {
            seen.insert(name);
        }
    }
    return true;
}

// Asks about the current row. A pass is more than a test, as the check may end the edit and reset
// mEditRow.
bool VeskCustomSizesDialog::mayLeaveEditedName()
{
    return mEditRow == -1 || !checkForDuplicatePresetName(-1);
}

// Each item set here reports a changed cell, which selects the row if it is not current. Without
// an editor the name cell is left untouched.
void VeskCustomSizesDialog::fillRow(int inRow, QLineEdit* inNameEditor, const QString& inWidth, const QString& inHeight,
                                    const QString& inUnits)
{
    QTableWidget* table = mForm->tableWidget;
    if (inNameEditor)
        table->setCellWidget(inRow, NameColumn, inNameEditor);
    table->setItem(inRow, WidthColumn, new QTableWidgetItem(inWidth));
    table->setItem(inRow, HeightColumn, new QTableWidgetItem(inHeight));
    table->setItem(inRow, UnitsColumn, unitsItem(inUnits));
}

void VeskCustomSizesDialog::onAddButtonClicked()
{
    if (!mayLeaveEditedName())
        return;
    // An empty name passes the check with mEditRow still set. It is cleared here because fillRow
    // moves the current cell, and the handler of that move must not check or swap names while the
    // row is half filled.
    mEditRow = -1;
    QTableWidget* table = mForm->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    QString name = tr("untitled");
    // The first new row is "untitled"; a second one beside it becomes "untitled copy".
    fillRow(row, getNameLineEditWidget(name, true, false), numberText(double(mDefaultWidth)),
            numberText(double(mDefaultHeight)), mDefaultUnits);
    mEditRow = row;
}

void VeskCustomSizesDialog::onDuplicateButtonClicked()
{
    if (!mayLeaveEditedName())
        return;
    QTableWidget* table = mForm->tableWidget;
    const int current = table->currentRow();
    if (current < 0)
        return;
    const auto text = [table, current](int inColumn) {
        const QTableWidgetItem* item = table->item(current, inColumn);
        return item ? item->text() : QString();
    };
    // The copy goes right below its source: row 1 named "Web" gives row 2 named "Web copy". A
    // source without a name gives a row without one, which the user must fill before Ok.
    QString name = getPresetName(current);
    const QString width = text(WidthColumn);
    const QString height = text(HeightColumn);
    const QString units = text(UnitsColumn);
    const int row = current + 1;
    table->insertRow(row);
    fillRow(row, getNameLineEditWidget(name, true, true), width, height, units);
    mEditRow = row;
}

void VeskCustomSizesDialog::onRemoveButtonClicked()
{
    // Cleared before the removal, which moves the current cell; otherwise the handler could check
    // the name of a row that is being deleted.
    mEditRow = -1;
    QTableWidget* table = mForm->tableWidget;
    table->removeRow(table->currentRow());
    if (table->rowCount() == 0) {
        mForm->removeButton->setEnabled(false);
        mForm->duplicateButton->setEnabled(false);
    }
    // Marks the row that is current after the removal. In an emptied table there is none, and
    // currentRow gives -1.
    if (table->currentRow() >= 0)
        table->selectRow(table->currentRow());
}

void VeskCustomSizesDialog::onTableWidgetCellClicked(int row, int column)
{
    QTableWidgetItem* item = mForm->tableWidget->item(row, column);
    if (column != UnitsColumn || !item)
        return;
    QMenu menu(this);
    for (const QString& units : mUnitsList) {
        if (!units.isEmpty())
            menu.addAction(tr(units.toUtf8().constData()));
    }
    // A menu closed without a choice returns null, and the cell keeps its unit.
    if (const QAction* chosen = menu.exec(QCursor::pos()))
        item->setText(chosen->text());
}

// Runs for changes by the user and by code alike. A filled cell proves that there is a row, so
// Remove and Duplicate can be enabled here.
void VeskCustomSizesDialog::onTableWidgetCellChanged(int row, int column)
{
    Q_UNUSED(column)
    QTableWidget* table = mForm->tableWidget;
    if (table->currentRow() != row)
        table->selectRow(row);
    mForm->duplicateButton->setEnabled(true);
    mForm->removeButton->setEnabled(true);
}

// Ends the edit of the name being left and opens the next one. From the name in row 0 to the name
// in row 2, row 0 is checked and becomes an item, mEditRow becomes 2, and row 2 gets an editor. A
// duplicate in row 0 takes the user back there instead.
void VeskCustomSizesDialog::onTableWidgetCurrentCellChanged(int curRow, int curCol, int prevRow, int prevCol)
{
    QTableWidget* table = mForm->tableWidget;
    if (prevCol == NameColumn && mEditRow != -1) {
        if (checkForDuplicatePresetName(prevRow)) {
            // Hold the user on the duplicate name.
            for (const QTableWidgetSelectionRange& range : table->selectedRanges())
                table->setRangeSelected(range, false);
            // setCurrentCell calls this handler again. With -1 both of its tests fail and the
            // inner call changes nothing; the row is put in hand again afterwards.
            mEditRow = -1;
            table->setCurrentCell(prevRow, NameColumn, QItemSelectionModel::Select);
            mEditRow = prevRow;
            return;
        }
        // The check swaps the editor of mEditRow and does so just for a name that is not empty.
        // This call covers an empty name, whose editor is still in the cell.
        setPresetNameCell(prevRow, false);
        mEditRow = curRow;
    }
    // With no name in hand the cell keeps its plain item, which the column's delegate edits.
    if (curCol != NameColumn || mEditRow == -1)
        return;
    setPresetNameCell(mEditRow, true);
    mEditRow = curRow;
}

#include "moc_VeskCustomSizesDialog.cpp"
