#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QSlider>

/// A QSlider that can tell where the style puts its parts. It is the root of the library's sliders; forms use
/// VeskHSlider.
class VXWIDGETS_EXPORT VeskSliderBase : public QSlider
{
    Q_OBJECT

public:
    explicit VeskSliderBase(QWidget* inParent = nullptr);
    explicit VeskSliderBase(Qt::Orientation inOrientation, QWidget* inParent = nullptr);

    QRect grooveRect() const;
    QRect handleRect() const;
};
