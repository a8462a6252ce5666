/*
 * Checks the curve model on its own, without a widget: its points, the samples computed from them,
 * the slot a press would use, the selection and copying. A curve has a fixed number of slots, of
 * which the first and the last hold its end points from the start. setControlPoint takes pixels
 * while pointAt gives shares of the size, and y grows downwards in both, so the identity runs from
 * (0, 1) to (1, 0). calculateCurve fills the samples, so samplesOf calls it before it reads them.
 */
#include <support/Suite.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/curves/VXBezierCurve.h>

#include <cmath>
#include <vector>

namespace {

// Columns run from 0 to 209, so shares are taken of 209 and not of 210.
constexpr int kSize = 210;
// Slots 0 and 10 are the ends, which leaves nine for points between them.
constexpr int kSlots = 11;

std::vector<std::uint8_t> samplesOf(VXBezierCurve& ioCurve)
{
    ioCurve.calculateCurve();
    std::vector<std::uint8_t> samples;
    ioCurve.getSamplePoints(samples);
    return samples;
}

int activeCount(const VXBezierCurve& inCurve)
{
    std::vector<_VXPoint> points;
    inCurve.getActiveControlPoints(points);
    return int(points.size());
}

class VXBezierCurveTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void startsAsTheIdentityOnItsEndSlots()
    {
        VXBezierCurve curve(kVXBezierCurveRed, kSize, kSlots);
        QCOMPARE(curve.type(), kVXBezierCurveRed);
        QCOMPARE(curve.controlPointCount(), kSlots);
        QCOMPARE(curve.selectedControlPoint(), 0);
        QCOMPARE(curve.pointAt(0), (_VXPointF{0.0f, 1.0f}));
        QCOMPARE(curve.pointAt(kSlots - 1), (_VXPointF{1.0f, 0.0f}));
        // A negative x marks a slot as free.
        for (int slot = 1; slot < kSlots - 1; ++slot)
            QVERIFY(curve.pointAt(slot).x < 0.0f);
        // Slots outside the range read like free ones, so a caller can look at a neighbour without
        // checking the bounds first.
        QVERIFY(curve.pointAt(-1).x < 0.0f && curve.pointAt(kSlots).x < 0.0f);

        const std::vector<std::uint8_t> samples = samplesOf(curve);
        QCOMPARE(int(samples.size()), kSize);
        // The value is a row counted from the top: column 0 gives 209, the bottom, and column 209
        // gives 0.
        for (int x = 0; x < kSize; ++x)
            QCOMPARE(int(samples[x]), kSize - 1 - x);
        QCOMPARE(curve.minControlPointX(), 0);
        QCOMPARE(curve.maxControlPointX(), kSize - 1);
    }

    void passesThroughItsPointsWithoutOvershooting()
    {
        VXBezierCurve curve(kVXBezierCurveComposite, kSize, kSlots);
        // Leaves free slots between the points, which the calculation has to pass over.
        curve.setControlPoint(3, {60, 190});
        curve.setControlPoint(5, {105, 40});
        curve.setControlPoint(7, {150, 30});
        const std::vector<std::uint8_t> samples = samplesOf(curve);
        QCOMPARE(int(samples[0]), 209);
        QCOMPARE(int(samples[60]), 190);
        QCOMPARE(int(samples[105]), 40);
        QCOMPARE(int(samples[150]), 30);
        QCOMPARE(int(samples[209]), 0);
        // A rising tone curve never turns back, however sharply its points bend it.
        for (int x = 1; x < kSize; ++x)
            QVERIFY2(samples[x] <= samples[x - 1], qPrintable(QString::number(x)));

        // Flat beyond the first and the last point.
        curve.setControlPoint(0, {30, 180});
        // The curve now starts at column 30 and ends at column 180, so columns 0 to 29 repeat 180
        // and those after 180 repeat 20.
        curve.setControlPoint(kSlots - 1, {180, 20});
        const std::vector<std::uint8_t> clipped = samplesOf(curve);
        QCOMPARE(int(clipped[0]), 180);
        QCOMPARE(int(clipped[29]), 180);
        QCOMPARE(int(clipped[200]), 20);
    }

    void keepsItsHeightsUnroundedForDrawing()
    {
        // Between two end points only, the curve is the straight line through them, which mostly falls between pixels.
        VXBezierCurve curve(kVXBezierCurveComposite, kSize, kSlots);
        curve.setControlPoint(kSlots - 1, {209, 100});
        const std::vector<std::uint8_t> samples = samplesOf(curve);
        const std::vector<float>& heights = curve.exactSamplePoints();
        QCOMPARE(int(heights.size()), kSize);
        int between = 0;
        for (int x = 0; x < kSize; ++x) {
            // Falls 109 rows over 209 columns. At column 100 that is 209 - 52.15 = 156.85, which
            // the byte sample rounds to 157.
            const float line = 209.0f - 109.0f * float(x) / 209.0f;
            QVERIFY2(std::abs(heights[x] - line) < 1e-3f, qPrintable(QString::number(x)));
            QCOMPARE(int(samples[x]), int(std::lround(heights[x])));
            between += heights[x] != std::round(heights[x]);
        }
        // 109 and 209 have no common factor, so the exact line meets a whole row only at columns 0
        // and 209. Heights that had been rounded early would leave the count at 0.
        QVERIFY(between > kSize / 2);
    }

    void pressesFindAPointOrASlotBetweenNeighbours_data()
    {
        QTest::addColumn<QList<int>>("pointsX");
        QTest::addColumn<float>("pressX");
        QTest::addColumn<int>("slot");

        // 11.5 columns from a point still takes that point, while the row with 118 shows that 13
        // columns do not.
        QTest::newRow("near the first point") << QList<int>{} << 11.5f << 0;
        QTest::newRow("near the last point") << QList<int>{} << 198.0f << 10;
        // With no point in reach the slot follows the share of the width: 100 / 209 × 10 = 4.78,
        // so slot 5.
        QTest::newRow("in the middle") << QList<int>{} << 100.0f << 5;
        QTest::newRow("near a middle point") << QList<int>{105} << 114.0f << 5;
        // 118 / 209 × 10 = 5.65 rounds to slot 6, which is free and lies to the right of the point
        // in slot 5.
        QTest::newRow("beyond its reach") << QList<int>{105} << 118.0f << 6;
        QTest::newRow("left of it, by share of the width") << QList<int>{105} << 42.0f << 2;
        // 58 is 18 columns from the point at 40 and 22 from the one at 80; at 62 it is the other
        // way round.
        QTest::newRow("no free slot between, nearer below") << QList<int>{40, 80} << 58.0f << 2;
        QTest::newRow("no free slot between, nearer above") << QList<int>{40, 80} << 62.0f << 3;
    }

    void pressesFindAPointOrASlotBetweenNeighbours()
    {
        QFETCH(QList<int>, pointsX);
        QFETCH(float, pressX);
        QFETCH(int, slot);

        VXBezierCurve curve(kVXBezierCurveComposite, kSize, kSlots);
        // Consecutive slots from the one that the first x would take.
        int next = int(std::lround(pointsX.value(0) / 209.0 * 10.0));
        // For {40, 80} the first slot is 1.91 rounded to 2, so the points fill slots 2 and 3 and
        // leave none free between them. An empty list skips the loop and keeps just the two ends.
        for (const int x : pointsX)
            curve.setControlPoint(next++, {x, kSize - 1 - x});
        QCOMPARE(curve.getClosestControlPoint(pressX), slot);
    }

    void placesAPointBetweenItsNeighbours()
    {
        VXBezierCurve curve(kVXBezierCurveComposite, kSize, kSlots);
        curve.setControlPoint(5, {105, 100});
        QCOMPARE(curve.pointIndex(0.2f), 2);
        QCOMPARE(curve.pointIndex(0.8f), 8);
        // The share alone would give slot 5, but that is taken by the point at 105 / 209 = 0.502.
        // As 0.51 lies to the right of it, the next slot is used, which keeps slots and columns in
        // the same order.
        QCOMPARE(curve.pointIndex(0.51f), 6);
    }

    void passesTheSelectionOnWhenTheSelectedSlotGoes()
    {
        VXBezierCurve curve(kVXBezierCurveComposite, kSize, kSlots);
        curve.setControlPoint(4, {80, 120});
        curve.setControlPoint(6, {120, 80});
        curve.setSelectedControlPoint(6);
        // Clearing a slot other than the selected one leaves the selection alone.
        curve.clearControlPoint(4);
        QCOMPARE(curve.selectedControlPoint(), 6);
        curve.clearControlPoint(6);
        QCOMPARE(curve.selectedControlPoint(), 0);
        QCOMPARE(activeCount(curve), 2);
        // An end slot can be cleared too; the selection then goes to the one point left, in slot
        // 10.
        curve.clearControlPoint(0);
        QCOMPARE(curve.selectedControlPoint(), 10);
        // A slot out of range selects nothing instead of keeping the old selection.
        curve.setSelectedControlPoint(42);
        QCOMPARE(curve.selectedControlPoint(), -1);
    }

    void convertsBetweenPercentAndPixels()
    {
        const VXBezierCurve curve(kVXBezierCurveComposite, kSize, kSlots);
        // Half of 209 is 104.5, which rounds up to 105.
        QCOMPARE(curve.convertPercentToPixels({0.5f, 1.0f}), (_VXPoint{105, 209}));
        QCOMPARE(curve.convertPixelsToPercent({209, 0}), (_VXPointF{1.0f, 0.0f}));
        QCOMPARE(curve.convertPercentToPixels(curve.convertPixelsToPercent({37, 150})), (_VXPoint{37, 150}));
        QVERIFY(curve.isValidControlPoint({0.0f, 1.0f}));
        QVERIFY(!curve.isValidControlPoint({-1.0f, 0.5f}));
        QVERIFY(!curve.isValidControlPoint({0.5f, 1.5f}));
    }

    void aCopyOnTheHeapIsCountedApart()
    {
        VXBezierCurve curve(kVXBezierCurveGreen, kSize, kSlots);
        curve.setControlPoint(5, {105, 30});
        auto copy = VXRef<VXBezierCurve>::adopt(new VXBezierCurve(kVXBezierCurveComposite, kSize, kSlots));
        *copy = curve;
        // Assigning copies the type and the points but must leave the reference count alone, or
        // the heap object would be released at the wrong time.
        QCOMPARE(copy->RefCount(), 1);
        QCOMPARE(copy->type(), kVXBezierCurveGreen);
        QCOMPARE(copy->pointAt(5), curve.pointAt(5));
        // Empties the original's middle slot; the copy has points of its own and keeps them.
        curve.reset();
        QVERIFY(copy->pointAt(5).x > 0.0f);
    }
};

} // namespace

VX_TEST_SUITE(VXBezierCurveTest)
#include "VXBezierCurveTest.moc"
