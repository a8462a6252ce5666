#pragma once

#include <QWidget>

class VeskHSlider;

/// The inside of a pop-up slider's pop-up: one slider, which a double click on its handle resets.
class VeskPopupSliderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskPopupSliderWidget(QWidget* inParent = nullptr);

    VeskHSlider* slider() const { return mHSlider; }
    void setRange(int inMinimum, int inMaximum);

    void setDefaultValue(int inValue) { mDefaultValue = inValue; }
    void setResetOnDoubleClick(bool inReset) { mResetOnDoubleClick = inReset; }

public Q_SLOTS:
    /// Emits nothing.
    void setValue(int inValue);

Q_SIGNALS:
    void valueChanged(int value);
    void sliderMoved(int position);
    void sliderReleased();
    void sliderPressed();

private:
    VeskHSlider* mHSlider = nullptr;
    int mDefaultValue = 0;
    bool mResetOnDoubleClick = true;
};
