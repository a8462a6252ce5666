#pragma once

#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

class QLabel;
class VeskToolButton;

/// A histogram picture that the host has rendered, 256 pixels wide, with a clipping toggle in each top corner. The
/// two toggles are one switch: a click on either turns both and reports enableClippingMask() once. They show only
/// while there is a picture.
///
/// Choose VeskHistogramView instead for the histogram of the photo that the navigator shows, which it renders itself.
class VXWIDGETS_EXPORT VeskHistogramWidget : public QWidget
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit VeskHistogramWidget(QWidget* inParent = nullptr);
    ~VeskHistogramWidget() override;

    // The float arguments are kept for hosts that pass them; the picture does not need them.
    using QWidget::update;
    /// Shows the picture scaled to the panel, or clears it for null.
    void update(__VXImage* inImage, float, float);

    /// Sets both toggles without reporting it.
    void setClippingButtonState(bool inChecked);

    QLabel* histogramLabel() const { return mHistogramLabel; }
    VeskToolButton* leftClippingButton() const { return mLeftClipButton; }
    VeskToolButton* rightClippingButton() const { return mRightClipButton; }

Q_SIGNALS:
    void enableClippingMask(bool inChecked);

protected:
    void resizeEvent(QResizeEvent* inEvent) override;
    void showEvent(QShowEvent* inEvent) override;

private Q_SLOTS:
    void onClipChecked(bool inChecked);

private:
    void buildForm();
    void updateClippingButtonPositions();

    QLabel* mHistogramLabel = nullptr;
    VeskToolButton* mLeftClipButton = nullptr;
    VeskToolButton* mRightClipButton = nullptr;
};

Q_DECLARE_METATYPE(VeskHistogramWidget*)
