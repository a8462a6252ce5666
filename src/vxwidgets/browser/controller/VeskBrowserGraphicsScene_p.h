#pragma once

#include <QGraphicsScene>

class VeskBrowserController;

/// The graphics scene of one controller. Its background is the colour of the controller's cells, so that the gaps
/// between them and the room below the last row look the same wherever the view is placed: in a window of its own
/// nothing else would paint there, and inside one the window's colour would show through.
class VeskBrowserGraphicsScene : public QGraphicsScene
{
public:
    explicit VeskBrowserGraphicsScene(const VeskBrowserController& inController);

    /// What the background is filled with now, looked up in the controller's cell style or the theme.
    QColor backgroundColor() const;

protected:
    void drawBackground(QPainter* ioPainter, const QRectF& inExposed) override;

private:
    const VeskBrowserController& mController;
};
