/*
 * Shows the curves editor working on a sample photo. CurvesHost plays the application around a
 * VeskCurvesWidget: it keeps its own four curves, redraws a small preview through them when the
 * editor reports a change, and answers the editor's requests for histogram images. Mouse presses
 * on the preview go back to the editor as dropper calls. The panel has to exist before its host,
 * and either may be destroyed first. createPage makes two such pairs, the second with its preview
 * hidden.
 */
#include "Page.h"
#include "samples/Landscape.h"

#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExplorePhotoHistogram.h>
#include <vxcore/curves/IVXHistogramListener.h>
#include <vxcore/curves/IVXHistogramProvider.h>
#include <vxcore/curves/VXHistogramRequest.h>
#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/curves/VeskBezierWidget.h>
#include <vxwidgets/editors/curves/VeskCurvesWidget.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <array>
#include <span>

namespace {

using namespace Gallery;

constexpr QSize kPhotoSize(1080, 720);
constexpr QSize kPreviewSize(300, 200);
// One composite curve plus red, green and blue. VXBezierCurveType values serve as indices into
// mCurves, with 0 for the composite and 1 to 3 for the colours.
constexpr int kChannelCount = 4;
/// The curves that the editor works on.
constexpr int kCurveSize = VeskBezierWidget::kCurveSize;
constexpr int kCurvePoints = VeskBezierWidget::kMaxControlPoints;

/// The sample photo's levels, one chart a channel: the three colours for All, and one in grey for each colour.
QImage histogramChart(const QImage& inPhoto, VXBezierCurveType inCurveType, const QSize& inSize)
{
    QImage levels = inPhoto.convertToFormat(QImage::Format_RGB32);
    if (inCurveType != kVXBezierCurveComposite) {
        // Picks the channel's byte out of 0xAARRGGBB. For pixel 0xff336699 and the green curve,
        // the shift of 8 gives level 0x66, and the pixel turns into the grey 0x666666.
        const int shift = inCurveType == kVXBezierCurveRed ? 16 : inCurveType == kVXBezierCurveGreen ? 8 : 0;
        for (int y = 0; y < levels.height(); ++y) {
            for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(levels.scanLine(y)), levels.width())) {
                const int level = (pixel >> shift) & 0xff;
                pixel = qRgb(level, level, level);
            }
        }
    }
    return VXExplorePhotoHistogram(levels).makeImage().scaled(inSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A host's adjustment: the photo, its four curves, and a preview with the curves applied. It answers the editor's
/// histogram requests, and drives the dropper from presses on the preview: the picked colour sets a point, and
/// dragging up or down raises or lowers it.
class CurvesHost : public QLabel, public IVXHistogramProvider
{
public:
    explicit CurvesHost(VeskCurvesWidget* inPanel)
        : mPanel(inPanel)
        , mPhoto(landscape(2041, kPhotoSize))
        , mPreviewSource(mPhoto.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation))
    {
        for (VXRef<VXBezierCurve>& curve : mCurves)
            curve = VXRef<VXBezierCurve>::adopt(new VXBezierCurve(kVXBezierCurveComposite, kCurveSize, kCurvePoints));
        // One label pixel equals one preview pixel, which lets mousePressEvent use the mouse
        // position directly to look up a colour.
        setFixedSize(mPreviewSource.size());
        setToolTip("With the dropper on, drag up or down over an area to brighten or darken it");

        const auto keep = [this](VXBezierCurveType inType, VXBezierCurve* inCurve) {
            *mCurves.at(std::size_t(inType)) = *inCurve;
            applyCurves();
        };
        connect(mPanel, &VeskCurvesWidget::curveChanging, this, keep);
        connect(mPanel, &VeskCurvesWidget::curveChanged, this, keep);
        connect(mPanel->getHistogramWidget(), &VeskBezierWidget::resetAllChannelsSignal, this, [this] { resetAll(); });
        mPanel->getDropButton()->setCheckable(true);
        mPanel->getHistogramWidget()->setHistogramProvider(this);
        applyCurves();
    }

    ~CurvesHost() override
    {
        // Takes the host out of the editor so that no request reaches a destroyed object. mPanel
        // is a QPointer and reads as null if the panel went first.
        if (mPanel)
            mPanel->getHistogramWidget()->setHistogramProvider(nullptr);
    }

    // The lambda holds a VXRef, which keeps the request alive until the timer fires, and with this
    // as context Qt drops the call if the host is gone by then. Listeners must not register or
    // unregister from inside the callback, as the loop walks mListeners itself.
    void requestHistogram(VXHistogramRequest* inRequest) override
    {
        // Answered later, as a provider that works on its own thread would.
        QTimer::singleShot(0, this, [this, request = VXRef<VXHistogramRequest>(inRequest)] {
            const QSize size = request->rect().toQRectF().size().toSize();
            const auto image = VXRef<__VXImage>::adopt(new __VXImage(
                histogramChart(mPhoto, request->curveType(), size).convertToFormat(QImage::Format_ARGB32)));
            request->setHistogramImage(image.get());
            for (IVXHistogramListener* listener : std::as_const(mListeners))
                listener->onNewHistogramAvailable(request->curveType());
        });
    }
    void addHistogramListener(IVXHistogramListener* inListener) override { mListeners << inListener; }
    void removeHistogramListener(IVXHistogramListener* inListener) override { mListeners.removeAll(inListener); }

    /// Loads a point on the composite curve and two on the red one, and shows the given channel.
    void loadSample(VXBezierCurveType inShown)
    {
        VXBezierCurve red(kVXBezierCurveRed, kCurveSize, kCurvePoints);
        // The y axis points down, as table subtracts from 255. On a curve of 256 samples, {62,
        // 168} puts input 62 at output 255 - 168 = 87, and {146, 50} puts 146 at 205, so both
        // points raise the red.
        red.setControlPoint(3, {62, 168});
        red.setControlPoint(7, {146, 50});
        red.setSelectedControlPoint(7);
        *mCurves[kVXBezierCurveRed] = red;
        mPanel->updateCurve(kVXBezierCurveRed, &red);
        VXBezierCurve composite(kVXBezierCurveComposite, kCurveSize, kCurvePoints);
        composite.setControlPoint(5, {105, 86});
        composite.setSelectedControlPoint(5);
        *mCurves[kVXBezierCurveComposite] = composite;
        mPanel->updateCurve(kVXBezierCurveComposite, &composite);
        mPanel->setActiveCurve(inShown);
        applyCurves();
    }

protected:
    void mousePressEvent(QMouseEvent* inEvent) override
    {
        if (!mPanel->getDropButton()->isChecked())
            return;
        mDropperStart = inEvent->position().toPoint();
        mPanel->magicDropperStarted();
        // The colour comes from mPreviewSource, before the curves are applied, so the pick does
        // not depend on the current curves. The amount is 0 because no drag has happened yet.
        mPanel->magicDropperChanging(mPreviewSource.pixelColor(mDropperStart), 0.0f);
    }

    void mouseMoveEvent(QMouseEvent* inEvent) override
    {
        if (!mPanel->getDropButton()->isChecked() || !(inEvent->buttons() & Qt::LeftButton))
            return;
        // Upward drags are positive, as a share of the preview's height: at 200 pixels high, 50 up
        // gives 0.25 and 50 down gives -0.25.
        const float amount = float(mDropperStart.y() - inEvent->position().y()) / float(height());
        mPanel->magicDropperChanging(QColor(), amount);
    }

    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (mPanel->getDropButton()->isChecked())
            mPanel->magicDropperStopped();
    }

private:
    void resetAll()
    {
        // Remembered first, since the loop updates the four channels in the editor and the user's
        // channel is made active again afterwards.
        const VXBezierCurveType shown = mPanel->getHistogramWidget()->getCurrentCurveType();
        for (int type = kChannelCount - 1; type >= 0; --type) {
            mCurves.at(std::size_t(type))->reset();
            mPanel->updateCurve(VXBezierCurveType(type), mCurves.at(std::size_t(type)).get());
        }
        mPanel->setActiveCurve(shown);
        applyCurves();
    }

    /// The output level of each input level, on 0..255.
    std::array<int, 256> table(VXBezierCurve& ioCurve) const
    {
        ioCurve.calculateCurve();
        std::vector<std::uint8_t> samples;
        ioCurve.getSamplePoints(samples);
        // Scales the sample count to 256 levels and needs at least two samples, as it divides by
        // last. With 101 samples, level 128 reads sample 50; a value of 25 there gives 255 - 63 =
        // 192. Samples have to lie within 0 to last, since applyCurves uses the results as
        // indices.
        const int last = int(samples.size()) - 1;
        std::array<int, 256> levels{};
        for (int level = 0; level < 256; ++level)
            levels.at(level) = 255 - samples.at(std::size_t(level * last / 255)) * 255 / last;
        return levels;
    }

    // Each channel goes through its own curve first and the composite curve second; swapping the
    // two would change the picture. Work starts from mPreviewSource each time, so edits do not
    // pile up, and scanLine detaches the working image, which leaves the source as it was.
    void applyCurves()
    {
        const std::array<int, 256> all = table(*mCurves[0]);
        std::array<std::array<int, 256>, 3> colours{table(*mCurves[1]), table(*mCurves[2]), table(*mCurves[3])};
        QImage preview = mPreviewSource.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < preview.height(); ++y) {
            for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(preview.scanLine(y)), preview.width()))
                pixel = qRgb(all.at(colours[0].at(qRed(pixel))), all.at(colours[1].at(qGreen(pixel))),
                             all.at(colours[2].at(qBlue(pixel))));
        }
        setPixmap(QPixmap::fromImage(preview));
    }

    /// A sibling on the page, which may go first.
    QPointer<VeskCurvesWidget> mPanel;
    // Has to stay declared before mPreviewSource, which the constructor scales from it: members
    // initialise in declaration order.
    QImage mPhoto;
    QImage mPreviewSource;
    std::array<VXRef<VXBezierCurve>, kChannelCount> mCurves;
    QList<IVXHistogramListener*> mListeners;
    QPoint mDropperStart;
};

QWidget* createPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Curves");

    auto* panel = new VeskCurvesWidget;
    auto* host = new CurvesHost(panel);
    host->loadSample(kVXBezierCurveComposite);
    sheet->addColumns({{"All channels", panel}, {"The sample photo with the curves", host}});

    // The same adjustment on its red channel, whose photo would look as the one above.
    auto* redPanel = new VeskCurvesWidget;
    auto* redHost = new CurvesHost(redPanel);
    redHost->loadSample(kVXBezierCurveRed);
    // The hidden host still answers the red panel's histogram requests and keeps its curves. It is
    // in no row, so the sheet is made its parent and destroys it.
    redHost->setParent(sheet);
    redHost->hide();
    sheet->addColumns({{"The red channel", redPanel}});
    return sheet;
}

const Page kPage(Area::Editors, "Curves", createPage);

} // namespace
