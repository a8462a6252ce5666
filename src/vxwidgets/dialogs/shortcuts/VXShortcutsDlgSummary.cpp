// The summary of the shortcuts dialog: every command with its shortcut, as an HTML table.

#include <vxwidgets/controls/windows/VeskMessageBox.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutItem.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutModel.h>
#include <vxwidgets/dialogs/shortcuts/VXShortcutsDlg.h>
#include <vxwidgets/theme/VeskFont.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxcore/shortcuts/VXMenuText.h>
#include <vxcore/shortcuts/VXShortcutManager.h>

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTextTable>

namespace {

// The weight is set after the font, because setFont() takes over every property of inFont, its
// weight included.
QTextCharFormat boldFormat(const QFont& inFont)
{
    QTextCharFormat format;
    format.setFont(inFont);
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextBlockFormat alignedFormat(Qt::Alignment inAlignment)
{
    QTextBlockFormat format;
    format.setAlignment(inAlignment);
    return format;
}

/// Texts that an HTML page should show through character references. Held as plain text in the document, they become
/// references when the export's escaped ampersands are turned back.
const QHash<QString, QString>& htmlReplacements()
{
    // Built on the first call and kept, so the keys are the menu texts as translated at that
    // moment.
    static const QHash<QString, QString> replacements{
        {VXMenuText::tr(VXMenuText::kRatingMenuStars1), QStringLiteral("&#x2605;")},
        {VXMenuText::tr(VXMenuText::kRatingMenuStars2), QStringLiteral("&#x2605;&#x2605;")},
        {VXMenuText::tr(VXMenuText::kRatingMenuStars3), QStringLiteral("&#x2605;&#x2605;&#x2605;")},
        {VXMenuText::tr(VXMenuText::kRatingMenuStars4), QStringLiteral("&#x2605;&#x2605;&#x2605;&#x2605;")},
        {VXMenuText::tr(VXMenuText::kRatingMenuStars5), QStringLiteral("&#x2605;&#x2605;&#x2605;&#x2605;&#x2605;")},
        {VXMenuText::tr(VXMenuText::kPhotoMenuRotate90DegreesCW),
         VXShortcutsDlg::tr("Rotate 90&deg; CW", "Rotate 90<degrees> CW for HTML")},
        {VXMenuText::tr(VXMenuText::kPhotoMenuRotate90DegreesCCW),
         VXShortcutsDlg::tr("Rotate 90&deg; CCW", "Rotate 90<degrees> CCW for HTML")},
    };
    return replacements;
}

} // namespace

QString VXShortcutsDlg::suggestedSummaryPath(const QString& inStyleName)
{
    // The name is the style's, which a user may have chosen: it must not lead out of the folder.
    QString fileName = inStyleName;
    fileName.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    // True for a name made of dots alone, such as ".." (2 of 2), and for an empty one (0 of 0),
    // neither of which names a file. "v1.2" has 1 dot in 4 characters and stays.
    if (fileName.count(QLatin1Char('.')) == fileName.size())
        fileName = tr("Keyboard Shortcuts");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QDir::separator() + fileName;
}

void VXShortcutsDlg::onSummarizeShortcuts()
{
    VXShortcutManager* manager = VXShortcutManager::instance();
    const QStringList filters{tr("HTML file (*.html)")};
    QString selectedFilter;
    const QString path = QFileDialog::getSaveFileName(this, tr("Summarize Shortcuts"),
                                                      suggestedSummaryPath(manager->currentPreset().name()),
                                                      filters.join(QStringLiteral(";;")), &selectedFilter);
    // The path is empty when the user cancels. A filter other than the first one offered also ends
    // here without a file.
    if (path.isEmpty() || filters.indexOf(selectedFilter) != 0)
        return;
    if (!writeSummary(path)) {
        VeskMessageBox box(windowTitle(),
                           tr("The summary could not be written to %1.").arg(QDir::toNativeSeparators(path)),
                           QMessageBox::Ok, this);
        // The message holds a path, and automatic detection could take characters in it for
        // markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

// False means that the file could not be opened, written or put in place; the caller tells the
// user.
bool VXShortcutsDlg::writeSummary(const QString& inPath)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextTableFormat tableFormat;
    tableFormat.setBorder(1.0);
    tableFormat.setHeaderRowCount(2);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(1.0);
    tableFormat.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QTextTable* table = cursor.insertTable(2, 2, tableFormat);
    table->mergeCells(0, 0, 1, 2);

    const QTextCharFormat headerFormat = boldFormat(VeskFont::largeFont());
    const auto fillCell = [&](int inRow, int inColumn, const QString& inText, bool inCentred) {
        QTextCursor cell = table->cellAt(inRow, inColumn).firstCursorPosition();
        if (inCentred)
            cell.setBlockFormat(alignedFormat(Qt::AlignHCenter));
        cell.insertText(inText, headerFormat);
    };
    fillCell(0, 0,
             tr("%1 Keyboard Shortcuts", "<Product Name> Keyboard Shortcuts")
                 .arg(VXShortcutManager::instance()->productName()),
             true);
    fillCell(1, 0, tr("Command"), false);
    fillCell(1, 1, tr("Shortcut"), true);

    // Every row, whatever the search hides or the tree has collapsed.
    for (int row = 0; row < mShortcutModel->rowCount(); ++row)
        generateTextTableFromTreeModel(0, mShortcutModel->index(row, 0), table);

    // The export escapes ampersands: a cell that holds "&#x2605;" comes out as "&amp;#x2605;", and
    // the replacement below makes it "&#x2605;" again, which a browser shows as a star.
    QString html = document.toHtml();
    // Must keep the same platform condition as the lookup in generateTextTableFromTreeModel(),
    // since only there are references put into the cells.
    if (VXQtSysInfo::isWinPlatform())
        html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));

    // QSaveFile writes to a temporary file and replaces inPath only in commit(), so a failure on
    // the way leaves an existing summary as it was.
    QSaveFile file(inPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream << html;
    // The stream buffers its text, so it is flushed before its status is read. After a bad status
    // commit() is not called.
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

// Appends a row for inIndex, then calls itself for the children, so each parent stands above its
// children. inIndex must come from VXShortcutModel itself: an index of the search filter has
// another internal pointer, which the cast below would misread.
void VXShortcutsDlg::generateTextTableFromTreeModel(int inLevel, const QModelIndex& inIndex, QTextTable* inTextTable)
{
    // Process-wide, as the shading was first meant: the first command after every group is grey.
    static bool sShaded = true;

    const QString indent(inLevel, QLatin1Char('\t'));
    inTextTable->appendRows(1);
    const int row = inTextTable->rows() - 1;

    const auto* node = static_cast<const VXShortcutItem*>(inIndex.internalPointer());
    // An item with one column is a group, and one with more is a command. The cap of 2 matches the
    // table, so an item with 3 columns still fills two cells.
    const int columns = std::min(2, node ? node->columnCount() : inIndex.model()->columnCount(inIndex.parent()));
    const bool group = columns == 1;

    QTextBlockFormat blockFormat;
    if (group) {
        blockFormat.setBackground(Qt::transparent);
        sShaded = true;
    } else {
        // Commands after a group run grey, clear, grey. The flag outlives each recursive call,
        // which carries the pattern from row to row.
        blockFormat.setBackground(sShaded ? QColor(Qt::lightGray) : QColor(Qt::transparent));
        sShaded = !sShaded;
    }
    const QTextCharFormat charFormat = group ? boldFormat(VeskFont::fontPlus()) : [] {
        QTextCharFormat format;
        format.setFont(VeskFont::mainFont());
        return format;
    }();

    for (int column = 0; column < columns; ++column) {
        QString value = inIndex.siblingAtColumn(column).data(Qt::DisplayRole).toString();
        if (VXQtSysInfo::isWinPlatform())
            value = htmlReplacements().value(value, value);
        // Only the first column shows the depth: a command at level 2 starts with two tabs. An
        // empty shortcut becomes a space so that its cell has content.
        const QString text = column == 0 ? indent + value : (value.isEmpty() ? QStringLiteral(" ") : value);

        QTextCursor cell = inTextTable->cellAt(row, column).firstCursorPosition();
        blockFormat.setAlignment(column == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
        cell.setBlockFormat(blockFormat);
        cell.insertText(text, charFormat);
    }

    for (int child = 0; child < inIndex.model()->rowCount(inIndex); ++child)
        generateTextTableFromTreeModel(inLevel + 1, inIndex.model()->index(child, 0, inIndex), inTextTable);
}
