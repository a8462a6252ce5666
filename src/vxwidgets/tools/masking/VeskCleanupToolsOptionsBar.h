#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/IVXBrushToolOptionsBar.h>
#include <vxwidgets/tools/base/VXToolBarButton.h>

class VeskBrushModeSegmentedWidget;
class VeskBrushSizePopupSliderEditWidget;
class VeskButton;
class VeskLabeledBrushModeComboWidget;
class VeskPopupSliderEditWidget;

/// The option bar of the chisel mask tool, which pushes the edge of a mask in or out to take away a halo: whether it
/// adds or removes, its size and amount, and Reset. The mode shows as a combo box or as a switch, chosen once when the
/// bar is made. It reports every change at once.
class VXWIDGETS_EXPORT VeskCleanupToolsOptionsBar : public VeskToolOptionsBar, public IVXBrushToolOptionsBar
{
    Q_OBJECT

public:
    /// With inComboPresentation the mode is a combo box, which reports modeChanged(); otherwise a switch, which
    /// reports through brushModeWidget().
    explicit VeskCleanupToolsOptionsBar(bool inComboPresentation, QWidget* inParent = nullptr);
    ~VeskCleanupToolsOptionsBar() override;

    void setBrushModeAndBlockSignals(VXBrushMode inMode) override;
    /// The combo's, whatever the presentation.
    void setBrushModeIndexAndBlockSignals(int inIndex);
    /// The combo shows no tool tips, so it takes only the text.
    void setBrushModeButtonText(VXBrushMode inMode, const QString& inText, const QString& inToolTip);
    /// Appends "Normal" to the combo, once a call.
    void addNormalBrushMode();
    bool isNormalBrushMode() const;

    void setBrushSizeAndBlockSignals(int inSize);
    void setAmountAndBlockSignals(int inAmount);

    /// Shows the combo, whatever the presentation.
    void setModeVisible(bool inVisible);
    void setResetVisible(bool inVisible);
    void setModeToolTip(QString inToolTip);
    void setSizeToolTip(QString inToolTip);
    void setAmountToolTip(QString inToolTip);
    void setResetToolTip(QString inToolTip);
    void setResetButtonToolTip(const QString& inToolTip);
    void resetResetButtonToolTip();

Q_SIGNALS:
    /// The index of the combo's new item (0 Remove, 1 Add, 2 Normal), in the combo presentation only.
    void modeChanged(int brushMode);
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void amountChanging(int amount);
    void amountChanged(int amount);
    void resetClicked();

protected:
    VeskBrushModeSegmentedWidget* brushModeWidget() const { return mBrushModeWidget; }
    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeSlider; }
    VeskPopupSliderEditWidget* amountWidget() const { return mAmountSlider; }

private:
    void buildForm();

    VeskLabeledBrushModeComboWidget* mPaintModeComboBox = nullptr;
    VeskBrushModeSegmentedWidget* mBrushModeWidget = nullptr;
    VeskBrushSizePopupSliderEditWidget* mBrushSizeSlider = nullptr;
    VeskPopupSliderEditWidget* mAmountSlider = nullptr;
    VeskButton* mResetButton = nullptr;

    /// The bar has no tool tip of its own for Reset, so putting the default back clears it.
    VXToolBarButton mReset;
    QString mNormalModeText;
    bool mComboPresentation;
};
