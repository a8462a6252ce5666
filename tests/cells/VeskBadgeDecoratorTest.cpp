/*
 * Checks which badges a decorator paints, in what order, and where the mouse finds them. The host
 * hands out icons coloured by their code, so paintedCodes can paint into an image and read the
 * codes back from its pixels. Hovering builds on that painting: a test paints first and then asks
 * for the badge under a point.
 */
#include <support/Suite.h>
#include <vxwidgets/cells/VeskBadgeDecorator.h>

#include <QPainter>

namespace {

/// Badges 10 pixels square, whose red channel is their code.
struct Host : IVeskBadgeHost
{
    void doShowBadgeTooltip(const QString& inText, QPointF, bool) override { toolTips << inText; }
    QImage getBadgeIcon(BrowserIconCode inCode) override
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(qRgb(int(inCode), 0, 0));
        return image;
    }

    QStringList toolTips;
};

/// The codes that show, from left to right.
QList<int> paintedCodes(VeskBadgeDecorator& ioDecorator)
{
    QImage image(200, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ioDecorator.paintBadge(&painter, image.rect());

    // Badges stand against the bottom right corner, so the scan starts at x 190 in the last row
    // and steps left by one badge until it meets black. A code of 0 would read as black and end
    // it.
    QList<int> codes;
    for (int x = 190; x >= 0 && qRed(image.pixel(x, 49)) != 0; x -= 10)
        codes.prepend(qRed(image.pixel(x, 49)));
    return codes;
}

class VeskBadgeDecoratorTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void linesUpTheStatusBadgesInAFixedOrder()
    {
        Host host;
        VeskBadgeDecorator decorator(&host);
        for (int code = 40; code > 0; --code)
            decorator.addBadge(BrowserIconCode(code), {});
        QCOMPARE(paintedCodes(decorator), (QList{37, 18, 27, 30, 32, 40, 33, 31, 38, 34}));

        // With one of the ten gone, 13, which had not been painted before, takes the second place.
        decorator.removeBadge(BrowserIconCode::SmartPhoto);
        QCOMPARE(paintedCodes(decorator).value(1), 13);
        decorator.clearBadges();
        QCOMPARE(paintedCodes(decorator), {});
    }

    void showsTheToolTipOfAPaintedBadge()
    {
        Host host;
        VeskBadgeDecorator decorator(&host);
        decorator.addBadge(BrowserIconCode::CloudProxy, "cloud");
        decorator.addBadge(BrowserIconCode::Video, "video");
        paintedCodes(decorator);

        // The cloud badge covers x 190 to 199 and the video badge 180 to 189, both from y 40 down,
        // so y 39 misses.
        QVERIFY(decorator.onBadgeHover({185, 45}, {}));
        QVERIFY(decorator.onBadgeHover({190, 45}, {}));
        QVERIFY(!decorator.onBadgeHover({185, 39}, {}));
        // A replaced badge is not found under the mouse until the next painting.
        decorator.addBadge(BrowserIconCode::Video, "film");
        QVERIFY(!decorator.onBadgeHover({185, 45}, {}));
        paintedCodes(decorator);
        QVERIFY(decorator.onBadgeHover({185, 45}, {}));
        QCOMPARE(host.toolTips, (QStringList{"video", "cloud", "film"}));
    }
};

} // namespace

VX_TEST_SUITE(VeskBadgeDecoratorTest)
#include "VeskBadgeDecoratorTest.moc"
