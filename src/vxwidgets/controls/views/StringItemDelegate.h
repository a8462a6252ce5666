#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QItemDelegate>

/// Edits an item's text in place, up to a given length.
class VXWIDGETS_EXPORT StringItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit StringItemDelegate(int inMaxLength, QObject* inParent = nullptr);

    QWidget* createEditor(QWidget* inParent, const QStyleOptionViewItem& inOption,
                          const QModelIndex& inIndex) const override;

public Q_SLOTS:
    /// Acts on the editor that sent the signal.
    void commitAndCloseEditor();

private:
    int mMaxLength;
};
