#pragma once

#include <vxwidgets/theme/VeskFont.h>

#include <QHeaderView>
#include <QTableView>

/// Gives the history and snapshot tables their common look: a list of states in the main font, one line high, that a
/// pane frames. A table's numbered headers, grid and frame would make it a spreadsheet, and a click on one cell would
/// select only that cell of its state.
inline void setUpHistoryTable(QTableView& ioTable)
{
    const QFontMetrics metrics(VeskFont::mainFont());
    const int rowHeight = metrics.ascent() + metrics.descent() + metrics.leading();
    ioTable.setFont(VeskFont::mainFont());
    ioTable.setFrameShape(QFrame::NoFrame);
    ioTable.setShowGrid(false);
    ioTable.setWordWrap(false);
    ioTable.setSelectionBehavior(QAbstractItemView::SelectRows);
    ioTable.setSelectionMode(QAbstractItemView::SingleSelection);
    ioTable.horizontalHeader()->hide();
    // The columns are sized to the viewport; the last one takes up what a scroll bar leaves or gives back.
    ioTable.horizontalHeader()->setStretchLastSection(true);
    ioTable.verticalHeader()->hide();
    ioTable.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ioTable.verticalHeader()->setMinimumSectionSize(rowHeight);
    ioTable.verticalHeader()->setDefaultSectionSize(rowHeight);
}
