#pragma once

#include <QColor>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMap>

#include <functional>
#include <utility>

/// How the host tells a cell about its colour labels. It fills in the menu's entries as pairs of a label's name and its
/// text, their shortcuts and icons in the same order (these lists may be shorter), and the colour for each name.
using BItemLabelOptions =
    std::function<void(QList<std::pair<QString, QString>>& outEntries, QList<QKeySequence>& outShortcuts,
                       QList<QIcon>& outIcons, QMap<QString, QColor>& outColors)>;
