#pragma once

#include <vxcore/render/VXBlendMode.h>
#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>

/// A captioned combo box of blend modes in their groups. It reports the mode under the pointer while the list is
/// open, so that the host can preview it, and the mode chosen. Choose VeskBlendModeMenu for a button's menu.
///
/// Hosts that hide the extra modes do so with the widget's signals blocked: removing rows moves the current one, and
/// the combo box reports each move as a change.
class VXWIDGETS_EXPORT VeskLabeledBlendModeComboWidget : public VeskLabeledComboWidget
{
    Q_OBJECT
    Q_PROPERTY(bool useNonPhotoshopBlendingModes READ usingNonPhotoshopBlendingModes WRITE useNonPhotoshopBlendingModes)

public:
    explicit VeskLabeledBlendModeComboWidget(QWidget* inParent = nullptr);
    ~VeskLabeledBlendModeComboWidget() override;

    /// Without reporting it.
    void setBlendModeAndBlockSignals(VXBlendMode inMode);
    /// The mode of a row; 0 for a separator.
    int blendModeFromIndex(int inIndex) const;

    /// Whether the seven extra modes are listed, after the others.
    bool usingNonPhotoshopBlendingModes() const { return mUsingExtraModes; }
    void useNonPhotoshopBlendingModes(bool inUse);

public Q_SLOTS:
    /// Selects the row of the mode; a mode that is not listed leaves no row selected.
    void setBlendMode(VXBlendMode inMode);
    /// Step over separators; nothing happens at either end.
    void nextBlendMode();
    void prevBlendMode();
    /// A row without a mode reports nothing.
    void onBlendModeIndexChanging(int inIndex);
    void onBlendModeIndexChanged(int inIndex);

Q_SIGNALS:
    void blendModeChanging(VXBlendMode blendMode);
    void blendModeChanged(VXBlendMode blendMode);

private:
    void fill();
    void stepToMode(int inStep);

    bool mUsingExtraModes = false;
};
