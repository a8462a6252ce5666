#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

#include <memory>

class VeskLabel;

/// A one-line read-out of a colour as three whole numbers, hue, saturation and brightness, centred in a rounded strip.
/// It only shows what it is given.
class VXWIDGETS_EXPORT VeskHsvViewValuesWidget : public VeskFrame
{
    Q_OBJECT
    Q_PROPERTY(int hue READ hue WRITE setHue)
    Q_PROPERTY(int saturation READ saturation WRITE setSaturation)
    Q_PROPERTY(int lightness READ lightness WRITE setLightness)

public:
    explicit VeskHsvViewValuesWidget(QWidget* inParent = nullptr);
    ~VeskHsvViewValuesWidget() override;

    /// Each reads the number shown, 0 while none is.
    int hue() const;
    void setHue(int inValue);
    int saturation() const;
    void setSaturation(int inValue);
    /// The number after "B:".
    int lightness() const;
    void setLightness(int inValue);

private:
    struct Form;
    std::unique_ptr<Form> mForm;
};
