#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QFont>
#include <QGraphicsWidget>
#include <QPalette>

#include <optional>

/// The widget that a browser cell and every part of it is, down to the spacers.
///
/// A cell leaves the scene when it scrolls out of view and comes back with another photo. Each time it comes back, the
/// scene tells each of its parts again of the font and palette it has, once for every level above the part, polishes
/// it again, and tells it that it is being shown, though it was shown all along, or lies inside a hidden part and is
/// not shown at all. QGraphicsWidget takes each of these for news: it repaints, asks for its geometry again, and a text
/// part throws away its laid-out lines, so each returning cell would be measured and laid out once more after the
/// layout pass had placed it. A part that has been polished hears only of a font or palette that differs from the last
/// it heard of, is polished once, and takes no notice of a show that Qt would not make. A part that really becomes
/// visible, and a part's first polish, go through QGraphicsWidget as ever.
class VXWIDGETS_EXPORT BItemWidget : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit BItemWidget(QGraphicsItem* inParent = nullptr);

protected:
    QVariant itemChange(GraphicsItemChange inChange, const QVariant& inValue) override;
    bool event(QEvent* inEvent) override;

private:
    bool mPolished = false;
    std::optional<QFont> mFontHeard;
    std::optional<QPalette> mPaletteHeard;
};
