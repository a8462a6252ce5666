/*
 * Builds the surroundings in which a single browser cell can be tested: a model with computed
 * pictures, a controller and an edit handler that log requests, and a scene with a view. The
 * constructor chooses the style first and then makes the cell, which takes over that theme and the
 * handler. After that place fills and shows the cell, the input helpers send mouse events through
 * the view, and render paints the result.
 */
#include "CellBench.h"

#include <support/Input.h>
#include <vxwidgets/browser/model/VeskBrowserModelItems.h>
#include <vxwidgets/cells/IBrowserItemImpl.h>

#include <QGraphicsLayout>
#include <QTest>

namespace Test {

VXErrorStatus RecordingEditHandler::changeMetadata(const Keys& inKeys, const BItemMetadataParams& inChange)
{
    lastChange = inChange;
    // The line's flag is the checked value of the change, even when another field was edited.
    note("changeMetadata", inKeys, inChange.checked);
    return answer;
}

void RecordingEditHandler::note(const QString& inRequest, const Keys& inKeys, bool inFlag)
{
    QString line = inRequest;
    for (const VXExploreKey& key : inKeys)
        line += ' ' + CellController::name(key);
    log << line + (inFlag ? ": 1" : ": 0");
    lastKeys = inKeys;
}

CellModel::CellModel()
    : SyntheticBrowserModel(kPhotoCount)
{
}

QColor CellModel::colorOf(const VXExploreKey& inKey)
{
    // The colour follows from the key's text alone, so a test can compute it without asking the
    // cell.
    return photoColor(qChecksum(inKey.value().c_str()));
}

bool CellModel::isContainer(const VXExploreKey& inKey)
{
    return QList{kExploreItemFolder, kExploreItemAlbum, kExploreItemSmartAlbum}.contains(inKey.itemType());
}

QImage CellModel::imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, bool)
{
    // Noted before the early return, so the requested size is known for a fixed picture too.
    lastRequest = inSize;
    if (picture)
        return *picture;

    // Pictures have the proportions 3 to 2: a request for 200 by 200 yields 200 by 133.
    QImage image(QSize(3000, 2000).scaled(inSize, Qt::KeepAspectRatio), QImage::Format_RGB32);
    image.fill(colorOf(inKey));
    return image;
}

QString CellModel::labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType)
{
    return sizeLabels.value(inType, SyntheticBrowserModel::labelForItem(inKey, inType));
}

QImage CellModel::previewForFolder(const VXExploreKey& inKey, VeskBrowserRenderContext*, const QSize& inSize, int)
{
    return imageForItem(inKey, nullptr, inSize, false);
}

VXErrorStatus CellController::openContainer(const VeskBrowserOpenParams_t& inParams)
{
    log << "open " + name(inParams.key);
    return kVXSuccess;
}

CellBench::CellBench(VeskBrowserCellStyle inStyle, VKGVMode inMode)
    : controller(inMode, 1, &controllerView, &model)
{
    controller.activate();
    setStyle(inStyle, inMode);
    renewCell();

    view.setFrameShape(QFrame::NoFrame);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A scene rectangle smaller than the viewport, aligned to the top left without a frame, keeps
    // the view from scrolling. Viewport and scene coordinates therefore stay equal.
    view.setSceneRect(0, 0, 10, 10);
    view.resize(720, 320);
    view.show();
}

// Members go in reverse order, so the cell is deleted and leaves the scene before the scene
// deletes its remaining items.
CellBench::~CellBench() = default;

VXRef<VeskBrowserModelItem> CellBench::item(const QString& inName, ExploreItemType inType)
{
    VXRef<VeskBrowserModelItem> item = makeRef<VeskBrowserModelItemFile>();
    if (inType == kExploreItemFolder)
        item = makeRef<VeskBrowserModelItemFolder>();
    item->setKey(VXExploreKey(inName.toStdString(), inType));
    item->setExploreItemType(inType);
    item->setLabel(inName);
    return item;
}

void CellBench::setStyle(VeskBrowserCellStyle inStyle, VKGVMode inMode)
{
    controller.setMode(inMode);
    controller.mIsPresetMode =
        inStyle == VeskBrowserCellStyle::PresetTile || inStyle == VeskBrowserCellStyle::PresetList;
    // The mode is set before this return, so it can change while the theme stays.
    if (theme && theme->implementation() == inStyle)
        return;

    theme = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
    theme->setImplementation(inStyle);
    if (cell)
        cell->setCellStyle(theme.get());
}

void CellBench::renewCell()
{
    cell = std::make_unique<BrowserItem>();
    cell->setCellStyle(theme.get());
    cell->setEditHandler(handler.get());
    cell->hide();
}

void CellBench::place(const VXRef<VeskBrowserModelItem>& inItem, const BItemMetadataParams& inMetadata,
                      const QSize& inSize)
{
    // The first placement initialises the cell through the controller; later ones reuse it for
    // another item.
    if (cell->isInitDone())
        cell->configure(inItem.get(), true);
    else
        controller.finishItemInit(cell.get(), inItem.get());
    cell->setMetadata(inMetadata);
    cell->setGeometry(QRect({}, inSize));
    cell->updateControlVisibility(false);
    cell->updateBadges(false);
    if (!cell->scene())
        scene.addItem(cell.get());
    cell->layout()->invalidate();
    // Activating the layout at once places the controls without waiting for the event loop.
    cell->layout()->activate();
    cell->show();
}

void CellBench::select(const QList<VXExploreKey>& inKeys)
{
    VXSelectionChanges changes;
    // The first key becomes the most selected one; an empty list clears the selection.
    for (const VXExploreKey& key : inKeys)
        changes.append({key, changes.isEmpty() ? kVXMostSelected : kVXSelected});
    controller.clearAndSetBrowserSelection(changes);
    cell->onSelectionChanged();
}

void CellBench::hover(const QPoint& inPos)
{
    QCoreApplication::processEvents();
    moveMouse(view.viewport(), inPos);
}

void CellBench::leave()
{
    // The corner at (719, 319) lies well outside a cell of the default size.
    moveMouse(view.viewport(), view.viewport()->rect().bottomRight());
}

void CellBench::click(const QPoint& inPos)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, inPos);
}

QImage CellBench::render()
{
    QImage image(cell->size().toSize(), QImage::Format_RGB32);
    // Some controls take their place from where the picture was last painted.
    for (int pass = 0; pass < 2; ++pass) {
        // Delivers what the previous pass posted, so the second pass paints the controls in their
        // final places.
        QCoreApplication::sendPostedEvents();
        image.fill(Qt::magenta);
        QPainter painter(&image);
        scene.render(&painter, image.rect(), image.rect());
    }
    return image;
}

QByteArray CellBench::kindName() const
{
    return cell->implementation() ? cell->implementation()->metaObject()->className() : "";
}

} // namespace Test
