#pragma once

#include <vxwidgets/tools/base/VXFourCharCode.h>

#include <QString>

/// The combo boxes of the bars that offer four-character codes keep each code as the int data of its item. These
/// work on a QComboBox and on a VeskLabeledComboWidget alike.
namespace CodeCombo {

/// Appends an item for the code, and lets the pop-up show every item, so that it never scrolls.
template <typename Combo, VXFourCharCode Code>
void append(Combo& ioCombo, Code inCode, const QString& inText)
{
    ioCombo.addItem(inText, int(inCode));
    ioCombo.setMaxVisibleItems(ioCombo.count());
}

/// -1 when no item holds the code.
template <typename Combo, VXFourCharCode Code>
int find(const Combo& inCombo, Code inCode)
{
    return inCombo.findData(int(inCode));
}

/// 0 when there is no item at inIndex.
template <VXFourCharCode Code, typename Combo>
Code at(const Combo& inCombo, int inIndex)
{
    return VXFourCharCodeFromVariant<Code>(inCombo.itemData(inIndex, Qt::UserRole));
}

} // namespace CodeCombo
