#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/tools/brushes/VeskLiquifyToolOptionsBar.h>
#include <vxwidgets/tools/crop/VeskCropOptionsBar.h>
#include <vxwidgets/tools/masking/VeskMaskingGradientOptionsBar.h>
#include <vxwidgets/tools/masking/VeskQuickMaskOptionsBar2.h>

#include <QImage>
#include <QScopeGuard>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<QWidget> makeBar(const QString& inName)
{
    if (inName == "liquify")
        return std::make_unique<VeskLiquifyToolOptionsBar>();
    if (inName == "keep and erase")
        return std::make_unique<VeskQuickMaskOptionsBar2>();
    if (inName == "gradient")
        return std::make_unique<VeskMaskingGradientOptionsBar>(true);
    return std::make_unique<VeskCropOptionsBar>();
}

QImage grabbed(const QWidget& inBar, const char* inButton)
{
    auto* button = inBar.findChild<VeskToolButton*>(QLatin1String(inButton));
    return button ? button->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

/// A round button's icon is a hole in its disc through which the window shows. Where its strokes fall between two
/// rows of pixels the hole is only part open, and the icon reads weaker than its disc allows.
struct Hole
{
    QColor disc;
    QColor window;
    QColor strongest;
};

Hole holeIn(const QImage& inButton)
{
    // The icon stays within its 10 pixels around the centre; above it, and off the disc in the corner, are the two
    // colours that it lies between.
    Hole hole{inButton.pixelColor(inButton.width() / 2, 3), inButton.pixelColor(0, 0), {}};
    const QRect icon = QRect(QPoint(), QSize(12, 12)).translated(inButton.rect().center() - QPoint(5, 5));
    double best = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y) {
        for (int x = icon.left(); x <= icon.right(); ++x) {
            const QColor pixel = inButton.pixelColor(x, y);
            if (const double ratio = Test::contrast(pixel, hole.disc); ratio > best) {
                best = ratio;
                hole.strongest = pixel;
            }
        }
    }
    return hole;
}

int channelDistance(const QColor& inFirst, const QColor& inSecond)
{
    return std::max({qAbs(inFirst.red() - inSecond.red()), qAbs(inFirst.green() - inSecond.green()),
                     qAbs(inFirst.blue() - inSecond.blue())});
}

class RoundButtonIconsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theIconsOpenOnWholePixels_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("button");
        const std::pair<const char*, const char*> bars[] = {
            {"liquify", "mDeleteButton"},
            {"keep and erase", "mApplyButton mResetButton mDoneButton"},
            {"gradient", "mAddButton mDeleteButton mResetButton"},
            {"crop", "mCancelButton mResetButton mApplyButton"},
        };
        for (const char* look : {"dark", "light"}) {
            for (const auto& [bar, buttons] : bars) {
                for (const QString& button : QString::fromLatin1(buttons).split(u' '))
                    QTest::addRow("%s, %s %s", look, bar, qPrintable(button))
                        << QString::fromLatin1(look) << QString::fromLatin1(bar) << button;
            }
        }
    }

    /// At pixel ratio 1 the hole of each round button opens all the way somewhere, so the icon reads as strongly as
    /// the disc stands out from the window, and at 3:1 at least.
    void theIconsOpenOnWholePixels()
    {
        QFETCH(QString, look);
        QFETCH(QString, bar);
        QFETCH(QString, button);
        Test::applyTheme(look);
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        const std::unique_ptr<QWidget> widget = makeBar(bar);

        const QImage image = grabbed(*widget, qPrintable(button));
        QVERIFY(!image.isNull());
        const Hole hole = holeIn(image);
        QVERIFY2(channelDistance(hole.strongest, hole.window) <= 2,
                 qPrintable(QStringLiteral("the hole opens to %1 of the window's %2")
                                .arg(hole.strongest.name(), hole.window.name())));
        QVERIFY2(Test::contrast(hole.strongest, hole.disc) >= 3.0,
                 qPrintable(QStringLiteral("%1:1").arg(Test::contrast(hole.strongest, hole.disc))));
    }

    void resetLooksTheSameInEveryBar_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("dark") << QStringLiteral("dark");
        QTest::newRow("light") << QStringLiteral("light");
    }

    /// One command, one look: the Reset of the keep-and-erase bar, of both gradient bars and of the crop bar.
    void resetLooksTheSameInEveryBar()
    {
        QFETCH(QString, look);
        Test::applyTheme(look);
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        const VeskQuickMaskOptionsBar2 keepAndErase;
        const VeskMaskingGradientOptionsBar linear(true);
        const VeskMaskingGradientOptionsBar radial(false);
        const VeskCropOptionsBar crop;

        const QImage reset = grabbed(keepAndErase, "mResetButton");
        QVERIFY(!reset.isNull());
        QCOMPARE(grabbed(linear, "mResetButton"), reset);
        QCOMPARE(grabbed(radial, "mResetButton"), reset);
        QCOMPARE(grabbed(crop, "mResetButton"), reset);
    }
};

} // namespace

VX_TEST_SUITE(RoundButtonIconsTest)
#include "RoundButtonIconsTest.moc"
