#pragma once

#include <QFont>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSize>

#include <optional>

class QAbstractItemModel;
class QComboBox;

/// The width that a combo box's list needs to show its longest row whole.
///
/// Measuring visits every row, and for a font combo box loads every family, so the result is kept until the model or
/// the look of its rows changes.
class VeskComboListWidth : public QObject
{
public:
    static constexpr char kProperty[] = "_veskListWidth";

    explicit VeskComboListWidth(QComboBox& ioCombo);

    int width();

private:
    /// What the rows' widths depend on besides the model's data.
    struct Conditions
    {
        QPersistentModelIndex firstRow;
        QFont font;
        QSize firstRowSize; ///< Follows the theme, the delegate and the icon size, none of which announce a change.

        bool operator==(const Conditions&) const = default;
    };

    void follow(QAbstractItemModel* inModel);
    QModelIndex rowIndex(int inRow) const;
    int measureRows() const;
    int fontPreviewAllowance() const;
    bool showsScrollBar() const;

    QComboBox& mCombo;
    QPointer<QAbstractItemModel> mModel;
    Conditions mConditions;
    std::optional<int> mRowsWidth;
};
