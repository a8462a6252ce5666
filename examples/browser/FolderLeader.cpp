#include "FolderLeader.h"

#include "FolderController.h"
#include "FolderModel.h"

#include <vxcore/imaging/VXImage.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

FolderLeader::FolderLeader(FolderModel& inModel, FolderController& inGrid, VXSelectionTypeID inSharedKind)
    : mModel(inModel)
    , mGrid(inGrid)
    , mSharedKind(inSharedKind)
{
    // A leader shares its selection through the one that the strip holds; with a private one of its own the strip
    // would neither follow the grid nor be followed by it.
    inGrid.shareSelection(inSharedKind);
    // The strip draws the grid's thumbnails, so it learns of each new one.
    QObject::connect(&inModel, &VeskBrowserModel::itemImageReadySignal, &mConnections,
                     [this](const VXExploreKey& inKey) {
                         if (mFollower)
                             mFollower->itemImageReady(inKey);
                     });
    // A new folder, a filter or a sort changes what the grid lays out.
    QObject::connect(&inGrid, &VeskBrowserController::itemsInitialized, &mConnections, [this] { reload(); });
}

void FolderLeader::lead(VeskFilmstrip& ioStrip)
{
    const bool secondary = mSharedKind == kVXSelectionTypeSecondary;
    ioStrip.initController([secondary](VeskGraphicsView* inView, VeskFilmstripModel* inModel, VeskFilmstrip* inFacade) {
        return new VeskFilmstripController(inView, inModel, inFacade, secondary);
    });
    const auto style = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
    style->setImplementation(VeskBrowserCellStyle::Square);
    ioStrip.controller()->setCellStyle(style.get());
    ioStrip.controller()->activate();
    ioStrip.setLeader(this);
    ioStrip.setVisible(true);
}

void FolderLeader::reload()
{
    if (mFollower)
        mFollower->reloadModel();
}

void FolderLeader::setFollower(IFilmstripFollower* inFollower)
{
    mFollower = inFollower;
    // The strip asks for the list only when told to, and a new follower has nothing yet. The reload reaches the strip
    // through its event queue, once setLeader() has returned.
    reload();
}

VXExploreResultView* FolderLeader::resultView()
{
    return mModel.contents();
}

__VXImage* FolderLeader::previewForItem(const VXExploreKey& inKey, const QSize& inSize, VeskBrowserRenderContext*, bool,
                                        bool& outAvailable, int& outLevel, int& outTag)
{
    outAvailable = true;
    outLevel = 0;
    outTag = 0;
    // The grid's own picture, in the colours of the grid's screen; one that is still on its way comes later through
    // itemImageReady().
    const QImage image = mModel.imageForItem(inKey, mGrid.renderContext(), inSize, false);
    return image.isNull() ? nullptr : makeRef<__VXImage>(image).detach();
}

QString FolderLeader::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType)
{
    return mModel.labelForItem(inKey, inType);
}

VXExploreKey FolderLeader::parent(const VXExploreKey& inKey)
{
    return mModel.parent(inKey);
}

bool FolderLeader::isContainer(const VXExploreKey& inKey)
{
    return mModel.isContainer(inKey);
}

VXQtPath FolderLeader::getObjectPathByID(const VXExploreKey& inKey)
{
    return mModel.getObjectPathByID(inKey);
}

VXExploreKey FolderLeader::getObjectIDByPath(const VXQtPath& inPath)
{
    return mModel.getObjectIDByPath(inPath);
}

/// The grid holds the same selection, so it only has to show the change.
void FolderLeader::followerSelectionChanged(const VXExploreKey& inKey)
{
    mGrid.ensureItemVisible(inKey);
    Q_EMIT mGrid.browseItemSelectionChanged();
}

VeskBrowserItemEditHandler* FolderLeader::editHandler()
{
    return mGrid.editHandler();
}

VeskBrowserMetadataDelegate* FolderLeader::metadataDelegate()
{
    return mGrid.metadateDelegate();
}
