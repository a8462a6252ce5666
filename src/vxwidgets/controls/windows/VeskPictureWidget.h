#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QPixmap>
#include <QWidget>

/// Shows a picture stretched over its whole area, whatever its proportions. Choose it for a backdrop that should
/// follow the layout; a label makes the layout follow the picture.
class VXWIDGETS_EXPORT VeskPictureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VeskPictureWidget(QWidget* inParent = nullptr);

    /// Neither of these repaints: call update() if the widget is showing.
    void setPixmap(const QPixmap& inPixmap);
    void setPixmap(const QString& inPath);

protected:
    void paintEvent(QPaintEvent* inEvent) override;

private:
    QPixmap mPixmap;
};
