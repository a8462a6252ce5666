/*
 * Shows whole preset browsers over one shared store, and on a second page the panes for filter
 * information and display settings. fillStore writes the sample presets once, before the first
 * BrowserPane is built. Each pane joins its own PageAdapter, controller and undo stack, and its
 * dialogs and menus write to the shared store. PageAdapter notes which thumbnails were asked for
 * and which have come; the pane adds pending searches and selections to that, and PresetsSheet
 * reports busy while any pane is.
 */
#include "Page.h"
#include "samples/Landscape.h"
#include "samples/SamplePresets.h"

#include <vxcore/edits/VXCoreStackCtrlr.h>
#include <vxcore/edits/VXCoreStackItem.h>
#include <vxcore/edits/VXCoreStackPresetSettingModel.h>
#include <vxcore/presets/VXNDService.h>
#include <vxcore/presets/VXPresetManager.h>
#include <vxcore/view/VXCoreView.h>
#include <vxcore/view/VXCoreViewController.h>
#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/browser/model/VeskBrowserPreviewParams.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/presets/browser/VeskPresetBrowser.h>
#include <vxwidgets/presets/browser/VeskPresetBrowserController.h>
#include <vxwidgets/presets/dialogs/VeskCategoryCreateDialog.h>
#include <vxwidgets/presets/dialogs/VeskCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDCategorySelectDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDPasteSettingsDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDSavePresetDialog.h>
#include <vxwidgets/presets/dialogs/VeskNDUpdatePresetDialog.h>
#include <vxwidgets/presets/kvr/VeskDisplaySettingsTreeWidget.h>
#include <vxwidgets/presets/kvr/VeskFilterInfoPane.h>
#include <vxwidgets/presets/kvr/VeskKVRCategoryHeader.h>
#include <vxwidgets/presets/kvr/VeskKVRModeToolButton.h>
#include <vxwidgets/presets/manager/VeskPresetManagerUI.h>
#include <vxwidgets/presets/menus/IVXPresetBrowserMenuContext.h>
#include <vxwidgets/presets/model/VXNDModelAdapter.h>
#include <vxwidgets/presets/views/VeskPresetBrowserViewController.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <set>

namespace Gallery {
namespace {

/// Writes a dozen categories of some three hundred presets into a folder of its own, once for the gallery's run.
void fillStore()
{
    // Static because a QTemporaryDir deletes its folder when destroyed: a local one would take the
    // store's files away as soon as this function returned.
    static QTemporaryDir sFolder;
    static bool sFilled = false;
    // std::exchange sets the flag and returns its old value, so the first call sees false and goes
    // on, and later calls leave here.
    if (std::exchange(sFilled, true))
        return;
    const auto store = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());
    store->open(sFolder.path());

    const QStringList categories{"Favorites", "Portraits", "Landscapes", "Black & White", "Film",  "Cinematic",
                                 "Vintage",   "Matte",     "Travel",     "Food",          "Night", "Recently Used"};
    const QStringList looks{"Soft",   "Crisp", "Warm",  "Cool", "Faded", "Bold",  "Golden", "Misty", "Deep",
                            "Bright", "Quiet", "Vivid", "Dusk", "Dawn",  "Haze",  "Glow",   "Frost", "Amber",
                            "Slate",  "Rose",  "Moss",  "Clay", "Ink",   "Pearl", "Smoke"};
    // One counter numbers categories and presets alike, so no number is used twice: "Favorites" is
    // gallery-category-0, its presets are gallery-preset-1 to gallery-preset-25, and "Portraits"
    // is gallery-category-26.
    int number = 0;
    // Returns the uuid for use as the parent of another category or as the membership of presets.
    // An empty parent makes a top-level category.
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
            // There are 25 looks, so a category of 25 has each name once and the 8 presets of
            // "Mountains" are "Soft" to "Misty". The modulo lets a larger count start over. In
            // all, 12 times 25 plus 8 makes the 308 that the page's heading states.
            preset->setName(looks[index % looks.size()]);
            preset->setUsage(kVXNDUsagePreset);
            preset->addCategoryMembership(inCategory);
            store->savePreset(preset.get(), true, "gallery");
        }
    };
    int scene = 0;
    for (const QString& name : categories) {
        const std::string uuid = addCategory(name, {});
        // The picture that the browser's header shows above the open category.
        store->writeCategoryPreview(uuid, landscape(scene++, QSize(480, 240)), "gallery");
        addPresets(uuid, 25);
        // The one nested category, there to show a category inside another. Its picture, number
        // 20, lies outside the 0 to 11 that the top-level ones use.
        if (name == "Landscapes") {
            const std::string mountains = addCategory("Mountains", uuid);
            store->writeCategoryPreview(mountains, landscape(20, QSize(480, 240)), "gallery");
            addPresets(mountains, 8);
        }
    }
}

/// The sample photo that every preset is rendered on.
VXRef<VeskBrowserPreviewParams> samplePhoto()
{
    // The image and the document bounds both come from this size and have to agree, so change it
    // here and not in one of them.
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
    // The photo is set at construction, so it is in place before a cell can ask for its first
    // thumbnail.
    explicit PageAdapter(bool inPresetMode)
        : VXNDModelAdapter(nullptr)
        , mPresetMode(inPresetMode)
    {
        setPhotoThumbnail(samplePhoto().get(), {}, true);
    }

    // Fixed at construction by the flag; the panes on this page pass true.
    bool isPresetMode() override { return mPresetMode; }

    /// Cells ask from the GUI thread, and ask again when the render or its scaled copy has come.
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inOption) override
    {
        QImage image = VXNDModelAdapter::imageForItem(inKey, inContext, inSize, inOption);
        // A request with an empty size can have no picture, so it is not recorded; it would
        // otherwise wait for ever and keep the page busy.
        if (!inSize.isEmpty()) {
            if (image.isNull()) {
                // A null image means that the render is still to come. The key moves from one set
                // to the other, so a thumbnail that was shown and is then dropped for a new render
                // counts as waiting again.
                mWaiting.insert(inKey);
                mShown.erase(inKey);
            } else {
                mWaiting.erase(inKey);
                mShown.insert(inKey);
            }
        }
        return image;
    }

    /// Whether a thumbnail that a cell shows is still on its way.
    bool isRendering() const { return !mWaiting.empty(); }
    /// Whether a cell has been given the preset's thumbnail. A cell asks only as it is painted, so a grid that has
    /// just been laid out has asked for nothing yet.
    bool hasShown(const VXExploreKey& inKey) const { return mShown.contains(inKey); }

private:
    const bool mPresetMode;
    // A key is in one of these sets at most, as imageForItem erases it from one whenever it
    // inserts it into the other. Neither is locked, which holds while cells ask from the GUI
    // thread only.
    std::set<VXExploreKey> mWaiting;
    std::set<VXExploreKey> mShown;
};

/// The edit stack of the photo that the presets are shown on, its opacity at 80 %: the Fade slider edits it.
VXRef<VXCoreViewController> fadedPhotoView()
{
    // Built from the inside out: the blending options go into a bundle, the bundle into a group,
    // the group into a stack, the stack into a document and the document into the view. Only the
    // view is returned.
    auto blending = makeRef<VXCoreStackItem>(QStringLiteral("VXCoreFilterBlendingOptions"));
    blending->setParamFloat(QStringLiteral("BlendingOptionsOpacity"), 0.8f);
    auto bundle = makeRef<VXCoreStackBundle>(QStringLiteral("Overall"), TQModel::kBundleOverallSettings);
    bundle->addChild(blending.get());
    auto group = makeRef<VXCoreStackItem>(QStringLiteral("Overall settings"), TQModel::kGroupOverallSettings);
    group->addChild(bundle.get());
    auto stack = makeRef<VXCoreStackCtrlr>(group.get());
    auto document = makeRef<VXCoreStackDocCtrlr>();
    document->setTargetStackCtrlr(stack.get());
    auto view = makeRef<VXCoreViewController>();
    view->setDataProvider(document.get());
    return view;
}

/// The host's side of the browser's context menus: changes go to the page's undo stack, and the entries that are
/// the host's own open the dialogs that a host would open.
class PageMenuContext : public IVXPresetBrowserMenuContext
{
public:
    explicit PageMenuContext(QUndoStack* inUndoStack, std::function<void(const std::string&)> inUpdate,
                             std::function<void()> inImport)
        : mUndoStack(inUndoStack)
        , mUpdate(std::move(inUpdate))
        , mImport(std::move(inImport))
    {
    }

    // Looked up at each call, so a dialog opens over the window in use at the time. It is null
    // when no window of the application is active.
    QWidget* parentWidget() override { return QApplication::activeWindow(); }
    // QUndoStack takes ownership of the command and calls its redo at once, so pushing is also
    // what carries the change out.
    void pushUndoCommand(QUndoCommand* inCommand) override { mUndoStack->push(inCommand); }
    IVXPreferences* preferences() override { return nullptr; }
    bool isMenuItemEnabled(const QString&) override { return true; }
    // An empty function: unlike updating, importing and setting a category's picture, deleting has
    // no handler of this host's own.
    ContextFunction deletePresetFunction() override { return {}; }
    PresetFunction updatePresetFunction() override
    {
        // Captures this context and, through mUpdate, the pane that made it, so both have to be
        // alive when the entry is chosen.
        return [this](IVXPresetBrowserMenuContext*, const std::string& inUuid) { mUpdate(inUuid); };
    }
    PresetFunction usePresetFunction() override { return {}; }
    PresetFunction insertPresetFunction() override { return {}; }
    PresetFunction renamePresetFunction() override { return {}; }
    ContextFunction importPresetFunction() override
    {
        return [this](IVXPresetBrowserMenuContext*) { mImport(); };
    }
    PresetFunction exportPresetFunction() override { return {}; }
    ExportCategoryFunction exportCategoryFunction() override { return {}; }
    PresetFunction setCategoryPreviewFunction() override
    {
        // Needs nothing from the context and so captures nothing; the uuid is that of the category
        // whose picture is replaced in the store.
        return [](IVXPresetBrowserMenuContext*, const std::string& inUuid) {
            presetStore()->writeCategoryPreview(inUuid, landscape(5, QSize(480, 240)), QStringLiteral("gallery"));
        };
    }
    bool showUpdatePresetItem() override { return true; }

private:
    QUndoStack* mUndoStack;
    std::function<void(const std::string&)> mUpdate;
    std::function<void()> mImport;
};

/// A whole preset browser over the store, as a host puts it in its preset pane, with the column, list and undo
/// buttons of that pane and the dialogs that a host opens around it.
class BrowserPane : public QWidget
{
public:
    /// With inNamesList a category's presets show as names, else as thumbnails.
    explicit BrowserPane(bool inNamesList = false)
        : mModel(true)
        , mFadeView(fadedPhotoView())
        , mContext(makeRef<PageMenuContext>(
              &mUndoStack, [this](const std::string& inUuid) { updatePreset(inUuid); }, [this] { importPreset(); }))
    {
        // The order matters: the controller needs the view that the browser makes, and the browser
        // needs its controller before it is activated and given the model. The switches further
        // down call into this finished browser.
        mBrowser = new VeskPresetBrowser;
        mController = new VeskPresetBrowserController(2, mBrowser->view(), &mModel, true, mBrowser);
        mController->setPreviewController(mFadeView.get());
        mBrowser->setController(mController);
        mBrowser->activate();
        mBrowser->addModel(&mModel, VeskGroupButtonsWidget::Presets, false, false, {}, {});
        if (inNamesList)
            mBrowser->addCOBStackedContentsView();
        mBrowser->setMenuClientContext(mContext.get());
        mBrowser->setModuleHasSelectionFn([] { return true; });

        auto* columns = new VeskKVRModeToolButton;
        // mBrowser is the connection's context object, so the connection ends when the destructor
        // deletes the browser and the lambda cannot reach it afterwards.
        QObject::connect(columns, &VeskKVRModeToolButton::modeChangedSignal, mBrowser,
                         [this](int inMode) { mBrowser->setColumnMode(inMode, false); });
        auto* list = new QCheckBox(QStringLiteral("List"));
        // Also runs when code ticks the box: createPage calls setChecked(true) to start a pane as
        // a list. Ticking a box that is already ticked sends no signal.
        QObject::connect(list, &QCheckBox::toggled, mBrowser, [this](bool inList) {
            if (inList)
                mBrowser->setListView();
            else
                mBrowser->setThumbnailView();
        });
        auto* undo = new VeskButton(QStringLiteral("Undo"));
        auto* redo = new VeskButton(QStringLiteral("Redo"));
        // The stack signals only changes, and it starts empty, so both buttons have to begin
        // disabled by hand.
        undo->setEnabled(false);
        redo->setEnabled(false);
        QObject::connect(undo, &VeskButton::clicked, &mUndoStack, &QUndoStack::undo);
        QObject::connect(redo, &VeskButton::clicked, &mUndoStack, &QUndoStack::redo);
        QObject::connect(&mUndoStack, &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
        QObject::connect(&mUndoStack, &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);

        auto* dialogs = new VeskButton(QStringLiteral("Dialogs"));
        dialogs->setMenu(dialogMenu(dialogs));

        auto* bar = new QHBoxLayout;
        bar->setSpacing(6);
        // A braced list in a range-based for needs entries of one type. These two widgets differ
        // in class and are cast to their common base; the three buttons below already share a
        // type.
        for (QWidget* widget : {static_cast<QWidget*>(columns), static_cast<QWidget*>(list)})
            bar->addWidget(widget);
        bar->addStretch(1);
        for (QWidget* widget : {undo, redo, dialogs})
            bar->addWidget(widget);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        layout->addLayout(bar);
        layout->addWidget(mBrowser, 1);
        // Fixed, so that the four panes stand side by side at one size whatever they show.
        setFixedSize(300, 600);
        mList = list;
    }

    // Members are destroyed before the QWidget base deletes its children, so without this delete
    // the model would be gone while the browser still pointed to it. Deleting a child also removes
    // it from its parent, so the base does not delete it again.
    ~BrowserPane() override
    {
        // The browser and its controller go before the model that they ask, whose own end waits for its renders.
        delete mBrowser;
    }

    VeskPresetBrowser* browser() const { return mBrowser; }
    VeskPresetBrowserController* controller() const { return mController; }
    QCheckBox* listSwitch() const { return mList; }

    // Searches the top level only, so "Mountains", which lies inside "Landscapes", is not found.
    // The first match wins, and no match gives an invalid key, on which openCategory does nothing.
    VXExploreKey categoryNamed(const QString& inName)
    {
        for (const VXExploreKey& key : mController->getSortedTopLevelContainersList())
            if (mModel.labelForItem(key, VeskBrowserLabelType::Name) == inName)
                return key;
        return {};
    }

    void openCategory(const QString& inName)
    {
        if (const VXExploreKey key = categoryNamed(inName); key.isValid())
            mBrowser->presetBrowserViewController()->openCategory(key);
    }

    /// Selects a preset of the open category and points at it, as the user about to click does: its cell shows the
    /// Fade slider. The cell is there once the category's grid is laid out.
    void selectPreset(const QString& inName)
    {
        // Only notes the wish: the work is left to the event loop, since the grid is not laid out
        // yet. While the name is set, isBusy stays true. The name must be one in the open
        // category, as trySelecting repeats every 50 ms until it finds the cell.
        mWantedSelection = inName;
        QTimer::singleShot(0, this, [this] { trySelecting(); });
    }

    /// Makes favourites of every third preset of the open category.
    void markFavorites()
    {
        // Counts presets only, because a container ends the condition before index++ is reached.
        // Of 25 presets, positions 0, 3, 6 and so on to 24 are chosen, which makes 9. One that
        // already has the icon is skipped but still counted, as toggling it would take the mark
        // away.
        int index = 0;
        for (const VXExploreKey& key : mController->sortedKeys())
            if (!mModel.isContainer(key) && index++ % 3 == 0 && !mModel.needsFavoriteIcon(key))
                mModel.toggleFavorite(key);
    }

    void search(const QString& inText)
    {
        // A search shows its results once the typing has paused; until then the grid stands empty under the
        // search's header.
        mSearching = !inText.isEmpty();
        // Connected before the text is set, so that the signal cannot come too early to be seen.
        // The connection drops itself after one signal, and each search makes a new one.
        QObject::connect(
            mController, &VeskPresetBrowserController::newSearchResultsAvailableSignal, this,
            [this] { mSearching = false; }, Qt::SingleShotConnection);
        // The field is found by its object name, so this depends on the browser having a
        // VeskSearchEdit called "mSearchEdit".
        mBrowser->findChild<VeskSearchEdit*>("mSearchEdit")->setText(inText);
    }

    // Four things can be outstanding: a render that a cell asked for, the results of a search, a
    // selection still to be made, and a tile that has not asked for its picture yet. The last is
    // needed because the first sees only what was asked for.
    bool isBusy() const
    {
        return mModel.isRendering() || mSearching || !mWantedSelection.isEmpty() || !tilesHavePictures();
    }

private:
    /// Whether every tile of the grid has been given its thumbnail; a list has none to wait for.
    bool tilesHavePictures() const
    {
        // A hidden grid or a list paints no tiles, so their thumbnails are never asked for, and
        // waiting for them would never end.
        if (!mBrowser->view()->isVisible() || mList->isChecked())
            return true;
        // Invalid keys stand for no preset and are passed over. With no visible keys at all the
        // result is true, as all_of is for an empty range.
        return std::ranges::all_of(mController->visibleKeys(), [this](const VXExploreKey& inKey) {
            return !inKey.isValid() || mModel.hasShown(inKey);
        });
    }

    // Works in rounds 50 ms apart, each starting over from the current state: wait for the cell,
    // click it, wait until it shows as selected, then move the pointer onto it. Keeping no pointer
    // to the cell between rounds means that a grid laid out anew in the meantime does no harm.
    void trySelecting()
    {
        BrowserItem* cell = nullptr;
        VXExploreKey wanted;
        // Looks the key up by its label again in each round. The loop does not stop at a match, so
        // if two presets share the name the last in sorted order is taken.
        for (const VXExploreKey& key : mController->sortedKeys())
            if (!mModel.isContainer(key) && mModel.labelForItem(key, VeskBrowserLabelType::Name) == mWantedSelection)
                wanted = key;
        if (wanted.isValid())
            cell = mController->getBrowserItemByID(wanted);
        // Either the grid has not made the cell yet or the view is not on screen, where a click
        // would have no effect. The timers have this pane as context, so they end with it.
        if (!cell || !mBrowser->view()->isVisible()) {
            QTimer::singleShot(50, this, [this] { trySelecting(); });
            return;
        }
        QWidget* viewport = mBrowser->view()->viewport();
        // mapFromScene gives viewport coordinates, which is why the events go to the viewport and
        // not to the view itself.
        const QPoint centre = mBrowser->view()->mapFromScene(cell->geometry().center());
        const auto send = [viewport, centre](QEvent::Type inType, Qt::MouseButton inButton,
                                             Qt::MouseButtons inButtons) {
            // sendEvent delivers before it returns, so the event can live on the stack; postEvent
            // would need one on the heap.
            QMouseEvent event(inType, centre, viewport->mapToGlobal(centre), inButton, inButtons, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        if (!cell->selected()) {
            // Clicked as the user does; the cell is pointed at once it shows as selected.
            send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
            // The release has no button left in its set of pressed buttons, as Qt reports it for a
            // real click. The next round then finds the cell selected, or clicks once more.
            send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
            QTimer::singleShot(50, this, [this] { trySelecting(); });
            return;
        }
        // Away and back, so that the selected cell sees the pointer arrive.
        QMouseEvent away(QEvent::MouseMove, QPoint(1, 1), viewport->mapToGlobal(QPoint(1, 1)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &away);
        send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        // Ends the rounds and lets isBusy turn false; cleared last, so the page stays busy until
        // the pointer is on the cell.
        mWantedSelection.clear();
    }

    // The actions call window() when they are triggered and not now, because the pane is still
    // being constructed here and is not yet inside the window that its dialogs should open over.
    QMenu* dialogMenu(QWidget* inParent)
    {
        auto* menu = new QMenu(inParent);
        VXWidgetsInitStyledMenu(*menu);
        menu->addAction(QStringLiteral("Save Preset..."), menu, [this] { savePreset(); });
        menu->addAction(QStringLiteral("Update Preset..."), menu, [this] {
            // With no preset selected the uuid is empty and the entry does nothing.
            if (const std::string uuid = mBrowser->selectedPreset(); !uuid.empty())
                updatePreset(uuid);
        });
        menu->addAction(QStringLiteral("Apply Settings..."), menu, [this] {
            VeskNDPasteSettingsDialog dialog(window());
            dialog.run(dialogSettings());
        });
        menu->addAction(QStringLiteral("Import Preset..."), menu, [this] { importPreset(); });
        menu->addAction(QStringLiteral("New User Preset..."), menu, [this] {
            VXPreset preset;
            preset.setName(VXString("Evening"));
            QString category;
            filePresets().ui->launchSavePresetDialog(window(), preset, &category);
        });
        menu->addAction(QStringLiteral("Create Category..."), menu, [this] {
            VeskCategoryCreateDialog dialog(window());
            // The name is trimmed before it is tested and saved: " Film " is saved as "Film", and
            // a name of spaces alone makes no category.
            if (dialog.exec() == QDialog::Accepted && !dialog.newCategory().trimmed().isEmpty())
                addCategory(dialog.newCategory().trimmed());
        });
        menu->addAction(QStringLiteral("Choose Category..."), menu, [this] {
            // Reads the store at every call, so a category that the dialog adds is found by the
            // next test and is in the next list. It captures nothing, so copies of it can be kept
            // by the dialog's callbacks.
            const auto names = [] {
                QStringList list;
                for (const auto& category : presetStore()->categoriesIn({}))
                    list << category->name();
                return list;
            };
            VeskCategorySelectDialog dialog(window(),
                                            {[names](const QString& inName) { return names().contains(inName); },
                                             [](const QString& inName) { addCategory(inName); }, names});
            dialog.exec();
        });
        menu->addAction(QStringLiteral("Quick View"), menu, [this] { mBrowser->launchQVB(); });
        return menu;
    }

    // Empty while no category is open, which savePreset takes as having none to preselect.
    std::string openCategoryUuid() const
    {
        const VXExploreKey container = mController->getCurrentContainer();
        return container.isValid() ? VXNDModelAdapter::keyToUuid(container) : std::string();
    }

    // The open category is offered as the place to save, but the one used is read from the dialog
    // after run, as the user may have changed it. Nothing reaches the store when the dialog is
    // cancelled.
    void savePreset()
    {
        VeskNDSavePresetDialog dialog(window());
        dialog.setCategoryModel(new StoreCategoryModel);
        if (const std::string category = openCategoryUuid(); !category.empty())
            dialog.setCategoryKey(VXNDModelAdapter::uuidToKey(category));
        if (!dialog.run(dialogSettings()))
            return;
        auto preset = makeRef<VXNDPresetWrapper>();
        preset->setName(dialog.getPresetName());
        preset->setUsage(kVXNDUsagePreset);
        preset->addCategoryMembership(dialog.getCategoryUuid());
        presetStore()->savePreset(preset.get(), true, QStringLiteral("gallery"));
    }

    // Called from the Dialogs menu and from the context menu. It works on a copy, so the store
    // changes only with the save after the user agrees. If the uuid is no longer in the store the
    // call returns without opening a dialog.
    void updatePreset(const std::string& inUuid)
    {
        VXRef<VXNDPresetWrapper> preset;
        if (presetStore()->getPresetCopy(inUuid, *preset.out()) != kVXSuccess)
            return;
        VeskNDUpdatePresetDialog dialog(window());
        dialog.setPresetName(preset->name());
        if (dialog.run(dialogSettings()))
            presetStore()->savePreset(preset.get(), true, QStringLiteral("gallery"));
    }

    // Reads no file: it asks for a category and adds a preset named "Imported Look" to it. An
    // accepted dialog without a category is treated like a cancelled one.
    void importPreset()
    {
        VeskNDCategorySelectDialog dialog(new StoreCategoryModel, window());
        if (dialog.exec() != QDialog::Accepted || dialog.categoryUUID().empty())
            return;
        auto preset = makeRef<VXNDPresetWrapper>();
        preset->setName(QStringLiteral("Imported Look"));
        preset->setUsage(kVXNDUsagePreset);
        preset->addCategoryMembership(dialog.categoryUUID());
        presetStore()->savePreset(preset.get(), true, QStringLiteral("gallery"));
    }

    // Static, so that the category dialog's callback can call it without capturing the pane. No
    // parent is set on the category.
    static void addCategory(const QString& inName)
    {
        auto category = makeRef<VXNDPresetCategory>();
        category->setName(inName);
        category->setType(QStringLiteral("User"));
        category->setUsage(kVXNDUsagePreset);
        presetStore()->saveCategory(category.get(), QStringLiteral("gallery"));
    }

    // Declaration order counts here: mContext is given the address of mUndoStack, and members are
    // destroyed in reverse, so the stack outlives this pane's reference to the context.
    PageAdapter mModel;
    QUndoStack mUndoStack;
    VXRef<VXCoreViewController> mFadeView;
    VXRef<PageMenuContext> mContext;
    // This and the two pointers below belong to the widget tree, not to these members. They are
    // null until the constructor's body sets them, mList last of all.
    VeskPresetBrowser* mBrowser = nullptr;
    VeskPresetBrowserController* mController = nullptr;
    QCheckBox* mList = nullptr;
    // Empty when no selection is pending; trySelecting compares labels with it and isBusy tests
    // it.
    QString mWantedSelection;
    bool mSearching = false;
};

/// Keeps "busy" until every browser has its thumbnails.
class PresetsSheet : public Sheet
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy)

public:
    bool isBusy() const
    {
        // False for an empty list, so the sheet counts as idle until createPage has filled mPanes.
        return std::any_of(mPanes.begin(), mPanes.end(), [](const BrowserPane* inPane) { return inPane->isBusy(); });
    }
    // Borrowed pointers, used only to ask whether the panes are busy; their parent widgets delete
    // them.
    QList<BrowserPane*> mPanes;
};

QWidget* createPage()
{
    // Has to come before the first pane, as each pane's model reads the store and openCategory
    // looks its categories up by name.
    fillStore();
    auto* sheet = new PresetsSheet;
    auto* categories = new BrowserPane;
    categories->listSwitch()->setChecked(true);
    auto* grid = new BrowserPane;
    // The category comes first, since the preset is sought in the open one. "Landscapes" has each
    // of the 25 looks once, so "Bold" names exactly one preset there.
    grid->openCategory("Landscapes");
    grid->selectPreset("Bold");
    auto* names = new BrowserPane(true);
    names->listSwitch()->setChecked(true);
    names->openCategory("Film");
    // Marks presets of the category that was opened just before; called earlier, it would go
    // through the keys of whatever was open then.
    names->markFavorites();
    auto* search = new BrowserPane;
    search->openCategory("Travel");
    search->search("gold");
    sheet->mPanes = {categories, grid, names, search};

    sheet->addSection("Preset browsers over one store of 308 presets, each rendered on the sample photo");
    sheet->addColumns({{"The categories", categories},
                       {"A category's presets", grid},
                       {"By name", names},
                       {"Searching as you type", search}});

    sheet->addSection("Headers");
    auto* header = new VeskKVRCategoryHeader;
    header->setCategoryName("Landscapes");
    header->setFixedWidth(300);
    auto* noQuickView = new VeskKVRCategoryHeader;
    noQuickView->setCategoryName("Travel");
    noQuickView->showQvbButton(false);
    noQuickView->setFixedWidth(300);
    // One above the other: side by side, the first one's quick view button stood next to the second's name.
    sheet->addRow("With a quick view", {header});
    sheet->addRow("Without", {noQuickView});
    return sheet;
}

/// The settings of a made-up stack preset, as an editor would build them.
VXRef<VXCoreStackPresetSettingModel> sampleSettings()
{
    auto model = makeRef<VXCoreStackPresetSettingModel>();
    // addChild returns the new setting, on which the next level is built. The rows with an empty
    // value are groups; so "Exposure" sits under "Tone", which sits under "Develop".
    VXCoreStackPresetSetting* develop = model->addChild("Develop", "", "bundle_develop");
    VXCoreStackPresetSetting* tone = develop->addChild("Tone", "", "group_tone");
    tone->addChild("Exposure", "+0.35", "exposure");
    tone->addChild("Contrast", "12", "contrast");
    tone->addChild("Highlights", "-40", "highlights");
    tone->addChild("Shadows", "25", "shadows");
    VXCoreStackPresetSetting* color = develop->addChild("Color", "", "group_color");
    color->addChild("Temperature", "5400", "temperature");
    color->addChild("Vibrance", "18", "vibrance");
    // The one setting that is switched off, so that the tree shows that state as well.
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
        // The pane is built onto body and found again only through it, so body is what goes into
        // the column.
        auto* pane = new VeskFilterInfoPane(body);
        pane->initialize(VeskFont::mainFont());
        pane->setContent(image, description, "Gallery", {"light", "Mood", "classic"});
        panes.append({caption, body});
    }
    // The same pane with its content cleared, to show how it looks before a filter is chosen.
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
    // Follows setModel, as only rows that are already in the tree can be expanded.
    tree->expandAll();
    sheet->addColumns({{"Double-click a row to adjust it", outlined(tree)}});
    return sheet;
}

const Page kPage(Area::Presets, "Presets", createPage);
// A page of its own that needs no store: its settings are made in memory by sampleSettings, so it
// does not call fillStore.
const Page kSettingsPage(Area::Presets, "Preset settings", createSettingsPage);

} // namespace
} // namespace Gallery

#include "PresetsPage.moc"
