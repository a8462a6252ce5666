#include "Page.h"
#include "samples/Landscape.h"

#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxcore/presets/VXNDService.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserControllerScene.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/presets/browser/VeskKVRStackableViewController.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/kvr/IKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>
#include <vxwidgets/presets/kvr/VeskDisplaySettingsTreeWidget.h>
#include <vxwidgets/presets/kvr/VeskFilterInfoPane.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryTableWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRContentsListWidget.h>
#include <vxwidgets/presets/kvr/VeskKVRModeToolButton.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <set>

namespace Gallery {
namespace {

/// Writes a dozen categories of some three hundred presets into a folder of its own, once for the gallery's run.
void fillStore()
{
    static QTemporaryDir sFolder;
    static bool sFilled = false;
    if (std::exchange(sFilled, true))
        return;
    const auto store = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    store->open(sFolder.path());

    const QStringList categories{"Favorites", "Portraits", "Landscapes", "Black & White", "Film",  "Cinematic",
                                 "Vintage",   "Matte",     "Travel",     "Food",          "Night", "Recently Used"};
    const QStringList looks{"Soft",   "Crisp", "Warm",  "Cool", "Faded", "Bold",  "Golden", "Misty", "Deep",
                            "Bright", "Quiet", "Vivid", "Dusk", "Dawn",  "Haze",  "Glow",   "Frost", "Amber",
                            "Slate",  "Rose",  "Moss",  "Clay", "Ink",   "Pearl", "Smoke"};
    int number = 0;
    const auto addCategory = [&](const QString& inName, const std::string& inParent) {
        auto category = makeRef<VXNDPresetCategory>();
        category->setUUID("gallery-category-" + std::to_string(number++));
        category->setName(inName);
        category->setParentUUID(inParent);
        category->setType("User");
        category->setUsage(kVXNDUsagePreset);
        store->saveCategory(category.get(), "gallery");
        return category->uuid();
    };
    const auto addPresets = [&](const std::string& inCategory, int inCount) {
        for (int index = 0; index < inCount; ++index) {
            auto preset = makeRef<VXNDPresetWrapper>();
            preset->setUUID("gallery-preset-" + std::to_string(number++));
            preset->setName(looks[index % looks.size()]);
            preset->setUsage(kVXNDUsagePreset);
            preset->addCategoryMembership(inCategory);
            store->savePreset(preset.get(), true, "gallery");
        }
    };
    for (const QString& name : categories) {
        const std::string uuid = addCategory(name, {});
        addPresets(uuid, 25);
        if (name == "Landscapes")
            addPresets(addCategory("Mountains", uuid), 8);
    }
}

/// The sample photo that every preset is rendered on.
VXRef<VeskBrowserPreviewParams> samplePhoto()
{
    constexpr QSize kSize(480, 320);
    auto params = makeRef<VeskBrowserPreviewParams>();
    params->setBaseImage(makeRef<__VXImage>(landscape(3, kSize).convertToFormat(QImage::Format_RGB32)).get());
    params->setDocumentBounds(_VXRect(0, 0, kSize.width(), kSize.height()));
    return params;
}

/// The preset browser's model over the store, with the sample photo as the photo that each preset's thumbnail shows.
/// It also notes which of the thumbnails that cells asked for have not come yet, for the page's "busy".
class PageAdapter : public VXNDModelAdapter
{
public:
    explicit PageAdapter(bool inPresetMode)
        : VXNDModelAdapter(nullptr)
        , mPresetMode(inPresetMode)
    {
        setPhotoThumbnail(samplePhoto().get(), {}, true);
    }

    bool isPresetMode() override { return mPresetMode; }

    /// The table face turns the grid to the top level, whose scene holds no presets: it shows the categories there.
    using VXNDModelAdapter::createScene;
    VXErrorStatus createScene(VeskBrowserController* inController, const VXExploreKey& inKey,
                              VeskBrowserControllerScene*& outScene, QString& outMessage, bool inClearCache) override
    {
        const VXErrorStatus status =
            VXNDModelAdapter::createScene(inController, inKey, outScene, outMessage, inClearCache);
        if (status == kVXSuccess && outScene && !inKey.isValid()) {
            for (const VXExploreKey& key : getSortedContainersList()) {
                auto item = makeRef<VeskBrowserModelItemPresetCategory>();
                item->setKey(key);
                outScene->push_back(item.get());
            }
        }
        return status;
    }

    /// Cells ask from the GUI thread, and ask again when the render or its scaled copy has come.
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inOption) override
    {
        QImage image = VXNDModelAdapter::imageForItem(inKey, inContext, inSize, inOption);
        if (!inSize.isEmpty()) {
            if (image.isNull())
                mWaiting.insert(inKey);
            else
                mWaiting.erase(inKey);
        }
        return image;
    }

    /// Whether a thumbnail that a cell shows is still on its way.
    bool isRendering() const { return !mWaiting.empty(); }

private:
    const bool mPresetMode;
    std::set<VXExploreKey> mWaiting;
};

/// What the preset browser does with its faces, as far as this page needs it: a category opens in the grid or in the
/// plain list, back returns to the categories, and the header shows the open category's picture.
class PresetFaces : public QWidget, public IVeskKVRStackedView, public IKVRCategoryPhotoHeader
{
public:
    PresetFaces(bool inPlainList, bool inTable)
        : mModel(!inTable)
        , mHeader(new VeskKVRCategoryPhotoHeader)
        , mStack(new QStackedWidget)
        , mViews(mStack)
        , mPlainList(inPlainList)
    {
        mBrowser = new VeskPresetBrowser(this);
        mBrowser->hide();
        mBrowser->setController(new VeskPresetBrowserController(2, mBrowser->view(), &mModel, false, mBrowser));
        mBrowser->activate();
        mBrowser->addModel(&mModel, VeskGroupButtonsWidget::Presets, false, false, {}, {});
        mBrowser->setMoveToTopUiWork([this] { showHeader(true); });
        mBrowser->controller()->setNumColumns(2);
        mViews.addView(1, mBrowser);
        if (inTable) {
            mTable = std::make_unique<VeskKVRCategoryTableWidget>(this, mBrowser);
            mTable->setPresetBrowserController(mBrowser->controller());
            mTable->setMoveToTopUiWork([this] { showHeader(false); });
            mViews.addView(2, mTable.get());
        } else {
            mList = new VeskKVRCategoryListWidget(this, this);
            mList->setPresetBrowserController(mBrowser->controller());
            mList->setMoveToTopUiWork([this] { showHeader(false); });
            mViews.addView(2, mList);
        }
        mContents = new VeskKVRContentsListWidget(this, this);
        mContents->setPresetBrowserController(mBrowser->controller());
        mContents->setMoveToTopUiWork([this] { showHeader(true); });
        mViews.addView(3, mContents);

        mHeader->setHeaderImageInterface(this);
        QObject::connect(mHeader, &VeskKVRCategoryPhotoHeader::VeskKVRCategoryHeaderBackButtonPressedSignal, this,
                         [this] { onClickedBack(); });
        mModeButton = new VeskKVRModeToolButton;
        QObject::connect(mModeButton, &VeskKVRModeToolButton::modeChangedSignal, this,
                         [this](int inMode) { mBrowser->controller()->setNumColumns(inMode); });
        auto* textList = new QCheckBox("Names only");
        textList->setChecked(inPlainList);
        QObject::connect(textList, &QCheckBox::toggled, this, [this](bool inOn) {
            mPlainList = inOn;
            if (mViews.currentIndex() != 2)
                mViews.moveToTop(inOn ? 3 : 1, true);
        });

        auto* bar = new QHBoxLayout;
        bar->addWidget(mModeButton);
        bar->addWidget(textList);
        bar->addStretch(1);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(bar);
        layout->addWidget(mHeader);
        layout->addWidget(mStack, 1);
        setFixedSize(300, 520);
        mViews.moveToTop(2, true);
    }

    ~PresetFaces() override
    {
        // The stack owns the browser and lists; the table is ours and goes first, while the grid still stands. The
        // views go before the model that they ask, whose own end waits for the renders still under way.
        mTable.reset();
        delete mStack;
    }

    void openFirst(const QString& inName)
    {
        for (const VXExploreKey& key : mBrowser->controller()->getSortedTopLevelContainersList())
            if (mModel.labelForItem(key, {}) == inName)
                activateItem(key);
    }

    /// Makes favourites of every third preset of the open category.
    void markFavorites()
    {
        int index = 0;
        for (const VXExploreKey& key : mBrowser->controller()->sortedKeys())
            if (!mModel.isContainer(key) && index++ % 3 == 0)
                mModel.toggleFavorite(key);
        mContents->updateView();
    }

    bool isRendering() const { return mModel.isRendering(); }

    VeskPresetBrowserController* presetBrowserController() override { return mBrowser->controller(); }
    void activateItem(const VXExploreKey& inKey) override
    {
        if (!inKey.isValid())
            return;
        if (mModel.isContainer(inKey)) {
            mHeader->setCategoryName(mModel.labelForItem(inKey, {}));
            mHeader->clearImage();
            mCategory = inKey;
            mBrowser->controller()->openCategory(inKey);
            mViews.moveToTop(mPlainList ? 3 : 1, false);
        } else {
            mBrowser->controller()->openCategory(inKey);
        }
    }
    void onSubviewShowQvb(const VXExploreKey&) override {}
    void onSubviewRightClick(const VXExploreKey&, QPoint&) override {}
    bool isQvbAvailable() override { return true; }
    bool needsFavoriteIcon(const VXExploreKey& inKey) override { return mModel.needsFavoriteIcon(inKey); }
    void toggleFavorite(const VXExploreKey& inKey) override { mModel.toggleFavorite(inKey); }
    void onClickedBack() override { mViews.moveToTop(2, false); }

    QImage headerImage(const QSize& inSize) override { return landscape(3, inSize * 2); }

private:
    void showHeader(bool inShow) { mHeader->setVisible(inShow); }

    PageAdapter mModel;
    VeskKVRCategoryPhotoHeader* mHeader;
    QStackedWidget* mStack;
    VeskKVRStackableViewController mViews;
    VeskPresetBrowser* mBrowser = nullptr;
    VeskKVRCategoryListWidget* mList = nullptr;
    std::unique_ptr<VeskKVRCategoryTableWidget> mTable;
    VeskKVRContentsListWidget* mContents = nullptr;
    VeskKVRModeToolButton* mModeButton = nullptr;
    VXExploreKey mCategory;
    bool mPlainList;
};

/// Keeps "busy" until every face has its thumbnails.
class PresetsSheet : public Sheet
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy)

public:
    bool isBusy() const
    {
        return std::any_of(mFaces.begin(), mFaces.end(),
                           [](const PresetFaces* inFaces) { return inFaces->isRendering(); });
    }
    QList<PresetFaces*> mFaces;
};

QWidget* createPage()
{
    fillStore();
    auto* sheet = new PresetsSheet;
    auto* categories = new PresetFaces(false, false);
    auto* grid = new PresetFaces(false, false);
    grid->openFirst("Landscapes");
    auto* names = new PresetFaces(true, false);
    names->openFirst("Film");
    names->markFavorites();
    auto* table = new PresetFaces(false, true);
    sheet->mFaces = {categories, grid, names, table};

    sheet->addSection("A preset browser's faces, over a store of 308 presets");
    sheet->addColumns({{"Categories as a list", outlined(categories)},
                       {"A category's presets", outlined(grid)},
                       {"The same, by name", outlined(names)},
                       {"Categories as a table", outlined(table)}});

    sheet->addSection("Headers");
    auto* header = new VeskKVRCategoryHeader;
    header->setCategoryName("Landscapes");
    header->setFixedWidth(300);
    auto* noQuickView = new VeskKVRCategoryHeader;
    noQuickView->setCategoryName("Travel");
    noQuickView->showQvbButton(false);
    noQuickView->setFixedWidth(300);
    sheet->addRow("Plain", {header, noQuickView});
    return sheet;
}

/// The settings of a made-up stack preset, as an editor would build them.
VXRef<VXCoreStackPresetSettingModel> sampleSettings()
{
    auto model = makeRef<VXCoreStackPresetSettingModel>();
    VXCoreStackPresetSetting* develop = model->addChild("Develop", "", "bundle_develop");
    VXCoreStackPresetSetting* tone = develop->addChild("Tone", "", "group_tone");
    tone->addChild("Exposure", "+0.35", "exposure");
    tone->addChild("Contrast", "12", "contrast");
    tone->addChild("Highlights", "-40", "highlights");
    tone->addChild("Shadows", "25", "shadows");
    VXCoreStackPresetSetting* color = develop->addChild("Color", "", "group_color");
    color->addChild("Temperature", "5400", "temperature");
    color->addChild("Vibrance", "18", "vibrance");
    develop->addChild("Clarity", "8", "clarity")->setEnabled(false);
    VXCoreStackPresetSetting* transform = model->addChild("Transform", "", "bundle_transform");
    transform->addChild("Rotate", "1.5", "rotate");
    model->addChild("Vignette", "", "bundle_vignette")->addChild("Amount", "-20", "amount");
    return model;
}

QWidget* createSettingsPage()
{
    auto* sheet = new Sheet;
    sheet->addSection("Filter information");
    QList<std::pair<QString, QWidget*>> panes;
    for (const auto& [image, caption, description] :
         {std::tuple{"bundle_vignette", "Vignette", "Darkens or lightens the edges to draw the eye to the middle."},
          std::tuple{"bundle_lens_flare", "Lens flare", "Adds the glow and rings of light shining into the lens."},
          std::tuple{"bundle_antique", "Antique", "Warm browns and soft contrast, as in an old print."}}) {
        auto* body = new QWidget;
        auto* pane = new VeskFilterInfoPane(body);
        pane->initialize(VeskFont::mainFont());
        pane->setContent(image, description, "Gallery", {"light", "Mood", "classic"});
        panes.append({caption, body});
    }
    auto* emptyBody = new QWidget;
    (new VeskFilterInfoPane(emptyBody))->clearContent();
    panes.append({"Nothing chosen", emptyBody});
    sheet->addColumns(panes);

    sheet->addSection("Display settings");
    auto* tree = new VeskDisplaySettingsTreeWidget;
    tree->setColumnCount(2);
    tree->setHeaderLabels({"Setting", "Value"});
    tree->setFixedWidth(300);
    tree->setModel(sampleSettings().get());
    tree->expandAll();
    sheet->addColumns({{"Double-click a row to adjust it", outlined(tree)}});
    return sheet;
}

const Page kPage(Area::Presets, "Presets", createPage);
const Page kSettingsPage(Area::Presets, "Preset settings", createSettingsPage);

} // namespace
} // namespace Gallery

#include "PresetsPage.moc"
