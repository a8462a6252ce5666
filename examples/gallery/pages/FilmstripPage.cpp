#include "Filmstrips.h"
#include "Page.h"
#include "samples/SamplePhotos.h"

#include <FolderController.h>
#include <FolderLeader.h>
#include <FolderModel.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>

#include <QBoxLayout>

namespace {

using namespace Gallery;

constexpr int kColumns = 6;

/// The folder browser with a filmstrip under it that follows its folder and selection.
class FilmstripPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy)

public:
    FilmstripPage()
    {
        mView->setGridMode(GridMode::VerticalGrid);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(mView, 1);
        auto* strip = new QVBoxLayout;
        strip->addWidget(mStrip->view());
        layout->addLayout(strip);
        endUnderGrid(strip, mView);

        mLeader->lead(*mStrip);
        // The third photo is selected, so the strip shows it marked.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const std::vector<VXExploreKey> keys = mGrid.sortedKeys();
                if (keys.size() > 2)
                    mGrid.selectBrowseItem(keys[2], true, kVXMostSelected);
            },
            Qt::QueuedConnection);
    }

    ~FilmstripPage() override { mStrip->setLeader(nullptr); }

    /// The grid's own hint follows what it has listed so far, which would make the window of a screenshot grow from
    /// one picture to the next; the page takes the size that it is given.
    QSize sizeHint() const override { return minimumSizeHint(); }

    bool isBusy() const { return mModel.isLoading() || mStripProgress.isBusy(*mStrip); }

private:
    VeskGraphicsView* const mView = new VeskGraphicsView;
    FolderModel mModel{photoFolder()};
    FolderController mGrid{kColumns, mView, &mModel};
    VeskFilmstrip* const mStrip = new VeskFilmstrip(this);
    const VXRef<FolderLeader> mLeader = makeRef<FolderLeader>(mModel, mGrid);
    StripProgress mStripProgress;
};

const Page kPage(Area::Browse, "Filmstrip", []() -> QWidget* { return new FilmstripPage; });

} // namespace

#include "FilmstripPage.moc"
