#pragma once

#include <vxwidgets/controls/frames/VeskFrame.h>

#include <functional>
#include <memory>

class QHBoxLayout;
class VeskDoubleLineEdit;
class VeskIntLineEdit;
class VeskLabelSlider;
class VeskNumberLineEditBase;
class VeskPopupButton;
class VeskPopupSliderWidget;

template <typename Number>
class SliderLink;

/// A slider in one line, for option bars: a caption that can be dragged, a narrow number field, and a button that opens
/// an ordinary slider. This is all of it that does not depend on the kind of value.
///
/// Choose VeskPopupSliderEditWidget for a range of whole numbers, VeskSteppedPopupSliderEditWidget for a table of them,
/// and VeskSteppedPopupSliderDoubleEditWidget for decimals.
class VXWIDGETS_EXPORT VeskPopupSliderBase : public VeskFrame
{
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)

public:
    QString labelText() const;
    void setLabelText(const QString& inText);

protected:
    /// Each takes ownership of the field and builds the form that goes with it.
    VeskPopupSliderBase(VeskIntLineEdit* inField, QWidget* inParent);
    VeskPopupSliderBase(VeskDoubleLineEdit* inField, QWidget* inParent);

    /// Gives the button a slider that mirrors the caption, and whose drags the caption reports as its own.
    void createPopup();

    VeskNumberLineEditBase* numberField() const { return mField; }
    VeskLabelSlider* labelSlider() const { return mHSlider; }
    VeskPopupSliderWidget* popupSliderWidget() const { return mPopupSlider; }
    void addLeftWidget(QWidget* inWidget);

    /// Widens the field, beyond the width that the form gives it, as far as the longest of these numbers needs in the
    /// field's own font, so that the field keeps one width whichever of them it shows.
    void makeRoomFor(const QStringList& inNumbers);

    /// What SliderLink needs to move both sliders.
    std::function<void(int)> sliderPlacer() const;

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void buildForm();
    /// Strips side by side in one widget, as an option bar holds them, show their digits in one size: the largest in
    /// which every number that any of them can show fits its field.
    void matchDigitsOfRow();
    void fitFieldToNumbers();

    VeskNumberLineEditBase* mField;
    VeskLabelSlider* mHSlider = nullptr;
    VeskPopupButton* mPopupButton = nullptr;
    VeskPopupSliderWidget* mPopupSlider = nullptr;
    /// The numbers that the field keeps room for, beyond the ends of its range.
    QStringList mNumbersToShow;
    QHBoxLayout* mMainLayout = nullptr;
};
