/*
 * Checks who holds the references to histogram images and requests. Objects made with new go into
 * a VXRef through adopt, which takes over their first reference, so a count is the test's own
 * share plus what the object under test holds. The setters differ: setHistogramImage adds a
 * reference itself, while setHistogramRequest takes over one that the caller has added.
 */
#include <support/Suite.h>

#include <vxcore/base/VXRef.h>
#include <vxcore/curves/VXHistogramDescription.h>
#include <vxcore/curves/VXHistogramRequest.h>
#include <vxcore/imaging/VXImage.h>

namespace {

class VXHistogramRequestTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void aRequestKeepsItsAnswer()
    {
        VXHistogramRequest request(kVXBezierCurveBlue, VXRectFMake(0, 0, 210, 210));
        QCOMPARE(request.curveType(), kVXBezierCurveBlue);
        QVERIFY(!request.getHistogramVXImageCopy());

        const auto image = VXRef<__VXImage>::adopt(new __VXImage(QImage(4, 4, QImage::Format_ARGB32)));
        request.setHistogramImage(image.get());
        QCOMPARE(image->RefCount(), 2);
        // Despite the name this is the same image with one more reference. The caller has to
        // release it, which adopt arranges here.
        const auto copy = VXRef<__VXImage>::adopt(request.getHistogramVXImageCopy());
        QCOMPARE(copy.get(), image.get());
        QCOMPARE(image->RefCount(), 3);
        // Null drops the image held by the request, which leaves the references of image and copy.
        request.setHistogramImage(nullptr);
        QCOMPARE(image->RefCount(), 2);
    }

    void aDescriptionStartsDirtyAndOwnsItsRequest()
    {
        const auto first = VXRef<VXHistogramRequest>::adopt(new VXHistogramRequest(kVXBezierCurveRed, {}));
        const auto second = VXRef<VXHistogramRequest>::adopt(new VXHistogramRequest(kVXBezierCurveRed, {}));
        {
            VXHistogramDescription description;
            QVERIFY(description.dirty);
            QVERIFY(!description.hasImage());

            // Adds the reference that the description is about to take over; without it the count
            // would fall short when the description lets go.
            first->AddRef();
            description.setHistogramRequest(first.get());
            QCOMPARE(first->RefCount(), 2);
            // The same request again brings its own reference, which replaces the one held.
            first->AddRef();
            description.setHistogramRequest(first.get());
            QCOMPARE(first->RefCount(), 2);

            second->AddRef();
            // Setting another request releases the first one and holds the second.
            description.setHistogramRequest(second.get());
            QCOMPARE(first->RefCount(), 1);
            QCOMPARE(second->RefCount(), 2);

            description.setHistogramPixmap(QPixmap(8, 8));
            QVERIFY(description.hasImage());
        }
        // The end of the scope destroyed the description, which gave its reference back.
        QCOMPARE(second->RefCount(), 1);
    }
};

} // namespace

VX_TEST_SUITE(VXHistogramRequestTest)
#include "VXHistogramRequestTest.moc"
