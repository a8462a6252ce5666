/*
 * Checks that a cell reused for another item looks and reacts just like a new one. The first two
 * tests record a new cell, take a cell through other contents, sizes and pointer states, then show
 * the first item again and compare pixel by pixel. As the comparison is exact, both sides must
 * pass through the same states in the same order, which is why faces() and looks() finish with the
 * cell left and unselected. The last test watches the lifetime of the object behind the cell
 * instead of its picture.
 */
#include "CellBench.h"

#include <support/ThemedSuite.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>
#include <vxwidgets/cells/kinds/VeskCroppedPicture.h>

#include <QPainter>

namespace {

using Style = VeskBrowserCellStyle;
using Test::CellBench;

/// Circumstances in which a cell takes on a kind.
struct Subject
{
    // The class name that the bench must report for this combination. An empty one means that the
    // cell takes on no kind.
    const char* kind;
    Style style = Style::Rectangle;
    ExploreItemType type = kExploreItemPhoto;
    VKGVMode mode = VKGVMode::Photos;
    QSize size = CellBench::kCellSize;
    /// For a heading, which has no key.
    VXRef<VeskBrowserModelItem> (*makeHeading)() = nullptr;
};

// Its instances share one signature, so a table row can hold the factory of any heading as a plain
// pointer.
template <typename Item>
VXRef<VeskBrowserModelItem> heading()
{
    return makeRef<Item>();
}

/// Every kind has a row here, and is then recycled into every other.
const Subject kSubjects[] = {
    {"VeskSquarePhotoBrowserItem", Style::Square},
    {"VeskSquareFolderBrowserItem", Style::Square, kExploreItemFolder},
    {"VeskKVRBrowserItem", Style::Rectangle, kExploreItemPhoto, VKGVMode::Presets},
    {"VeskKVRBrowserItem", Style::Rectangle, kExploreItemFolder, VKGVMode::Plain},
    {"VeskRectBrowserItem", Style::Rectangle},
    {"VeskRectBrowserItem", Style::None, kExploreItemVideo},
    {"VeskRecentBrowserItem", Style::Recent, kExploreItemVersion},
    {"VeskHdrBrowserItem", Style::HdrBracket},
    {"VeskFocusStackBrowserItem", Style::FocusStack},
    {"VeskImportBrowserItem", Style::Import, kExploreItemVideo},
    {"VeskPrintBrowserItem", Style::Print, kExploreItemStack},
    {"VeskStandaloneFilmStripBrowserItem", Style::StandaloneFilmStrip},
    {"VeskResizeFilmstripBrowserItem", Style::ResizeFilmstrip},
    {"VeskResizeFilmstripBrowserItem", Style::ResizeFilmstripWithoutSizes},
    {"VeskPresetBrowserItem2", Style::PresetTile, kExploreItemPhoto, VKGVMode::Presets},
    {"VeskPresetBrowserItem2", Style::PresetTile, kExploreItemFolder, VKGVMode::Plain},
    {"VeskListBrowserItem", Style::PresetList, kExploreItemPhoto, VKGVMode::Presets, {260, 28}},
    {"VeskListBrowserItem", Style::PresetList, kExploreItemFolder, VKGVMode::Presets, {260, 28}},
    {.kind = "VeskBannerBrowserItem", .size{600, 30}, .makeHeading = heading<VeskBrowserModelItemBanner>},
    {.kind = "VeskSimilarGroupBrowserItem", .size{600, 30}, .makeHeading = heading<VeskBrowserModelItemSimilarGroup>},
    {"", Style::Square, ExploreItemType(4)},
};

// The record of an ornate item. The tests switch between it and an empty one, so that an ornament
// left over from the former item shows. The label and colorName differ, so one cannot pass for the
// other.
BItemMetadataParams everything()
{
    return {.rating = 4,
            .userFlag = BrowserItemUserFlagLike,
            .label = "Blue",
            .layered = true,
            .versioned = true,
            .lrSettings = true,
            .nonDestructiveSettings = 1,
            .exposureText = "+2",
            .video = true,
            .duration = "1:24",
            .checked = false,
            .baseExposure = true,
            .focusDistance = 0.35f,
            .hasFocusDistance = true,
            .alreadyImported = true,
            .noiseReductionNotPreviewed = true,
            .colorName = "Green",
            .pixelSize = {1920, 1080},
            .stackCount = 12,
            .stackPosition = 3,
            .cullState = BrowserItemCullRejectStateRejected,
            .cullTraits = 3};
}

/// Shows an item with every ornament, or one with none.
void show(CellBench& ioBench, const Subject& inSubject, bool inOrnate, const QSize& inSize)
{
    const QString name = inOrnate ? "An ornate item whose name is too long for any cell.dng" : "Plain.jpg";
    const auto item = inSubject.makeHeading ? inSubject.makeHeading() : CellBench::item(name, inSubject.type);
    // A heading is made without name or type, so the label is set here for both sorts of item.
    item->setLabel(name);
    item->setCheckboxEnabled(inOrnate);

    // The style goes first, so that placing the item already happens under the style and mode of
    // the subject.
    ioBench.setStyle(inSubject.style, inSubject.mode);
    ioBench.place(item, inOrnate ? everything() : BItemMetadataParams(), inSize);
}

/// How the cell looks, and where it keeps a click from selecting it.
struct Face
{
    // The picture is rendered before the points are tried, because some controls take their place
    // from the last painting.
    explicit Face(CellBench& ioBench)
        : picture(ioBench.render())
    {
        // Tries every seventh pixel each way, which for a picture of 260 by 28 makes 38 by 4
        // points. A smaller step finds smaller differences but slows down every comparison.
        for (int y = 0; y < picture.height(); y += 7) {
            for (int x = 0; x < picture.width(); x += 7) {
                if (ioBench.cell->ignoreMouseClick({x, y}) || ioBench.cell->cullRejectHit(QPoint(x, y)))
                    hits.append({x, y});
            }
        }
    }

    QImage picture;
    QList<QPoint> hits;
};

/// At rest, selected and hovered.
QList<Face> faces(CellBench& ioBench)
{
    QList<Face> faces{Face(ioBench)};
    // A heading has no valid key and cannot be selected. Its resting face is then taken twice, so
    // the list has three entries for every subject.
    if (ioBench.cell->getCacheKey().isValid())
        ioBench.select({ioBench.cell->getCacheKey()});
    faces.append(Face(ioBench));
    // The selection still stands here, so the third face is hovered and selected at once.
    ioBench.hover({24, 12});
    faces.append(Face(ioBench));
    ioBench.leave();
    ioBench.select({});
    return faces;
}

/// A landscape photo with a different colour in every pixel, so that a picture moved or scaled by as much as one pixel
/// shows.
QImage texturedPhoto()
{
    // The largest 3 to 2 shape that fits into the size a square cell requests: a request of 300 by
    // 300 would give 300 by 200.
    const QSize shape = QSize(3, 2).scaled(VeskCroppedPicture::requestSize(CellBench::kCellSize), Qt::KeepAspectRatio);
    QImage photo(shape, QImage::Format_RGB32);
    // A step to the right changes red by 5 and a step down changes green by 3, both modulo 256, so
    // direct neighbours differ. The pixel at 60, 2 gets red 44, green 6 and blue 120.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 5 % 256, y * 3 % 256, (x * y) % 256));
    }
    return photo;
}

/// The cell on a device of the given ratio.
QImage renderAt(CellBench& ioBench, qreal inRatio)
{
    const QRectF cell(QPointF(), ioBench.cell->size());
    // The image counts device pixels while painting goes on in the cell's own units: a cell of 120
    // by 80 at ratio 2 fills an image of 240 by 160.
    QImage image(cell.size().toSize() * inRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(inRatio);
    // Some controls take their place from where the picture was last painted.
    for (int pass = 0; pass < 2; ++pass) {
        // Delivers pending layout requests, including those raised by the first pass, so that the
        // second paints the settled cell.
        QCoreApplication::sendPostedEvents();
        // Wipes out the first pass and gives a known colour to whatever the cell leaves unpainted.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        ioBench.scene.render(&painter, cell, cell);
    }
    return image;
}

/// At rest, hovered and selected.
QList<QImage> looks(CellBench& ioBench, qreal inRatio)
{
    QList<QImage> looks{renderAt(ioBench, inRatio)};
    // Unlike in faces(), the pointer leaves before the cell is selected, so the two states are
    // seen apart.
    ioBench.hover({100, 60});
    looks.append(renderAt(ioBench, inRatio));
    ioBench.leave();
    ioBench.select({ioBench.cell->getCacheKey()});
    looks.append(renderAt(ioBench, inRatio));
    ioBench.select({});
    return looks;
}

class CellRecyclingTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aRecycledCellIsAsGoodAsNew_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ornate");
        for (int index = 0; index < int(std::size(kSubjects)); ++index) {
            // The index goes into the row's name because several kinds occur more than once in the
            // table.
            QTest::addRow("%d %s, plain", index, kSubjects[index].kind) << index << false;
            QTest::addRow("%d %s, ornate", index, kSubjects[index].kind) << index << true;
        }
    }

    void aRecycledCellIsAsGoodAsNew()
    {
        QFETCH(int, index);
        QFETCH(bool, ornate);
        const Subject& subject = kSubjects[index];

        CellBench bench;
        show(bench, subject, ornate, subject.size);
        QCOMPARE(bench.kindName(), subject.kind);
        const QList<Face> fresh = faces(bench);

        const auto recycleFrom = [&](const Subject& inFormer, const QSize& inFormerSize) {
            // Each round starts from a new cell, so a failure points to the one former item named
            // in the message.
            bench.renewCell();
            // The former item is dressed the opposite way: an ornate one may leave something
            // behind, a plain one may have switched something off.
            show(bench, inFormer, !ornate, inFormerSize);
            // Hovering and painting make the former item build and place what appears only under
            // the pointer, so that those parts are recycled too.
            bench.hover({24, 12});
            bench.render();
            bench.leave();

            show(bench, subject, ornate, subject.size);
            QCOMPARE(bench.kindName(), subject.kind);
            const QList<Face> recycled = faces(bench);
            for (int state = 0; state < fresh.size(); ++state) {
                const QString where =
                    QString("from %1, %2 wide, in state %3").arg(inFormer.kind).arg(inFormerSize.width()).arg(state);
                // States count from 0: at rest, selected, then hovered as well.
                QVERIFY2(recycled[state].picture == fresh[state].picture, qPrintable(where));
                QVERIFY2(recycled[state].hits == fresh[state].hits, qPrintable(where));
            }
        };
        // The subject itself is among the formers, which covers a cell that keeps its kind and
        // changes only its ornaments.
        for (const Subject& former : kSubjects)
            recycleFrom(former, former.size);
        // The same kind once more, from another size: whatever was measured for 90 by 90 must be
        // measured again.
        recycleFrom(subject, {90, 90});
    }

    void aCellThatHasShownOthersDrawsAPhotoAsAFreshOneDoes_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<qreal>("ratio");
        for (const Style style : {Style::Square, Style::Rectangle}) {
            for (const QString theme : {"dark", "light"}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    QTest::addRow("%s, %s, ratio %g", style == Style::Square ? "squares" : "rectangles",
                                  qPrintable(theme), ratio)
                        << style << theme << ratio;
                }
            }
        }
    }

    /// A cell that comes back for another photo keeps what it measured and scaled before where it can. What it then
    /// draws must be what a cell that never showed anything draws. That one is handed the photo's middle already cut,
    /// so that nothing of the photo is left to crop.
    void aCellThatHasShownOthersDrawsAPhotoAsAFreshOneDoes()
    {
        QFETCH(Style, style);
        QFETCH(QString, theme);
        QFETCH(qreal, ratio);
        // The theme is set before the bench exists, so the new cell starts out with it. The guard
        // restores the usual one even if a check ends the test early.
        Test::applyTheme(theme);
        const auto restoreTheme = qScopeGuard([] { Test::applyTheme(); });

        const QImage photo = texturedPhoto();
        const QString name = "A name far too long for the cell it is shown in, which is cut.jpg";
        const auto item = [&](const QString& inName) {
            auto made = CellBench::item(inName);
            made->setLabel(inName);
            return made;
        };
        const BItemMetadataParams record{.rating = 3, .label = "Blue", .stackCount = 4};

        CellBench bench(style);
        bench.theme->setShowBottomLabel(VeskBrowserTheme::VisibleType::Always);
        // A rectangular cell shows the photo whole, so it gets the same image in both rounds; the
        // square one has its middle cut out beforehand.
        bench.model.picture = style == Style::Square
                                  ? photo.copy(VeskCroppedPicture::middleSquare(photo.size(), CellBench::kCellSize))
                                  : photo;
        bench.place(item(name), record);
        const QList<QImage> fresh = looks(bench, ratio);

        bench.renewCell();
        // From here on a square cell has to do the cropping itself, and must arrive at the pixels
        // of the picture cut beforehand.
        bench.model.picture = photo;
        // The same name in another room, another name in the same, and a round out of the scene and back.
        bench.place(item(name), record, {160, 200});
        // Each former content is painted as well as placed, so that what painting measures and
        // scales is there to be reused wrongly.
        renderAt(bench, ratio);
        bench.place(item("Another name that is also too long to be shown whole.jpg"), {});
        renderAt(bench, ratio);
        bench.scene.removeItem(bench.cell.get());
        bench.place(item(name), record);

        const QList<QImage> recycled = looks(bench, ratio);
        for (int state = 0; state < fresh.size(); ++state)
            QVERIFY2(recycled[state] == fresh[state], qPrintable(QString("in state %1").arg(state)));
    }

    void scrollingBuildsNoControls()
    {
        for (const Subject& subject : kSubjects) {
            // Headings and the subject without a kind are left out.
            if (subject.makeHeading || !*subject.kind)
                continue;

            CellBench bench;
            show(bench, subject, true, subject.size);
            // Watches the object behind the cell: the pointer turns null if placing the next item
            // replaces it.
            const QPointer kind = bench.cell->implementation();
            // The style and type stay and only the item changes, as when a cell scrolls on to the
            // next photo, so the same object must take the new item on.
            show(bench, subject, false, subject.size);
            QVERIFY2(kind, subject.kind);
        }
    }
};

} // namespace

VX_TEST_SUITE(CellRecyclingTest)
#include "CellRecyclingTest.moc"
