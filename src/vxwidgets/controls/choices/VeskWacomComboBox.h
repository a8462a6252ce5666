#pragma once

#include <vxwidgets/controls/choices/VeskComboBoxBase.h>

/// Chooses what pen pressure controls in a brush. Forms use VeskWacomComboBox.
class VXWIDGETS_EXPORT VeskWacomComboBoxBase : public VeskComboBoxBase
{
    Q_OBJECT

public:
    enum WacomOption { WacomOptionNone, WacomOptionOpacity, WacomOptionBrushSize, WacomOptionBoth };
    Q_ENUM(WacomOption)

    explicit VeskWacomComboBoxBase(QWidget* inParent = nullptr);

    WacomOption currentValue() const { return wacomOptionFromIndex(currentIndex()); }
    void setValueAndBlockSignals(WacomOption inOption);

public Q_SLOTS:
    void setValue(VeskWacomComboBoxBase::WacomOption inOption);

Q_SIGNALS:
    /// The user is moving through the open list.
    void wacomOptionChanging(VeskWacomComboBoxBase::WacomOption inOption);
    void wacomOptionChanged(VeskWacomComboBoxBase::WacomOption inOption);

private Q_SLOTS:
    void onIndexChanging(int inIndex);
    void onIndexChanged(int inIndex);

private:
    WacomOption wacomOptionFromIndex(int inIndex) const { return WacomOption(itemData(inIndex).toInt()); }
};

/// The pen-pressure choice in the main font.
class VXWIDGETS_EXPORT VeskWacomComboBox : public VeskWacomComboBoxBase
{
    Q_OBJECT

public:
    explicit VeskWacomComboBox(QWidget* inParent = nullptr);
};
