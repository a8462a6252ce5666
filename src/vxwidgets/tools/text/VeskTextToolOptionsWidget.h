#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/tools/text/ETextToolPropertyChangeState.h>

#include <QWidget>

#include <memory>

class VeskCheckBox;
class VeskColorPickerButton;
class VeskDropperToolButton;
class VeskHSliderEditWidget;
class VeskSteppedHSliderDoubleEditWidget;

/// The rows of the text tool that live in its bar's gear pop-up: line and character spacing, text opacity, and the
/// box's background fill, colour and opacity. Each row reports a value with the phase of its change, so that a drag
/// becomes one step of undo.
class VXWIDGETS_EXPORT VeskTextToolOptionsWidget : public QWidget
{
    Q_OBJECT

public:
    /// The steps of the line spacing: fine below single spacing, then quarters up to 10.
    static const double kLineSpacingSliderPercentValues[73];

    explicit VeskTextToolOptionsWidget(QWidget* inParent = nullptr);
    ~VeskTextToolOptionsWidget() override;

    void setLineSpacingBlockSignals(double inSpacing);
    void setCharacterSpacingBlockSignals(int inSpacing);
    void setBackgroundOpacityBlockSignals(int inPercent);
    void setBackgroundColorBlockSignals(const QColor& inWorkingColor);
    void setIsBackgroundFillEnabledBlockSignals(bool inChecked, bool inEnabled);
    /// The background's colour, dropper and opacity are enabled only while the fill is checked.
    void setWidgetEnabledState(bool inEnabled);

    VeskSteppedHSliderDoubleEditWidget* lineSpacingSlider() const;
    VeskHSliderEditWidget* characterSpacingSlider() const;
    VeskHSliderEditWidget* textOpacitySlider() const;
    VeskCheckBox* isBackgroundColorFillEnabledCheckbox() const;
    VeskDropperToolButton* backgroundColorDropper() const;
    VeskColorPickerButton* backgroundColorButton() const;
    VeskHSliderEditWidget* backgroundOpacitySlider() const;

    void setupConnections();
    void teardownConnections();

Q_SIGNALS:
    void onTextOpacityChanged(int inNewValue, ETextToolPropertyChangeState inChangeState);
    void onBackgroundOpacityChanged(int inNewValue, ETextToolPropertyChangeState inChangeState);
    void onLineSpacingChanged(double inNewValue, ETextToolPropertyChangeState inChangeState);
    void onCharacterSpacingChanged(int inNewValue, ETextToolPropertyChangeState inChangeState);

protected Q_SLOTS:
    void onTextOpacitySliderPressed();
    void onTextOpacitySliderChanged(int inValue);
    void onTextOpacitySliderChanging(int inValue);
    void onTextOpacitySliderReleased();
    void onTextOpacityLevelLabelDoubleClicked();
    void onBackgroundOpacitySliderPressed();
    void onBackgroundOpacitySliderChanged(int inValue);
    void onBackgroundOpacitySliderChanging(int inValue);
    void onBackgroundOpacitySliderReleased();
    void onBGOpacityLevelLabelDoubleClicked();
    void onLineSpacingSliderChanged(double inValue);
    void onLineSpacingSliderChanging(double inValue);
    void onLineSpacingLevelLabelDoubleClicked();
    void onCharacterSpacingSliderPressed();
    void onCharacterSpacingSliderChanged(int inValue);
    void onCharacterSpacingSliderChanging(int inValue);
    void onCharacterSpacingSliderReleased();
    void onCharacterSpacingLabelDoubleClicked();

private:
    struct Form;

    void buildForm();
    void endLineSpacingAfterRelease();

    std::unique_ptr<Form> mUi;
    int mLineSpacingPhase = kTextToolPropertyChangeEnd;
    int mDefaultCharacterSpacing = 0;
    double mDefaultLineSpacing = 1.0;
    int mDefaultBackgroundOpacity = 50;
    int mDefaultTextOpacity = 100;
    QList<QMetaObject::Connection> mConnections;
};
