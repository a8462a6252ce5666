#pragma once

#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/browser/BrowserIconCode.h>

#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

/// Supplies the images of a VeskBadgeDecorator and shows its tool tips.
struct VXWIDGETS_EXPORT IVeskBadgeHost
{
    virtual ~IVeskBadgeHost();

    virtual void doShowBadgeTooltip(const QString& inText, QPointF inScreenPos, bool inShow) = 0;
    virtual QImage getBadgeIcon(BrowserIconCode inCode) = 0;
};

/// The row of status badges in the bottom right corner of a thumbnail. Badges have a fixed order, whatever the order
/// in which they are added, and a code that is not a status badge is never drawn.
class VXWIDGETS_EXPORT VeskBadgeDecorator
{
public:
    /// Without a host nothing is drawn.
    explicit VeskBadgeDecorator(IVeskBadgeHost* inHost);

    /// Replaces a badge of the same code.
    void addBadge(BrowserIconCode inCode, QString inToolTip);
    void removeBadge(BrowserIconCode inCode);
    void clearBadges() { mBadges.clear(); }

    void paintBadge(QPainter* ioPainter, QRectF inRect);

    /// Shows the tool tip of the badge that was last painted at the position, and returns whether there is one.
    bool onBadgeHover(QPointF inPos, QPointF inScreenPos);

private:
    struct Badge
    {
        BrowserIconCode code;
        QString toolTip;
        QRectF paintedRect;
    };

    Badge* find(BrowserIconCode inCode);

    /// By ascending code.
    std::vector<Badge> mBadges;
    IVeskBadgeHost* mHost;
};
