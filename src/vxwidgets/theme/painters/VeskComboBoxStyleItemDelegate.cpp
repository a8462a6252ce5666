/*
 * Draws the rows of a combo box's list and sizes them. Painting and measuring put the same
 * question to the model, so a row marked as a separator becomes a low row with a thin line, and
 * any other row is left to the base delegate.
 */
#include <vxwidgets/theme/painters/VeskComboBoxStyleItemDelegate.h>

#include <QStyleOptionFrame>

namespace {

constexpr int kSeparatorHeight = 5;

bool isSeparator(const QModelIndex& inIndex)
{
    // QComboBox::insertSeparator() marks its row with this text under this role. A row that the
    // model itself marks so is treated alike.
    return inIndex.data(Qt::AccessibleDescriptionRole).toString() == u"separator";
}

} // namespace

VeskComboBoxStyleItemDelegate::VeskComboBoxStyleItemDelegate(QObject* inParent)
    : VeskStyledItemDelegate(inParent)
{
    setElideModeOverride(Qt::ElideMiddle);
}

void VeskComboBoxStyleItemDelegate::paint(QPainter* inPainter, const QStyleOptionViewItem& inOption,
                                          const QModelIndex& inIndex) const
{
    if (!isSeparator(inIndex)) {
        VeskStyledItemDelegate::paint(inPainter, inOption, inIndex);
        return;
    }

    QStyleOptionFrame line;
    line.QStyleOption::operator=(inOption);
    // The row is disabled only so that it cannot be chosen; a disabled line would hardly show.
    line.state |= QStyle::State_Enabled;
    line.frameShape = QFrame::HLine;
    line.lineWidth = 1;
    styleFor(inOption)->drawControl(QStyle::CE_ShapedFrame, &line, inPainter, inOption.widget);
}

QSize VeskComboBoxStyleItemDelegate::sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const
{
    QSize size = VeskStyledItemDelegate::sizeHint(inOption, inIndex);
    // Only the height is replaced, so a separator keeps the width that the base delegate asked
    // for.
    if (isSeparator(inIndex))
        size.setHeight(kSeparatorHeight);
    return size;
}

#include "moc_VeskComboBoxStyleItemDelegate.cpp"
