#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QAbstractSlider>

class VeskSliderBase;

/// A caption that changes a value when it is dragged sideways. It takes no more room than its text: an invisible slider
/// follows the pointer with its handle, so that a press anywhere grabs it.
///
/// A drag emits sliderPressed(), sliderMoved() for each value, valueChanged() if the value is new, and then
/// sliderReleased() twice, once for the caption and once for the slider within.
class VXWIDGETS_EXPORT VeskLabelSlider : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)

public:
    explicit VeskLabelSlider(QWidget* inParent = nullptr);
    ~VeskLabelSlider() override;

    QString labelText() const { return mLabelText; }
    /// Also makes the text's width the minimum width.
    void setLabelText(const QString& inText);

    void setValueAndBlockSignals(int inValue);

protected:
    /// Takes ownership of inSlider.
    VeskLabelSlider(QWidget* inParent, VeskSliderBase* inSlider);

    VeskSliderBase* slider() const { return mSlider; }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;
    void enterEvent(QEnterEvent* inEvent) override;
    void mouseMoveEvent(QMouseEvent* inEvent) override;
    void paintEvent(QPaintEvent* inEvent) override;

private:
    void centerSliderHandleAtPoint(QPoint inGlobalPosition);
    void beginDrag(const QMouseEvent& inPress);
    void endDrag();

    VeskSliderBase* mSlider;
    QString mLabelText = QStringLiteral("Label");
    int mValueAtPress = 0;
    bool mPressed = false;
};
