#include "Targets.h"

#include <support/TestBrowser.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QGraphicsLayout>

namespace {

/// Places one cell as a layout pass does, for one photo after another. The argument is the cell style.
class CellRun
{
public:
    explicit CellRun(const benchmark::State& inState)
        : mTheme(VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme()))
    {
        mTheme->setImplementation(VeskBrowserCellStyle(inState.range(0)));
        for (int number = 0; number < kPhotos; ++number) {
            mItems.push_back(makeRef<VeskBrowserModelItemFile>());
            mItems.back()->setKey(Test::SyntheticBrowserModel::photoKey(number));
        }
    }

    void placeNext(BrowserItem& ioCell)
    {
        const int number = mPlaced++ % kPhotos;
        if (ioCell.isInitDone()) {
            ioCell.configure(mItems[number].get(), true);
        } else {
            ioCell.setCellStyle(mTheme.get());
            ioCell.finishInit(mItems[number].get(), &mBrowser.controller);
            mScene.addItem(&ioCell);
        }
        ioCell.setMetadata({.rating = number % 6, .userFlag = number % 3, .nonDestructiveSettings = number % 2});
        ioCell.setGeometry(0, 0, 200, 200);
        ioCell.layout()->activate();
        QCoreApplication::sendPostedEvents();
    }

private:
    static constexpr int kPhotos = 60;

    Test::Browser<> mBrowser{{.photos = kPhotos}};
    QGraphicsScene mScene;
    const VXRef<VeskBrowserTheme> mTheme;
    std::vector<VXRef<VeskBrowserModelItem>> mItems;
    int mPlaced = 0;
};

void buildCell(benchmark::State& ioState)
{
    Test::applyTheme();
    CellRun run(ioState);
    for (auto _ : ioState) {
        BrowserItem cell;
        run.placeNext(cell);
    }
}
BENCHMARK(buildCell)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void recycleCell(benchmark::State& ioState)
{
    Test::applyTheme();
    CellRun run(ioState);
    BrowserItem cell;
    for (auto _ : ioState)
        run.placeNext(cell);
}
BENCHMARK(recycleCell)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

const Bench::Target kRectangle{"Recycling a rectangle cell against building one", "recycleCell/0", "buildCell/0", 0.5};
const Bench::Target kSquare{"Recycling a square cell against building one", "recycleCell/1", "buildCell/1", 0.5};

} // namespace
