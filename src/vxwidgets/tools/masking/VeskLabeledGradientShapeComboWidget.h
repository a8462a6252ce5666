#pragma once

#include <vxwidgets/controls/choices/VeskLabeledComboWidget.h>
#include <vxwidgets/tools/base/VXPreviewGradientShape.h>

/// A captioned combo box of the six shapes of a masking gradient, by name. It reports the shape under the pointer
/// while its list is open, and the shape chosen.
class VXWIDGETS_EXPORT VeskLabeledGradientShapeComboWidget : public VeskLabeledComboWidget
{
    Q_OBJECT

public:
    explicit VeskLabeledGradientShapeComboWidget(QWidget* inParent = nullptr);
    VeskLabeledGradientShapeComboWidget(QWidget* inParent, const QFont& inFont);
    ~VeskLabeledGradientShapeComboWidget() override;

    void setGradientShapeAndBlockSignals(VXPreviewGradientShape inShape);

public Q_SLOTS:
    /// A shape that no entry holds leaves no current entry.
    void setGradientShape(VXPreviewGradientShape gradientShape);

Q_SIGNALS:
    void gradientShapeChangingSignal(VXPreviewGradientShape gradientShape);
    void gradientShapeChangedSignal(VXPreviewGradientShape gradientShape);

private Q_SLOTS:
    void onHighlighted(int index);
    void onCurrentIndexChanged(int index);

private:
    void fill();
    void addGradientShape(VXPreviewGradientShape inShape, const QString& inText);
    VXPreviewGradientShape gradientShapeFromIndex(int inIndex) const;
};
