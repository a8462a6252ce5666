#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

#include <memory>

/// A one-line read-out of the red, green and blue of the pixel under the pointer, as the navigator shows under its
/// histogram.
class VXWIDGETS_EXPORT VeskRGBWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskRGBWidget(QWidget* inParent = nullptr);
    ~VeskRGBWidget() override;

public Q_SLOTS:
    /// A negative value leaves its channel blank, as when the pointer is off the photo.
    void setValues(int rValue, int gValue, int bValue);

private:
    struct Form;
    std::unique_ptr<Form> mForm;
};
