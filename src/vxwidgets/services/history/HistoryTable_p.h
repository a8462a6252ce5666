#pragma once

#include <vxwidgets/theme/VeskFont.h>

#include <QHeaderView>
#include <QTableView>

/// Gives the history and snapshot tables their common look: the main font, in rows one line high.
inline void setUpHistoryTable(QTableView& ioTable)
{
    const QFontMetrics metrics(VeskFont::mainFont());
    const int rowHeight = metrics.ascent() + metrics.descent() + metrics.leading();
    ioTable.setFont(VeskFont::mainFont());
    ioTable.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ioTable.verticalHeader()->setMinimumSectionSize(rowHeight);
    ioTable.verticalHeader()->setDefaultSectionSize(rowHeight);
}
