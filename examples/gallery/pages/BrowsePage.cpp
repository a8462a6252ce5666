#include "Filmstrips.h"
#include "Page.h"
#include "samples/SamplePhotos.h"

#include <FolderController.h>
#include <FolderLeader.h>
#include <FolderModel.h>
#include <vxcore/catalogue/VXExploreResultView.h>
#include <vxcore/catalogue/VXQtBrowseUtils.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxcore/view/VXCoreViewControllerNav.h>
#include <vxwidgets/browse/catalogue/VeskLabelDropTarget.h>
#include <vxwidgets/browse/filter/VeskBrowseFilter.h>
#include <vxwidgets/browse/filter/VeskSearchCriteriaMenu.h>
#include <vxwidgets/browse/info/VeskInfoBrowser.h>
#include <vxwidgets/browse/info/VeskInfoNavigator.h>
#include <vxwidgets/browse/info/VeskMetaDataBlockSelectionWidget.h>
#include <vxwidgets/browse/location/VeskBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseBreadcrumbBar.h>
#include <vxwidgets/browse/location/VeskBrowseOptionsBar.h>
#include <vxwidgets/browse/marks/VeskColorLabelsWidget.h>
#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeControlsWidget.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupeHeader.h>
#include <vxwidgets/browse/navigator/VeskNavigatorLoupePane.h>
#include <vxwidgets/browse/views/VeskSortComboBox.h>
#include <vxwidgets/browse/views/VeskViewModeWidgetWithPopup.h>
#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/panes/panes/VeskPaneControlsWidget.h>

#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMenu>
#include <QScrollArea>
#include <QStackedLayout>

namespace {

using namespace Gallery;

constexpr int kColumns = 5;
/// Wide enough for the five tabs of the navigator.
constexpr int kSideWidth = 340;
/// The detail view and the navigator show the chosen photo at no more than this on its longer side.
constexpr int kDetailPhotoSide = 1600;
/// The navigator's controls ask for no less than this.
constexpr int kNavigatorHeight = 240;

/// A photo's marks, which the catalogue does not keep: the page makes some up from the file's name, and keeps what
/// the user changes.
struct Marks
{
    int rating = 0;
    /// The stored name of the colour label; empty for none.
    QString label;
    BrowserItemUserFlag verdict = BrowserItemUserFlagNone;
};

/// The same marks for the same name in every run, so that a screenshot always shows the same grid.
Marks madeUpMarks(const QString& inName)
{
    quint32 hash = 2166136261u;
    for (const QChar character : inName)
        hash = (hash ^ character.unicode()) * 16777619u;
    const QString labels[] = {QString(),
                              QString(),
                              VXQtBrowseUtils::colorRed().first,
                              VXQtBrowseUtils::colorYellow().first,
                              VXQtBrowseUtils::colorGreen().first,
                              VXQtBrowseUtils::colorBlue().first,
                              VXQtBrowseUtils::colorPurple().first};
    return {int(hash % 6), labels[(hash / 6) % std::size(labels)], BrowserItemUserFlag((hash / 42) % 3)};
}

VXMetaDataUserFlags storedFlag(BrowserItemUserFlag inVerdict)
{
    switch (inVerdict) {
    case BrowserItemUserFlagLike:
        return kMetaDataUserFlagLiked;
    case BrowserItemUserFlagDislike:
        return kMetaDataUserFlagDisliked;
    default:
        return kMetaDataUserFlagNotSet;
    }
}

/// What the cells show besides the thumbnail, and where the edits made on them go.
class PhotoMarks final : public VeskBrowserMetadataDelegate, public VeskBrowserItemEditHandler
{
public:
    explicit PhotoMarks(FolderModel& inModel)
        : mModel(inModel)
    {
    }

    Marks marksOf(const VXExploreKey& inKey)
    {
        const auto found = mMarks.constFind(inKey);
        return found != mMarks.cend() ? *found : madeUpMarks(mModel.getObjectPathByID(inKey).filename());
    }

    void change(const VXExploreKey& inKey, const std::function<void(Marks&)>& inChange)
    {
        Marks marks = marksOf(inKey);
        inChange(marks);
        mMarks.insert(inKey, marks);
        if (mController)
            mController->scheduleBrowserItemMetaDataUpdate(inKey);
        if (mChanged)
            mChanged(inKey);
    }

    /// Told of every change, so that the info panes can follow.
    void setChangeListener(std::function<void(const VXExploreKey&)> inListener) { mChanged = std::move(inListener); }

    VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) override
    {
        if (!VXExploreService::isKeyPhotoType(inKey))
            return kVXSuccess;
        const Marks marks = marksOf(inKey);
        outMetadata.rating = marks.rating;
        outMetadata.label = marks.label;
        outMetadata.userFlag = marks.verdict;
        return kVXSuccess;
    }

    void attach(VeskBrowserController* inController) override { mController = inController; }
    void detach(VeskBrowserController*) override { mController = nullptr; }

    VXErrorStatus changeMetadata(const std::vector<VXExploreKey>& inKeys, const BItemMetadataParams& inChange) override
    {
        for (const VXExploreKey& key : inKeys) {
            change(key, [&inChange](Marks& ioMarks) {
                if (inChange.rating != BItemMetadataParams::kNotSet)
                    ioMarks.rating = inChange.rating;
                else if (inChange.userFlagChanged)
                    ioMarks.verdict = BrowserItemUserFlag(inChange.userFlag);
                else if (inChange.label.isValid())
                    ioMarks.label = inChange.label.toString();
            });
        }
        return kVXSuccess;
    }

    // The page's cells offer none of these.
    void rotate(const std::vector<VXExploreKey>&, bool) override {}
    void setChecked(const std::vector<VXExploreKey>&, bool) override {}
    void setBracketIncluded(const std::vector<VXExploreKey>&, bool) override {}
    void setBaseExposure(const VXExploreKey&, bool) override {}
    void newSubfolder(VeskBrowserModelItem*) override {}
    void deleteMarked(VeskBrowserModelItem*) override {}
    void deleteAll(VeskBrowserModelItem*) override {}
    void skipGroup(VeskBrowserModelItem*) override {}

private:
    FolderModel& mModel;
    QHash<VXExploreKey, Marks> mMarks;
    VeskBrowserController* mController = nullptr;
    std::function<void(const VXExploreKey&)> mChanged;
};

/// The colour labels that a cell's menu offers, each as its stored name and the text to show.
void listColorLabels(QList<std::pair<QString, QString>>& outEntries, QList<QKeySequence>&, QList<QIcon>& outIcons,
                     QMap<QString, QColor>& outColors)
{
    for (const auto color : {VXQtBrowseUtils::colorRed, VXQtBrowseUtils::colorYellow, VXQtBrowseUtils::colorGreen,
                             VXQtBrowseUtils::colorBlue, VXQtBrowseUtils::colorPurple}) {
        const std::pair<QString, QString> label = color();
        outEntries.append(label);
        outColors.insert(label.first, VeskColorLabelsWidget::checkedColors().value(label.first));
        QPixmap swatch(10, 10);
        swatch.fill(outColors.value(label.first));
        outIcons.append(swatch);
    }
    outEntries.append(VXQtBrowseUtils::colorNone());
}

/// Has the cells show the marks of their photos as they are laid out.
class MarkedFolderController : public FolderController
{
public:
    MarkedFolderController(int inColumns, VeskGraphicsView* inView, FolderModel* inModel)
        : FolderController(inColumns, inView, inModel)
    {
        // The cells of the first listing were made while this part of the controller did not exist yet.
        for (BrowserItem* cell : allCells())
            cell->setLabelOptions(listColorLabels);
    }

    void finishItemInit(BrowserItem* inCell, VeskBrowserModelItem* inItem) override
    {
        FolderController::finishItemInit(inCell, inItem);
        inCell->setLabelOptions(listColorLabels);
    }

protected:
    void configureBrowserItem(BrowserItem* inCell, VeskBrowserModelItem*) override
    {
        setBrowserItemMetaData(inCell, false);
    }
};

VeskGraphicsView* createView()
{
    auto* view = new VeskGraphicsView;
    view->setGridMode(GridMode::VerticalGrid);
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

VeskLabel* heading(const QString& inText)
{
    auto* label = new VeskLabel(inText);
    label->setLabelStyle(VeskLabel::H5Style);
    label->setContentsMargins(0, 10, 0, 2);
    return label;
}

/// A small browse window over the gallery's folder: the location and its count, the filter with the field that its
/// text searches, sort and view, the grid, and the information about the photo chosen in it.
///
/// The page leaves room for two more parts: a strip of thumbnails under the grid goes into mStripArea, and a navigator
/// pane at the head of the side column goes into mNavigatorArea.
class BrowsePage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy)
    Q_PROPERTY(bool scrollsItself READ scrollsItself CONSTANT)

public:
    BrowsePage()
    {
        mBrowser.setMetadataDelegate(mMarks.get());
        mBrowser.setEditHandler(mMarks.get());
        showMarksOnCells();
        // The controller listed the folder as it was made; from now on each listing passes the page's filter.
        mModel.setItemFilter([this](const VXExploreBaseItem& inItem) { return accepts(inItem); });
        mBrowser.reinitGrid();
        mMarks->setChangeListener([this](const VXExploreKey& inKey) {
            if (inKey == mBrowser.mostSelectedKey())
                showPhoto(inKey);
        });

        // The grid and the detail view of the chosen photo take turns in one place.
        mDetailView->setObjectName("browseDetailView");
        mDetailController->setView(mDetailView);
        mViews->addWidget(mView);
        mViews->addWidget(mDetailView);
        auto* grid = new QVBoxLayout;
        grid->setContentsMargins({});
        grid->setSpacing(0);
        grid->addLayout(mViews, 1);
        grid->addLayout(mStripArea);
        mStripArea->addWidget(mStrip->view());
        endUnderGrid(mStripArea, mView);
        mLeader->lead(*mStrip);

        auto* body = new QHBoxLayout;
        body->setContentsMargins({});
        body->setSpacing(0);
        body->addLayout(grid, 1);
        body->addWidget(createSide());

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 4, 0, 0);
        layout->setSpacing(2);
        layout->addWidget(mOptions);
        layout->addLayout(createViewTools());
        layout->addLayout(createFilterTools());
        layout->addLayout(body, 1);
        setFocusProxy(mView);

        connect(&mBrowser, &FolderController::folderChanged, this, &BrowsePage::showFolder);
        connect(&mBrowser, &FolderController::browseItemSelectionChanged, this,
                [this] { showPhoto(mBrowser.mostSelectedKey()); });
        connect(mOptions, &VeskBrowseOptionsBar::breadcrumbClicked, this, &BrowsePage::goTo);
        connect(mTrail, &VeskBreadcrumbBar::breadcrumbClicked, this,
                [this](const QVariant& inPath) { goTo(mModel.getObjectIDByPath(VXQtPath(inPath.toString(), true))); });
        showFolder();
        // The info panes have a photo to tell of from the start.
        if (mFirstShown.isValid())
            mBrowser.selectBrowseItem(mFirstShown, true, kVXMostSelected);
    }

    ~BrowsePage() override { mStrip->setLeader(nullptr); }

    bool isBusy() const
    {
        return mModel.isLoading() || (mBrowser.visibleKeys().empty() && !mBrowser.sceneEmpty())
               || (!mBrowser.sceneEmpty() && mStripProgress.isBusy(*mStrip));
    }
    static bool scrollsItself() { return true; }

private:
    /// Where the grid is, and how it shows it.
    QLayout* createViewTools()
    {
        // The trail starts at the folder that the page browses.
        mTrail->setRootPath(
            QDir::toNativeSeparators(QFileInfo(mModel.getObjectPathByID(mModel.rootKey()).text()).absolutePath()));

        mSort->setSortParams(mModel.sortParams());
        connect(mSort, &VeskSortComboBox::clicked, this, [this](const VXExploreSortParams& inParams) {
            mModel.setSortParams(inParams);
            mBrowser.reinitGrid();
            showCounts();
        });

        // The page opens on the grid with the strip under it, and the buttons say so.
        mViewModes->setViewModeButtonChecked(kViewModeFilmstrip, false);
        // Of the views, the page has the grid, and the grid with a strip under it once the strip is there.
        mViewModes->setCanSelectViewModeCB([this](ViewMode inMode) {
            return inMode == kViewModeGrid || inMode == kViewModeDetail
                   || (inMode == kViewModeFilmstrip && mStripArea->count() > 0);
        });
        connect(mViewModes, &VeskViewModeWidgetWithPopup::viewModeButtonClicked, this, [this](ViewMode inMode) {
            mViews->setCurrentWidget(inMode == kViewModeDetail ? static_cast<QWidget*>(mDetailView) : mView);
            for (int index = 0; index < mStripArea->count(); ++index) {
                if (QWidget* strip = mStripArea->itemAt(index)->widget())
                    strip->setVisible(inMode == kViewModeFilmstrip);
            }
        });

        auto* tools = new QHBoxLayout;
        tools->setContentsMargins(4, 0, 10, 0);
        tools->setSpacing(10);
        tools->addWidget(mTrail, 1);
        tools->addWidget(mSort);
        tools->addWidget(mViewModes);
        return tools;
    }

    /// What the grid shows of the folder.
    QLayout* createFilterTools()
    {
        connect(mFilter, &VeskBrowseFilter::criteriaChanged, this, &BrowsePage::refilter);

        // The field that the filter's text looks in, picked from the search fields.
        mField->setText(VeskSearchCriteriaMenu::nameFromField(mTextField));
        mField->setToolTip(tr("Where the filter text searches"));
        mField->setToolButtonStyle(Qt::ToolButtonTextOnly);
        mField->setBackgroundStyle(VeskToolButton::BackgroundStyleComboBoxStandard);
        mField->setPopupMode(QToolButton::InstantPopup);
        mField->setCheckable(false);
        QMenu* fields = VeskSearchCriteriaMenu::createFieldMenu(mField);
        mField->setMenu(fields);
        // A sub-menu's choice reaches the top menu too.
        connect(fields, &QMenu::triggered, this, [this](QAction* inAction) {
            mTextField = VeskSearchCriteriaMenu::typeFromAction(inAction);
            mField->setText(VeskSearchCriteriaMenu::nameFromField(mTextField));
            refilter();
        });

        auto* tools = new QHBoxLayout;
        tools->setContentsMargins(8, 0, 10, 0);
        tools->setSpacing(10);
        tools->addWidget(mFilter, 1);
        tools->addWidget(new VeskLabel(tr("Search in")));
        tools->addWidget(mField);
        return tools;
    }

    QWidget* createSide()
    {
        connect(mInfo->ratingWidget(), &VeskRatingWidget::ratingChanged, this,
                [this](int inRating) { changeShown([inRating](Marks& ioMarks) { ioMarks.rating = inRating; }); });
        connect(mInfo->likeDislikeWidget(), &VeskLikeDislikeWidget::likeDislikeStateChanged, this,
                [this](BrowserItemUserFlag inVerdict) {
                    changeShown([inVerdict](Marks& ioMarks) { ioMarks.verdict = inVerdict; });
                });

        VXExploreMetadataBlocks blocks;
        blocks[VXExploreMetadataBlocks::kKeywords] = true;
        blocks[VXExploreMetadataBlocks::kRatingsLabels] = true;
        mBlocks->setSelectedBlocks(blocks);

        // Photos dragged from the grid, or files from elsewhere, would be catalogued.
        mDropTarget->setAcceptKeys(true);
        mDropTarget->setAcceptFiles(true);
        mDropTarget->setMinimumHeight(60);
        connect(mDropTarget, &VeskLabelDropTarget::dropEventKeys, this,
                [this](const std::vector<VXExploreKey>& inKeys) {
                    mOptions->setNumberOfItemsText(tr("Would catalogue %L1 photos").arg(inKeys.size()));
                });
        connect(mDropTarget, &VeskLabelDropTarget::dropEventUrls, this, [this](const QStringList& inPaths) {
            mOptions->setNumberOfItemsText(tr("Would catalogue %L1 files and folders").arg(inPaths.size()));
        });

        mNavigatorArea->addWidget(createNavigator());

        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(10, 0, 10, 10);
        layout->setSpacing(4);
        layout->addLayout(mNavigatorArea);
        layout->addWidget(heading(tr("Info")));
        layout->addWidget(mInfo);
        layout->addWidget(heading(tr("File Info")));
        layout->addWidget(mFileInfo);
        layout->addWidget(heading(tr("Copy Metadata")));
        layout->addWidget(mBlocks);
        layout->addWidget(heading(tr("Catalogue")));
        layout->addWidget(mDropTarget);
        layout->addStretch(1);

        auto* side = new QScrollArea;
        side->setObjectName("browseSide");
        side->setWidget(column);
        side->setWidgetResizable(true);
        side->setFrameShape(QFrame::NoFrame);
        side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        side->setFixedWidth(kSideWidth);
        return side;
    }

    /// The navigator/loupe pane over the detail view: the whole photo with the part in view, its levels with the colour
    /// under the pointer as it moves over the detail view, and its information.
    QWidget* createNavigator()
    {
        auto* pane = new VeskNavigatorLoupePane;
        auto* body = new VeskPaneControlsWidget;
        auto* bodyLayout = new QVBoxLayout(body);
        bodyLayout->setContentsMargins({});
        bodyLayout->addWidget(mNavigator);
        mNavigator->setMinimumHeight(kNavigatorHeight);
        pane->setControlsWidget(body);

        mNavigator->init(mDetailController.get(), mNavigatorController.get());
        connect(mNavigator, &VeskNavigatorLoupeControlsWidget::enableClippingMask, mDetailController.get(),
                &VXCoreViewController::setClippingDisplayState);
        connect(mNavigator, &VeskNavigatorLoupeControlsWidget::zoomFitClicked, this,
                [this] { mDetailController->zoomToFit(true); });
        connect(mNavigator, &VeskNavigatorLoupeControlsWidget::zoom100PercentClicked, this,
                [this] { mDetailController->zoomToScale(1.0f, true); });
        connect(mNavigator, &VeskNavigatorLoupeControlsWidget::zoom50PercentClicked, this,
                [this] { mDetailController->zoomToScale(0.5f, true); });
        connect(mNavigator, &VeskNavigatorLoupeControlsWidget::zoom25PercentClicked, this,
                [this] { mDetailController->zoomToScale(0.25f, true); });

        VeskNavigatorLoupeHeader* header = pane->header();
        connect(header, &VeskNavigatorLoupeHeader::tabSelected, mNavigator,
                &VeskNavigatorLoupeControlsWidget::onTabSelected);
        for (const QLatin1String tab :
             {kNavTabName, kHistogramTabName, kInfoTabName, kHistoryTabName, kSnapshotsTabName})
            header->setTabVisible(tab, true);
        header->selectTab(kNavTabName);
        pane->setExpanded(true);
        // The pane asks for no more than its header; in a column that scrolls, its controls would get nothing.
        pane->setMinimumHeight(header->sizeHint().height() + kNavigatorHeight);
        return pane;
    }

    /// The chosen photo in the detail view and the navigator, at a size that a screen shows whole.
    void showInDetail(const QString& inPath)
    {
        QImageReader reader(inPath);
        reader.setAutoTransform(true);
        if (QSize size = reader.size(); size.isValid() && std::max(size.width(), size.height()) > kDetailPhotoSide)
            reader.setScaledSize(size.scaled(kDetailPhotoSide, kDetailPhotoSide, Qt::KeepAspectRatio));
        mDetailPhoto->setPhoto(reader.read());
        mDetailController->setSource(mDetailPhoto.get());
    }

    void showMarksOnCells()
    {
        const auto theme = makeRef<VeskBrowserTheme>();
        theme->setImplementation(VeskBrowserCellStyle::Square);
        theme->setShowRotateArrows(false);
        // The marks that the filter looks at are always in view.
        theme->setShowLeftLabel(VeskBrowserTheme::VisibleType::Always);
        theme->setShowRightLabel(VeskBrowserTheme::VisibleType::Always);
        mBrowser.setCellStyle(theme.get());
    }

    bool accepts(const VXExploreBaseItem& inItem)
    {
        // Folders stay, so that the user can still go into them.
        if (!VXExploreService::isPhotoAnalog(inItem.type()))
            return true;
        const Marks marks = marksOf(inItem.id());
        return matchesRating(marks) && matchesFlags(marks) && matchesLabels(marks) && matchesText(inItem, marks);
    }

    Marks marksOf(const VXExploreKey& inKey) const { return mMarks->marksOf(inKey); }

    bool matchesRating(const Marks& inMarks) const
    {
        if (!mParams.rating())
            return true;
        const int rating = mParams.rating()->value.value.toInt();
        switch (mParams.rating()->op) {
        case kSearchOperatorEqual:
            return inMarks.rating == rating;
        case kSearchOperatorLessThanOrEqual:
            return inMarks.rating <= rating;
        default:
            return inMarks.rating >= rating;
        }
    }

    bool matchesFlags(const Marks& inMarks) const
    {
        return !mParams.userFlags() || mParams.userFlags()->value.contains(storedFlag(inMarks.verdict));
    }

    bool matchesLabels(const Marks& inMarks) const
    {
        if (!mParams.labels())
            return true;
        return std::ranges::any_of(mParams.labels()->value, [&inMarks](const QString& inLabel) {
            const bool meansNone = inLabel.isEmpty() || inLabel == VXQtBrowseUtils::colorNone().first;
            return meansNone ? inMarks.label.isEmpty() : VXQtBrowseUtils::colorsMatch(inLabel, inMarks.label);
        });
    }

    /// The catalogue knows a photo's file and the page its marks; a field that neither has matches no text.
    bool matchesText(const VXExploreBaseItem& inItem, const Marks& inMarks) const
    {
        if (!mParams.everything())
            return true;
        const QFileInfo file(inItem.path().text());
        QStringList texts;
        switch (mTextField) {
        case VXExploreSearchParams::kSearchFieldEverything:
            texts << file.fileName() << file.absolutePath() << inMarks.label;
            break;
        case VXExploreSearchParams::kSearchFieldFilename:
            texts << file.fileName();
            break;
        case VXExploreSearchParams::kSearchFieldFilePath:
            texts << file.absoluteFilePath();
            break;
        case VXExploreSearchParams::kSearchFieldFileType:
            texts << file.suffix();
            break;
        case VXExploreSearchParams::kSearchFieldColorLabel:
        case VXExploreSearchParams::kSearchFieldLabelText:
            texts << inMarks.label;
            break;
        case VXExploreSearchParams::kSearchFieldRating:
            texts << QString::number(inMarks.rating);
            break;
        default:
            break;
        }
        const QString wanted = mParams.everything()->value;
        return std::ranges::any_of(
            texts, [&wanted](const QString& inText) { return inText.contains(wanted, Qt::CaseInsensitive); });
    }

    void refilter()
    {
        mParams = {};
        mFilter->getParams(mParams);
        mBrowser.reinitGrid();
        showCounts();
        mView->viewport()->update();
    }

    void showFolder()
    {
        const QString root = QDir::cleanPath(mModel.getObjectPathByID(mModel.rootKey()).text());
        const QString folder = QDir::cleanPath(mModel.getObjectPathByID(mBrowser.folder()).text());
        // The location bar's crumbs are the folders from the root down, for its Back to climb.
        mOptions->reset();
        QStringList trail;
        for (QString path = folder; path.startsWith(root); path = QFileInfo(path).path()) {
            trail.prepend(path);
            if (path == root)
                break;
        }
        for (const QString& path : std::as_const(trail))
            mOptions->addBreadcrumb(QFileInfo(path).fileName(), mModel.getObjectIDByPath(VXQtPath(path, true)));
        mOptions->setCurrentLocation(mModel.labelForItem(mBrowser.folder(), VeskBrowserLabelType::Name));
        {
            const QSignalBlocker blocker(mTrail);
            mTrail->setBreadcrumbsByPath(QDir::toNativeSeparators(folder));
        }
        showCounts();
        showPhoto({});
    }

    void goTo(const VXExploreKey& inFolder)
    {
        if (inFolder.isValid() && inFolder != mBrowser.folder())
            mBrowser.openFolder(inFolder);
    }

    void showCounts()
    {
        // The folder's photos, and those of them that the grid shows.
        int photoCount = 0;
        int shownCount = 0;
        mFirstShown = {};
        VXRef<VXExploreResultView> contents;
        if (mCatalogue->queryCopy(mBrowser.folder(), mModel.sortParams(), *contents.out()) == kVXSuccess) {
            for (int index = 0; index < contents->count(); ++index) {
                VXRef<VXExploreBaseItem> item;
                if (contents->itemAtCopy(index, *item.out()) != kVXSuccess
                    || !VXExploreService::isPhotoAnalog(item->type()))
                    continue;
                ++photoCount;
                if (accepts(*item) && shownCount++ == 0)
                    mFirstShown = item->id();
            }
        }

        if (mBrowser.sceneEmpty() && !mBrowser.folder().isValid())
            mView->setMessage(tr("Cannot open %1").arg(photoFolder()));
        else if (mBrowser.sceneEmpty())
            mView->setMessage(photoCount > 0 ? tr("No photos match the filter") : tr("No photos in this folder"));
        else
            mView->setMessage({});
        const QString photos = photoCount == 1 ? tr("1 photo") : tr("%L1 photos").arg(photoCount);
        mOptions->setNumberOfItemsText(shownCount == photoCount ? photos : tr("%L1 of %2").arg(shownCount).arg(photos));
    }

    void changeShown(const std::function<void(Marks&)>& inChange)
    {
        if (const VXExploreKey key = mBrowser.mostSelectedKey(); VXExploreService::isKeyPhotoType(key))
            mMarks->change(key, inChange);
    }

    void showPhoto(const VXExploreKey& inKey)
    {
        mInfo->clear();
        mFileInfo->clear();
        const bool isPhoto = VXExploreService::isKeyPhotoType(inKey);
        mInfo->showUserMetadataWidgets(isPhoto);
        VeskInfoNavigator* navigatorInfo = mNavigator->infoNavigator();
        navigatorInfo->clear();
        navigatorInfo->showUserMetadataWidgets(isPhoto);
        if (!isPhoto) {
            mOptions->setCurrentFilename({});
            mDetailController->setSource(nullptr);
            return;
        }

        const QFileInfo file(mModel.getObjectPathByID(inKey).text());
        const QLocale locale;
        const QString modified = locale.toString(file.lastModified(), QLocale::ShortFormat);
        const QString size = locale.formattedDataSize(file.size());
        QImageReader reader(file.absoluteFilePath());
        QSize dimensions = reader.size();
        if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
            dimensions.transpose();

        mOptions->setCurrentFilename(file.fileName());
        mInfo->setFileName(file.fileName());
        mInfo->setCaptureDateTime(modified);
        const QString dimensionsText =
            dimensions.isValid() ? tr("%1 x %2").arg(dimensions.width()).arg(dimensions.height()) : QString();
        mInfo->setDimensions(dimensionsText);
        mInfo->setFileSize(size);
        mInfo->setFileType(QString::fromLatin1(reader.format()).toUpper());
        navigatorInfo->setFileName(file.fileName());
        navigatorInfo->setCaptureDateTime(modified);
        navigatorInfo->setDimensions(dimensionsText);
        navigatorInfo->setFileSize(size);
        navigatorInfo->setFileType(QString::fromLatin1(reader.format()).toUpper());

        const Marks marks = marksOf(inKey);
        for (VeskInfoNavigator* info : {mInfo, navigatorInfo}) {
            info->setUserRating(marks.rating);
            info->setColorLabel(marks.label);
            info->setLikeDislike(marks.verdict);
        }
        showInDetail(file.absoluteFilePath());

        mFileInfo->setCreated(
            locale.toString(file.birthTime().isValid() ? file.birthTime() : file.lastModified(), QLocale::ShortFormat));
        mFileInfo->setLastModified(modified);
        mFileInfo->setColorSpace(tr("sRGB"));
        // Qt's image readers give no exposure, and the made-up photos carry none; italics set the word apart from a
        // value read from the photo.
        mFileInfo->setExposure(tr("Unknown"), true);
        mFileInfo->setFileSize(size);
    }

    VeskBrowseOptionsBar* const mOptions = new VeskBrowseOptionsBar;
    VeskBreadcrumbBar* const mTrail = new VeskBreadcrumbBar;
    VeskBrowseFilter* const mFilter = new VeskBrowseFilter;
    VeskToolButton* const mField = new VeskToolButton;
    VeskSortComboBox* const mSort = new VeskSortComboBox;
    VeskViewModeWidgetWithPopup* const mViewModes = new VeskViewModeWidgetWithPopup;
    VeskGraphicsView* const mView = createView();
    VXCoreView* const mDetailView = new VXCoreView;
    QStackedLayout* const mViews = new QStackedLayout;
    const VXRef<VXCorePhotoImageSource> mDetailPhoto = makeRef<VXCorePhotoImageSource>(QImage());
    const VXRef<VXCoreViewController> mDetailController = makeRef<VXCoreViewController>();
    const VXRef<VXCoreViewControllerNav> mNavigatorController = makeRef<VXCoreViewControllerNav>();
    VeskNavigatorLoupeControlsWidget* const mNavigator = new VeskNavigatorLoupeControlsWidget;
    QVBoxLayout* const mStripArea = new QVBoxLayout;
    QVBoxLayout* const mNavigatorArea = new QVBoxLayout;
    VeskInfoNavigator* const mInfo = new VeskInfoNavigator;
    VeskInfoBrowser* const mFileInfo = new VeskInfoBrowser;
    VeskMetaDataBlockSelectionWidget* const mBlocks = new VeskMetaDataBlockSelectionWidget;
    VeskLabelDropTarget* const mDropTarget = new VeskLabelDropTarget;

    VXExploreSearchParams mParams;
    VXExploreSearchParams::SearchFieldType mTextField = VXExploreSearchParams::kSearchFieldEverything;
    /// The first photo that the grid shows, after the last count.
    VXExploreKey mFirstShown;
    const VXRef<VXExploreService> mCatalogue{VXExploreService::sharedInstance()};

    FolderModel mModel{photoFolder()};
    const VXRef<PhotoMarks> mMarks = makeRef<PhotoMarks>(mModel);
    MarkedFolderController mBrowser{kColumns, mView, &mModel};
    VeskFilmstrip* const mStrip = new VeskFilmstrip(this);
    // The filmstrip under the grid follows the secondary selection, which the grid then takes.
    const VXRef<FolderLeader> mLeader = makeRef<FolderLeader>(mModel, mBrowser, kVXSelectionTypeSecondary);
    StripProgress mStripProgress;
};

const Page kPage(Area::Browse, "Browse", []() -> QWidget* { return new BrowsePage; });

} // namespace

#include "BrowsePage.moc"
