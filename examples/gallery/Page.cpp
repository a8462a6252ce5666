/*
 * Collects the gallery's pages as they are constructed and builds the form-like sheets that pages
 * are made of. Each Page adds itself to one shared list, and Page::all() hands out a sorted copy.
 * A Sheet puts everything into one form layout and also records captioned rows and columns per
 * section. The first captioned row moves earlier columns into the column of the fields, and
 * misalignedSections() later compares the laid-out positions. The free functions at the end wrap
 * widgets and dialogs for display on a page.
 */
#include "Page.h"

#include <vxwidgets/controls/buttons/VeskButton.h>

#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <limits>

namespace Gallery {

namespace {

constexpr int kMargin = 24;
constexpr int kSpacing = 10;

// The list is a local static so that it exists at the first call, even when a page defined as a
// global in another source file is constructed before this file's own globals.
std::vector<const Page*>& registry()
{
    static std::vector<const Page*> sPages;
    return sPages;
}

} // namespace

Page::Page(Area inArea, const char* inTitle, Factory inCreate)
    : area(inArea)
    , title(inTitle)
    , create(inCreate)
{
    // The list keeps this address, so a page has to stay where it was constructed for as long as
    // the list is used.
    registry().push_back(this);
}

std::vector<const Page*> Page::all()
{
    std::vector<const Page*> pages = registry();
    // Pages register in no dependable order across source files, hence the sort. The string_view
    // makes titles compare by their text, not by their pointers.
    std::ranges::sort(pages, {},
                      [](const Page* inPage) { return std::pair(inPage->area, std::string_view(inPage->title)); });
    return pages;
}

Sheet::Sheet()
    : mForm(new QFormLayout(this))
{
    mForm->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    mForm->setHorizontalSpacing(kMargin);
    mForm->setVerticalSpacing(kSpacing);
}

void Sheet::addSection(const QString& inHeading)
{
    auto* heading = new QLabel(QStringLiteral("<big><b>%1</b></big>").arg(inHeading.toHtmlEscaped()));
    // Only a heading with something above it gets the extra gap of 20 pixels.
    heading->setContentsMargins(0, mForm->rowCount() > 0 ? kSpacing * 2 : 0, 0, 0);
    mForm->addRow(heading);
    mSections.append({inHeading, {}, {}});
}

void Sheet::addRow(const QString& inCaption, const QList<QWidget*>& inWidgets)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kSpacing);
    for (QWidget* widget : inWidgets)
        row->addWidget(widget, 0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the widgets keep their size and stay at the left.
    row->addStretch(1);
    mForm->addRow(inCaption, row);
    // A row without a caption goes with the columns above it, wherever they stand.
    if (!inCaption.isEmpty()) {
        // Has to be read before the append below, after which the answer would always be true.
        // Columns are thus realigned just once, at the sheet's first captioned row.
        const bool first = !hasCaptionedRows();
        mSections.last().rows.append(row);
        if (first)
            alignColumnsWithFields();
    }
}

/// Moves the columns put across the page while the sheet had no captioned rows into the column of the fields.
void Sheet::alignColumnsWithFields()
{
    for (const Section& section : std::as_const(mSections)) {
        for (QGridLayout* grid : section.columns) {
            int row = -1;
            QFormLayout::ItemRole role = QFormLayout::SpanningRole;
            mForm->getLayoutPosition(grid, &row, &role);
            if (row < 0 || role != QFormLayout::SpanningRole)
                continue;
            mForm->takeRow(row);
            // The form adopts only a layout without a parent, so the grid is released before it
            // goes back in at the same row.
            grid->setParent(nullptr);
            mForm->insertRow(row, QString(), grid);
        }
    }
}

bool Sheet::hasCaptionedRows() const
{
    return std::ranges::any_of(mSections, [](const Section& inSection) { return !inSection.rows.isEmpty(); });
}

QStringList Sheet::misalignedSections() const
{
    // Gives the largest int for a layout that shows no widget, so that such a row never wins the
    // minimum below.
    const auto leftmost = [](QLayout* inLayout) {
        int left = std::numeric_limits<int>::max();
        for (int index = 0; index < inLayout->count(); ++index) {
            if (const QWidget* widget = inLayout->itemAt(index)->widget(); widget && !widget->isHidden())
                left = std::min(left, widget->geometry().left());
        }
        return left;
    };
    // The fields of every captioned row start at one x, the column of fields, which all columns share.
    int fields = std::numeric_limits<int>::max();
    for (const Section& section : mSections) {
        for (QLayout* row : section.rows)
            fields = std::min(fields, leftmost(row));
    }
    QStringList misaligned;
    if (fields == std::numeric_limits<int>::max())
        return misaligned;
    for (const Section& section : mSections) {
        const bool apart =
            std::ranges::any_of(section.columns, [&](QGridLayout* inGrid) { return leftmost(inGrid) != fields; });
        if (apart)
            misaligned << section.heading;
    }
    return misaligned;
}

void Sheet::addColumns(const QList<std::pair<QString, QWidget*>>& inWidgets)
{
    auto* grid = new QGridLayout;
    for (int column = 0; const auto& [caption, widget] : inWidgets) {
        grid->addWidget(new QLabel(caption), 0, column);
        grid->addWidget(widget, 1, column++, Qt::AlignLeft | Qt::AlignTop);
    }
    // This column is one past the last, so it is empty and takes the spare width: two widgets fill
    // columns 0 and 1, and column 2 stretches.
    grid->setColumnStretch(grid->columnCount(), 1);
    grid->setHorizontalSpacing(kMargin);
    grid->setVerticalSpacing(kSpacing / 2);
    if (!hasCaptionedRows())
        mForm->addRow(grid);
    else
        mForm->addRow(QString(), grid);
    mSections.last().columns.append(grid);
}

void Sheet::addGrid(const QList<std::pair<QString, QWidget*>>& inWidgets, int inColumns)
{
    auto* grid = new QGridLayout;
    for (int index = 0; const auto& [caption, widget] : inWidgets) {
        // Each line of widgets takes two grid rows, the second for captions. With three columns,
        // index 4 gives row 2 and column 1, its caption in row 3. inColumns must be above zero.
        const int row = index / inColumns * 2;
        const int column = index++ % inColumns;
        auto* label = new QLabel(QStringLiteral("<small>%1</small>").arg(caption.toHtmlEscaped()));
        label->setContentsMargins(0, 0, 0, kSpacing);
        grid->addWidget(widget, row, column, Qt::AlignCenter);
        grid->addWidget(label, row + 1, column, Qt::AlignHCenter | Qt::AlignTop);
    }
    for (int column = 0; column < inColumns; ++column)
        grid->setColumnStretch(column, 1);
    grid->setVerticalSpacing(2);
    mForm->addRow(grid);
}

void Sheet::addWide(QWidget* inWidget)
{
    mForm->addRow(inWidget);
}

QStringList misalignedSections(const QWidget* inPage)
{
    QList<const Sheet*> sheets;
    // findChildren leaves out the page itself, which may be a sheet. Sheet declares no Q_OBJECT,
    // so dynamic_cast has to recognise it.
    if (const auto* sheet = dynamic_cast<const Sheet*>(inPage))
        sheets << sheet;
    for (const QWidget* child : inPage->findChildren<QWidget*>()) {
        if (const auto* sheet = dynamic_cast<const Sheet*>(child))
            sheets << sheet;
    }
    QStringList misaligned;
    for (const Sheet* sheet : sheets)
        misaligned << sheet->misalignedSections();
    return misaligned;
}

QWidget* outlined(QWidget* inWidget)
{
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins({});
    layout->addWidget(inWidget);
    return frame;
}

QWidget* embedded(QDialog* ioDialog)
{
    ioDialog->setWindowFlags(Qt::Widget);
    // Queued, so the dialog is shown again only after the code that closed it has returned to the
    // event loop.
    QObject::connect(ioDialog, &QDialog::finished, ioDialog, &QWidget::show, Qt::QueuedConnection);
    return outlined(ioDialog);
}

QWidget* opener(const QString& inText, const std::function<void(QWidget*)>& inOpen)
{
    auto* button = new VeskButton(inText);
    // The window is looked up at the click, since the button is not yet in one when it is made.
    QObject::connect(button, &VeskButton::clicked, button, [button, inOpen] { inOpen(button->window()); });
    return button;
}

} // namespace Gallery
