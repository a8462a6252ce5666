#pragma once

#include <support/TestBrowser.h>
#include <vxwidgets/browser/model/VeskBrowserModelItem.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/cells/VeskBrowserItemEditHandler.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QGraphicsView>

namespace Test {

/// Notes each request as a line such as "rotate photo-1 photo-2: 1".
class RecordingEditHandler : public VeskBrowserItemEditHandler
{
public:
    using Keys = std::vector<VXExploreKey>;

    VXErrorStatus changeMetadata(const Keys& inKeys, const BItemMetadataParams& inChange) override;
    void rotate(const Keys& inKeys, bool inRight) override { note("rotate", inKeys, inRight); }
    void setChecked(const Keys& inKeys, bool inOn) override { note("setChecked", inKeys, inOn); }
    void setBracketIncluded(const Keys& inKeys, bool inOn) override { note("setBracketIncluded", inKeys, inOn); }
    void setBaseExposure(const VXExploreKey& inKey, bool inOn) override { note("setBaseExposure", {inKey}, inOn); }
    void newSubfolder(VeskBrowserModelItem* inGroup) override { log << "newSubfolder " + inGroup->label(); }
    void deleteMarked(VeskBrowserModelItem* inGroup) override { log << "deleteMarked " + inGroup->label(); }
    void deleteAll(VeskBrowserModelItem* inGroup) override { log << "deleteAll " + inGroup->label(); }
    void skipGroup(VeskBrowserModelItem* inGroup) override { log << "skipGroup " + inGroup->label(); }

    QStringList log;
    Keys lastKeys;
    BItemMetadataParams lastChange;
    VXErrorStatus answer = kVXSuccess;

private:
    void note(const QString& inRequest, const Keys& inKeys, bool inFlag);
};

/// Answers for any key: by its item type, and with a picture and a name of its own.
class CellModel : public SyntheticBrowserModel
{
public:
    /// In the root, for a test that opens the controller.
    static constexpr int kPhotoCount = 20;

    CellModel();

    static QColor colorOf(const VXExploreKey& inKey);

    bool isContainer(const VXExploreKey& inKey) override;
    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool) override;
    QImage previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, int) override;
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override;
    QImage overlayForItem(const VXExploreKey&) override { return overlay; }
    VXQtPath getObjectPathByID(const VXExploreKey& inKey) override { return paths.value(inKey); }

    /// When set, the picture of every key.
    std::optional<QImage> picture;
    QImage overlay;
    QMap<VeskBrowserLabelType, QString> sizeLabels;
    QHash<VXExploreKey, VXQtPath> paths;
    QSize lastRequest;
};

class CellController : public BrowserController
{
public:
    using BrowserController::BrowserController;
    using VeskBrowserController::mIsPresetMode;

    void stackClicked(const VXExploreKey& inKey) override { log << "stack " + name(inKey); }
    void cullRejectClicked(const VXExploreKey& inKey) override { log << "cull " + name(inKey); }
    VXErrorStatus openContainer(const VeskBrowserOpenParams_t& inParams) override;

    static QString name(const VXExploreKey& inKey) { return QString::fromStdString(inKey.value()); }

    QStringList log;
};

/// One cell in a window of its own, at the scene's origin. It has a real controller to ask, but the test places it.
class CellBench
{
public:
    static constexpr QSize kCellSize{200, 200};

    explicit CellBench(VeskBrowserCellStyle inStyle = VeskBrowserCellStyle::Square, VKGVMode inMode = VKGVMode::Photos);
    ~CellBench();

    /// A photo, or whatever else the type says. Its key and its label are the name.
    static VXRef<VeskBrowserModelItem> item(const QString& inName, ExploreItemType inType = kExploreItemPhoto);

    /// A new theme, unless the style is the present one. The two preset styles put the controller into preset mode.
    void setStyle(VeskBrowserCellStyle inStyle, VKGVMode inMode = VKGVMode::Photos);
    /// Makes the calls of a controller's layout pass.
    void place(const VXRef<VeskBrowserModelItem>& inItem, const BItemMetadataParams& inMetadata = {},
               const QSize& inSize = kCellSize);
    /// Swaps the cell for one that has never been placed.
    void renewCell();

    void select(const QList<VXExploreKey>& inKeys);
    void hover(const QPoint& inPos = {100, 100});
    void leave();
    void click(const QPoint& inPos);

    /// The cell as it is painted, on magenta.
    QImage render();
    QByteArray kindName() const;

    /// The cell's visible controls of a class, from left to right.
    template <typename Control>
    QList<Control*> controls() const
    {
        QList<Control*> found;
        for (QGraphicsItem* item : scene.items()) {
            if (auto* control = dynamic_cast<Control*>(item); control && item->isVisible())
                found.append(control);
        }
        std::ranges::sort(found, {}, [](const Control* inControl) { return inControl->scenePos().x(); });
        return found;
    }

    CellModel model;
    VeskGraphicsView controllerView;
    CellController controller;
    const VXRef<RecordingEditHandler> handler = makeRef<RecordingEditHandler>();
    VXRef<VeskBrowserTheme> theme;
    QGraphicsScene scene;
    QGraphicsView view{&scene};
    std::unique_ptr<BrowserItem> cell;
};

} // namespace Test
