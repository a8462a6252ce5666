#include <vxwidgets/theme/painters/VeskStyledItemDelegate.h>

#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>

VeskStyledItemDelegate::VeskStyledItemDelegate(QObject* inParent)
    : QStyledItemDelegate(inParent)
{
}

void VeskStyledItemDelegate::paint(QPainter* inPainter, const QStyleOptionViewItem& inOption,
                                   const QModelIndex& inIndex) const
{
    VeskStyleOptionViewItem option;
    copyStyleOption(option, inOption);
    initStyleOption(&option, inIndex);
    option.textElideMode = mElideModeOverride;
    styleFor(option)->drawControl(QStyle::CE_ItemViewItem, &option, inPainter, option.widget);
}

void VeskStyledItemDelegate::copyStyleOption(VeskStyleOptionViewItem& outTarget,
                                             const QStyleOptionViewItem& inSource) const
{
    if (const auto* extended = qstyleoption_cast<const VeskStyleOptionViewItem*>(&inSource)) {
        outTarget = *extended;
    } else if (qstyleoption_cast<const QStyleOptionViewItem*>(&inSource)) {
        VeskStyleOptionViewItem upgraded;
        upgraded.QStyleOptionViewItem::operator=(inSource);
        outTarget = upgraded;
    }
}

QStyle* VeskStyledItemDelegate::styleFor(const QStyleOptionViewItem& inOption)
{
    return inOption.widget ? inOption.widget->style() : QApplication::style();
}

#include "moc_VeskStyledItemDelegate.cpp"
