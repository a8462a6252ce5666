#pragma once

#include "CellBench.h"

#include <support/Input.h>

#include <QTest>
#include <QTimer>

namespace Test {

/// Also notes what a change of metadata is, as in "rating 3".
class EditLog : public RecordingEditHandler
{
public:
    VXErrorStatus changeMetadata(const Keys&, const BItemMetadataParams& inChange) override
    {
        if (inChange.userFlagChanged)
            log << QStringLiteral("flag %1").arg(inChange.userFlag);
        else if (inChange.label.isValid())
            log << "label " + inChange.label.toString();
        else
            log << QStringLiteral("rating %1").arg(inChange.rating);
        return answer;
    }

    /// What has been asked for since the last call.
    QString take() { return std::exchange(log, {}).join(", "); }
};

/// A model whose answers a test can dictate.
class DictatedModel : public SyntheticBrowserModel
{
public:
    using SyntheticBrowserModel::SyntheticBrowserModel;

    QImage imageForItem(const VXExploreKey& inKey, VeskBrowserRenderContext* inContext, const QSize& inSize,
                        bool inFlag) override
    {
        return picture ? *picture : SyntheticBrowserModel::imageForItem(inKey, inContext, inSize, inFlag);
    }
    QString labelForItem(const VXExploreKey& inKey, VeskBrowserLabelType inType) override
    {
        return name ? *name : SyntheticBrowserModel::labelForItem(inKey, inType);
    }
    bool isChecked(const VXExploreKey& inKey) override { return marked.contains(inKey); }
    bool isPaintIn(const VXExploreKey& inKey) override { return marked.contains(inKey); }
    bool needsFavoriteIcon(const VXExploreKey& inKey) override { return marked.contains(inKey); }
    void toggleFavorite(const VXExploreKey& inKey) override
    {
        if (!marked.remove(inKey))
            marked.insert(inKey);
    }

    std::optional<QImage> picture;
    std::optional<QString> name;
    /// The checked photos, and the presets that are favourites and are painted in.
    QSet<VXExploreKey> marked;
};

/// The first cell of a whole browser. Choose it over a CellBench when the controller has to place the cell, or to see
/// the clicks too.
struct CellInGrid : Browser<CellController, DictatedModel>
{
    /// Set the model and the theme up, then call open().
    explicit CellInGrid(VeskBrowserCellStyle inStyle = VeskBrowserCellStyle::Rectangle,
                        const BrowserSetup& inSetup = {.photos = 2, .columns = 3})
        : Browser(inSetup)
    {
        theme->setImplementation(inStyle);
        controller.mIsPresetMode = inStyle == VeskBrowserCellStyle::PresetList;
    }

    void open(const BItemMetadataParams& inMetadata = {})
    {
        controller.setCellStyle(theme.get());
        // The controller has the cell under the pointer start out hovered.
        QCursor::setPos(2000, 2000);
        show();
        first = controller.usedCells().front();
        first->setEditHandler(edits.get());
        present(inMetadata);
    }

    QString key() const { return CellController::name(first->getCacheKey()); }

    QImage present(const BItemMetadataParams& inMetadata)
    {
        first->setMetadata(inMetadata);
        first->updateControlVisibility(true);
        return shot();
    }

    /// The viewport, whose coordinates are the scene's.
    QImage shot()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return view.viewport()->grab().toImage();
    }
    QImage shot(const QGraphicsItem* inItem) { return shot().copy(inItem->sceneBoundingRect().toRect()); }

    /// The cell's controls of one class, from left to right.
    template <typename Control>
    QList<Control*> controls() const
    {
        QList<Control*> found;
        for (QList<QGraphicsItem*> open = first->childItems(); !open.isEmpty();) {
            QGraphicsItem* item = open.takeFirst();
            open += item->childItems();
            if (auto* control = dynamic_cast<Control*>(item))
                found << control;
        }
        std::ranges::stable_sort(found, {}, [](const Control* inControl) { return inControl->scenePos().x(); });
        return found;
    }
    template <typename Control>
    Control* control() const
    {
        return controls<Control>().value(0);
    }

    static QPoint middle(const QGraphicsItem* inItem) { return inItem->sceneBoundingRect().center().toPoint(); }

    void hover(const QPoint& inPos)
    {
        moveMouse(view.viewport(), inPos);
        shot();
    }
    void leave() { hover(view.viewport()->rect().bottomRight()); }
    void click(const QPoint& inPos)
    {
        hover(inPos);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, inPos);
    }
    void click(const QGraphicsItem* inItem) { click(middle(inItem)); }

    bool toolTipIsPending() const { return controller.findChild<QTimer*>("mTooltipTimer")->isActive(); }

    VXRef<VeskBrowserTheme> theme = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
    VXRef<EditLog> edits = makeRef<EditLog>();
    BrowserItem* first = nullptr;
};

} // namespace Test
