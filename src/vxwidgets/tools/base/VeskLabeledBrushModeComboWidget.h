#pragma once

#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/tools/base/VXBrushMode.h>

/// A captioned combo box of brush modes, at first Erase and Paint, each item holding its mode as data. Choose it over
/// VeskBrushModeSegmentedWidget where the strip is narrow or a tool has three modes.
class VXWIDGETS_EXPORT VeskLabeledBrushModeComboWidget : public VeskLabeledComboWidget
{
    Q_OBJECT

public:
    explicit VeskLabeledBrushModeComboWidget(QWidget* inParent = nullptr);
    ~VeskLabeledBrushModeComboWidget() override;

    void addBrushMode(VXBrushMode inMode, const QString& inText);
    /// Also lets the widget narrow again, to its next items.
    void clearBrushModes();

    /// 0 while there is no current item.
    VXBrushMode currentBrushMode() const;
    void setBrushModeAndBlockSignals(VXBrushMode inMode);
    /// Does nothing for a mode without an item.
    void setBrushModeText(VXBrushMode inMode, const QString& inText);
    using VeskLabeledComboWidget::setCurrentIndexAndBlockSignals;

public Q_SLOTS:
    /// A mode that the combo lacks leaves it without a current item, which reports mode 0.
    void setBrushMode(VXBrushMode brushMode);

Q_SIGNALS:
    void brushModeChanged(VXBrushMode brushMode);

private Q_SLOTS:
    void onBrushModeIndexChanged(int index);

private:
    VXBrushMode brushModeFromIndex(int inIndex) const;
};
