#pragma once

#include <vxwidgets/browse/filmstrip/VeskFilmstrip.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripController.h>
#include <vxwidgets/browse/filmstrip/VeskFilmstripModel.h>
#include <vxwidgets/browser/cache/VeskBrowserCache.h>

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>

#include <algorithm>

namespace Gallery {

/// Ends the row of a strip under a grid where the grid's cells end: while the grid shows its scroll bar, the row stops
/// short of the bar's column instead of running on under it.
inline void endUnderGrid(QBoxLayout* ioStripRow, QAbstractScrollArea* inGrid)
{
    class Follower : public QObject
    {
    public:
        Follower(QBoxLayout* ioRow, QScrollBar* inBar)
            : QObject(inBar)
            , mRow(ioRow)
            , mBar(inBar)
        {
            inBar->installEventFilter(this);
        }

        bool eventFilter(QObject*, QEvent* inEvent) override
        {
            const QEvent::Type type = inEvent->type();
            if (mRow && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize)) {
                QMargins margins = mRow->contentsMargins();
                margins.setRight(mBar->isVisible() ? mBar->width() : 0);
                mRow->setContentsMargins(margins);
            }
            return false;
        }

    private:
        QPointer<QBoxLayout> mRow;
        QScrollBar* mBar;
    };
    new Follower(ioStripRow, inGrid->verticalScrollBar());
}

/// Tells whether a strip still waits for its items, for the thumbnails of those it shows, or to paint them: cells
/// repaint on a timer, so the strip counts as done a moment after its last thumbnail came.
class StripProgress
{
public:
    bool isBusy(const VeskFilmstrip& inStrip) const
    {
        const std::vector<VXExploreKey>& shown = inStrip.controller()->visibleKeys();
        const auto lacksThumbnail = [&inStrip](const VXExploreKey& inKey) {
            int level = 0;
            int extra = 0;
            return inStrip.model()->cache()->get(inKey, level, extra).isNull();
        };
        if (shown.empty() || std::ranges::any_of(shown, lacksThumbnail)) {
            mComplete.invalidate();
            return true;
        }
        if (!mComplete.isValid())
            mComplete.start();
        return mComplete.elapsed() < kPaintDelay;
    }

private:
    /// Longer than the controller's delay before it repaints cells whose pictures came.
    static constexpr int kPaintDelay = 300;

    mutable QElapsedTimer mComplete;
};

} // namespace Gallery
