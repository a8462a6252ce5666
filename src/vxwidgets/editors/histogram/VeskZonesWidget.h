#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

/// A scale of the eleven tonal zones, 0 for black to 10 for white, numbered over a black-to-white ramp. Put it beside
/// a tone control whose range it explains; it is one line of text high and takes no input.
class VXWIDGETS_EXPORT VeskZonesWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kZoneCount = 11;

    explicit VeskZonesWidget(QWidget* inParent = nullptr);
    ~VeskZonesWidget() override;

    /// As wide as a plain widget, as high as a line of the widget's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* inEvent) override;
};
