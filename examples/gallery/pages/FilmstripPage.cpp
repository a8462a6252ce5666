#include "FolderLeader.h"
#include "Page.h"
#include "samples/SamplePhotos.h"

#include <QBoxLayout>

namespace {

using namespace Gallery;

constexpr int kColumns = 6;

/// The gallery's folder browser, with the selection that filmstrips share.
class LeadingController : public FolderController
{
public:
    LeadingController(int inColumns, VeskGraphicsView* inView, FolderModel* inModel)
        : FolderController(inColumns, inView, inModel)
    {
        mSelection = stripSelection(kVXSelectionTypePrimary, this);
    }
};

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

        mLeader->lead(*mStrip, false);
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

    bool isBusy() const { return mModel.isLoading() || mLeader->isStripBusy(*mStrip); }

private:
    VeskGraphicsView* const mView = new VeskGraphicsView;
    FolderModel mModel{photoFolder()};
    LeadingController mGrid{kColumns, mView, &mModel};
    VeskFilmstrip* const mStrip = new VeskFilmstrip(this);
    const VXRef<FolderLeader> mLeader = makeRef<FolderLeader>(mModel, mGrid);
};

const Page kPage(Area::Browse, "Filmstrip", []() -> QWidget* { return new FilmstripPage; });

} // namespace

#include "FilmstripPage.moc"
