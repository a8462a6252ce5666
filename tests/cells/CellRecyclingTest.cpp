#include "CellBench.h"

#include <support/ThemedSuite.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>

namespace {

using Style = VeskBrowserCellStyle;
using Test::CellBench;

/// Circumstances in which a cell takes on a kind.
struct Subject
{
    const char* kind;
    Style style = Style::Rectangle;
    ExploreItemType type = kExploreItemPhoto;
    VKGVMode mode = VKGVMode::Photos;
    QSize size = CellBench::kCellSize;
    /// For a heading, which has no key.
    VXRef<VeskBrowserModelItem> (*makeHeading)() = nullptr;
};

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
    item->setLabel(name);
    item->setCheckboxEnabled(inOrnate);

    ioBench.setStyle(inSubject.style, inSubject.mode);
    ioBench.place(item, inOrnate ? everything() : BItemMetadataParams(), inSize);
}

/// How the cell looks, and where it keeps a click from selecting it.
struct Face
{
    explicit Face(CellBench& ioBench)
        : picture(ioBench.render())
    {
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
    if (ioBench.cell->getCacheKey().isValid())
        ioBench.select({ioBench.cell->getCacheKey()});
    faces.append(Face(ioBench));
    ioBench.hover({24, 12});
    faces.append(Face(ioBench));
    ioBench.leave();
    ioBench.select({});
    return faces;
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
            bench.renewCell();
            show(bench, inFormer, !ornate, inFormerSize);
            bench.hover({24, 12});
            bench.render();
            bench.leave();

            show(bench, subject, ornate, subject.size);
            QCOMPARE(bench.kindName(), subject.kind);
            const QList<Face> recycled = faces(bench);
            for (int state = 0; state < fresh.size(); ++state) {
                const QString where =
                    QString("from %1, %2 wide, in state %3").arg(inFormer.kind).arg(inFormerSize.width()).arg(state);
                QVERIFY2(recycled[state].picture == fresh[state].picture, qPrintable(where));
                QVERIFY2(recycled[state].hits == fresh[state].hits, qPrintable(where));
            }
        };
        for (const Subject& former : kSubjects)
            recycleFrom(former, former.size);
        recycleFrom(subject, {90, 90});
    }

    void scrollingBuildsNoControls()
    {
        for (const Subject& subject : kSubjects) {
            if (subject.makeHeading || !*subject.kind)
                continue;

            CellBench bench;
            show(bench, subject, true, subject.size);
            const QPointer kind = bench.cell->implementation();
            show(bench, subject, false, subject.size);
            QVERIFY2(kind, subject.kind);
        }
    }
};

} // namespace

VX_TEST_SUITE(CellRecyclingTest)
#include "CellRecyclingTest.moc"
