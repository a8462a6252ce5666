#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QStyledItemDelegate>

class VeskStyleOptionViewItem;

/// The base of the library's item delegates. Choose it over QStyledItemDelegate to hand the style a
/// VeskStyleOptionViewItem, whose icon tinting and category indent Qt's delegate would drop.
///
/// It elides no text, whatever the view asks for, until setElideModeOverride() says how.
class VXWIDGETS_EXPORT VeskStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VeskStyledItemDelegate(QObject* inParent = nullptr);

    void setElideModeOverride(Qt::TextElideMode inMode) { mElideModeOverride = inMode; }

    void paint(QPainter* inPainter, const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override;

protected:
    /// Copies a view-item option, with its extended fields if it has them and their defaults if not.
    void copyStyleOption(VeskStyleOptionViewItem& outTarget, const QStyleOptionViewItem& inSource) const;

    /// The style that paints the option's view.
    static QStyle* styleFor(const QStyleOptionViewItem& inOption);

private:
    Qt::TextElideMode mElideModeOverride = Qt::ElideNone;
};
