#pragma once

#include <vxwidgets/controls/base/VeskToolOptionsBar.h>
#include <vxwidgets/tools/base/IVXBrushToolOptionsBar.h>

#include <array>

class QFrame;
class VeskBrushSizePopupSliderEditWidget;
class VeskCheckBox;
class VeskHSliderEditWidget;
class VeskLabeledBrushModeComboWidget;
class VeskLabeledComboWidget;
class VeskOverflowToolButton;

/// The refinement methods of the refine brush, in the order of its combo box.
enum EEBGMethodType : qint32 {
    EEBGMethodOriginal = 0,
    EEBGMethodHairBranches = 1,
    EEBGMethodHardEdges = 2,
    EEBGMethodDiffuseEdges = 3,
    EEBGMethodNoisyImages = 4,
    EEBGMethodUserDefined = 5,
};

/// The option bar of the refine brush, which is brushed along a mask's difficult edges such as hair: its mode, size
/// and refinement method, with the method's five parameters behind the gear. It reports every change at once.
///
/// It keeps a record of parameters for each method, so that the host can switch methods and keep or restore the
/// user's values. The bar never moves a record into its sliders or back: the host reads and writes the current
/// method, the current record and the method records, and calls SaveParams() and ResetParams().
class VXWIDGETS_EXPORT VeskRefineBrushOptionsBar : public VeskToolOptionsBar, public IVXBrushToolOptionsBar
{
    Q_OBJECT

public:
    /// The parameters of one method.
    struct Params
    {
        qint32 algorithm = 2;   // 1 or 2
        qint32 sensitivity = 0; // 0 to 100
        qint32 locality = 10;   // 0 to 30
        qint32 smoothness = 0;  // 0 to 100
        qint32 noise = 0;       // 0 to 100

        friend bool operator==(const Params&, const Params&) = default;
    };

    explicit VeskRefineBrushOptionsBar(QWidget* inParent = nullptr);
    ~VeskRefineBrushOptionsBar() override;

    void setBrushModeAndBlockSignals(VXBrushMode inMode) override;
    void setBrushSizeAndBlockSignals(int inSize);
    void setBrushSizeWacomStateAndBlockSignals(Qt::CheckState inState);
    void setColorDecontaminationStateAndBlockSignals(Qt::CheckState inState);
    void setColorDecontaminationCheckBoxVisible(bool inVisible);
    bool isColorDecontaminationCheckBoxVisible() const;
    /// Changes nothing when inIndex is already current.
    void setEBGMethodAndBlockSignals(int inIndex);
    void setEBGAlgorithmAndBlockSignals(int inValue);
    void setEBGSensitivityAndBlockSignals(int inValue);
    void setEBGLocalityAndBlockSignals(int inValue);
    void setEBGSmoothnessAndBlockSignals(int inValue);
    void setEBGNoiseAndBlockSignals(int inValue);
    void setMaximumBrushSize(int inSize);
    virtual void setupBrushSizes();
    bool isAutoBrushMode() const;

    /// Stores the current record as the current method's. Original always keeps algorithm 1 and no sensitivity or
    /// locality; every other method leaves the current record with algorithm 2.
    void SaveParams();
    /// Puts a method's record back to its defaults, an unknown method meaning Hair/Branches, then saves the current
    /// record, which thus wins for the current method.
    void ResetParams(EEBGMethodType inMethod);

    /// The host's to read and write.
    EEBGMethodType mCurrentMethod = EEBGMethodOriginal;
    Params mCurrentParams;
    Params mSpareParams;
    std::array<Params, 6> mMethodParams;

Q_SIGNALS:
    void brushModeIndexChanged(int index);
    void brushModeChanged(VXBrushMode brushMode);
    void brushSizeChanging(int brushSize);
    void brushSizeChanged(int brushSize);
    void brushSizeWacomStateChanged(int state);
    void useColorDecontaminationStateChanged(int state);
    /// The new method, as an EEBGMethodType.
    void methodESGIndexChangedSignal(int state);
    /// The parameters report only where a change ends.
    void algorithmModeEBGSignal(int state);
    void sensitivityEBGSignal(int state);
    void localityEBGSignal(int state);
    void smoothnessEBGSignal(int state);
    void noiseEBGSignal(int state);

protected:
    VeskBrushSizePopupSliderEditWidget* brushSizeWidget() const { return mBrushSizeSlider; }

private:
    void buildForm();

    VeskLabeledBrushModeComboWidget* mBrushModeComboBox = nullptr;
    VeskBrushSizePopupSliderEditWidget* mBrushSizeSlider = nullptr;
    VeskLabeledComboWidget* mMethodEBGComboBox = nullptr;
    QFrame* mOverflowLine = nullptr;
    VeskHSliderEditWidget* mAlgorithmModeEBG = nullptr;
    VeskHSliderEditWidget* mSensitivityEBG = nullptr;
    VeskHSliderEditWidget* mLocalityEBG = nullptr;
    VeskHSliderEditWidget* mSmoothnessEBG = nullptr;
    VeskHSliderEditWidget* mNoiseEBG = nullptr;
    VeskCheckBox* mBrushSizeWacomCheckbox = nullptr;
    VeskCheckBox* mUseColorDecontaminationCheckbox = nullptr;
    VeskOverflowToolButton* mOverflowToolButton = nullptr;

    QString mAutoModeText;
};
