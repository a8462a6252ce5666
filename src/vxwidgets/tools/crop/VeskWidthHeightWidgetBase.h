#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QWidget>

#include <memory>

/// A labelled pair of whole-number fields for a width and a height in pixels, from 1 to 30000. Choose it where a
/// panel asks for a size; hosts place VeskWidthHeightWidget.
///
/// width(), height() and the minimum and maximum getters and setters hide QWidget's members of the same names: on
/// this class they read and set the entered values and the fields' ranges, never the widget's own geometry.
class VXWIDGETS_EXPORT VeskWidthHeightWidgetBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth DESIGNABLE true USER true)
    Q_PROPERTY(int height READ height WRITE setHeight DESIGNABLE true USER true)
    Q_PROPERTY(int minimumWidth READ minimumWidth WRITE setMinimumWidth DESIGNABLE true)
    Q_PROPERTY(int maximumWidth READ maximumWidth WRITE setMaximumWidth DESIGNABLE true)
    Q_PROPERTY(int minimumHeight READ minimumHeight WRITE setMinimumHeight DESIGNABLE true)
    Q_PROPERTY(int maximumHeight READ maximumHeight WRITE setMaximumHeight DESIGNABLE true)

public:
    explicit VeskWidthHeightWidgetBase(QWidget* inParent = nullptr);
    ~VeskWidthHeightWidgetBase() override;

    int width() const;
    int height() const;
    int minimumWidth() const;
    int maximumWidth() const;
    int minimumHeight() const;
    int maximumHeight() const;

public Q_SLOTS:
    void setWidth(int inWidth);
    void setHeight(int inHeight);
    void setWidthBlockingSignals(int inWidth);
    void setHeightBlockingSignals(int inHeight);
    void setMinimumWidth(int inMinimum);
    void setMaximumWidth(int inMaximum);
    void setMinimumHeight(int inMinimum);
    void setMaximumHeight(int inMaximum);

Q_SIGNALS:
    void widthChanged(int newWidth);
    void heightChanged(int newHeight);

private:
    struct Form;

    std::unique_ptr<Form> mForm;
};
