#pragma once

#include <support/Input.h>
#include <support/TestBrowser.h>

#include <vxwidgets/cells/BrowserItem.h>

#include <QTest>

namespace Test {

inline VXExploreKey photo(int inNumber)
{
    return SyntheticBrowserModel::photoKey(inNumber);
}

class InputController : public BrowserController
{
public:
    using BrowserController::BrowserController;

    VXErrorStatus performSearch() override
    {
        searches.append(getSearchText());
        return kVXSuccess;
    }

    using VeskBrowserController::map_DescendedChildByParent;
    using VeskBrowserController::mIsPresetMode;
    using VeskBrowserController::mScrollTimer;
    using VeskBrowserController::mTooltipTimer;
    using VeskBrowserController::multiSortByKeys;
    using VeskBrowserController::showItemTooltip;
    using VeskBrowserController::showTooltipHistogram;
    using VeskBrowserController::sortByKeys;

    QStringList searches;
};

/// A grid of four columns that is driven with real events. Fill the model, then call show().
struct InputRig : Browser<InputController>
{
    explicit InputRig(int inPhotoCount, VKGVMode inMode = VKGVMode::Photos)
        : Browser({.photos = inPhotoCount, .size = {800, 700}, .mode = inMode})
    {
    }

    void show()
    {
        Browser::show();
        controller.setContainerKey(model.rootKey());
    }

    QRect rectOf(const VXExploreKey& inKey) const
    {
        const BrowserItem* cell = controller.getBrowserItemByID(inKey);
        return cell ? view.mapFromScene(cell->geometry()).boundingRect() : QRect();
    }

    /// The empty space to the right of the last cell.
    QPoint emptySpot() const { return rectOf(controller.visibleKeys().back()).center() + QPoint(200, 0); }

    /// Plays steps such as "5 Shift+Right Ctrl+2": a number clicks that photo, and anything else is a key.
    void play(const QString& inSteps)
    {
        for (QString step : inSteps.split(u' ', Qt::SkipEmptyParts)) {
            Qt::KeyboardModifiers modifiers;
            modifiers.setFlag(Qt::ShiftModifier, step.contains("Shift+"));
            modifiers.setFlag(Qt::ControlModifier, step.contains("Ctrl+"));
            step = step.section(u'+', -1);
            if (step.front().isDigit())
                QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, rectOf(photo(step.toInt())).center());
            else
                QTest::keyClick(&view, QKeySequence(step)[0].key(), modifiers);
        }
    }

    /// The selected photos in grid order, with a star on the most-selected one: "2 *3 4".
    QString selected()
    {
        QStringList numbers;
        for (const VXExploreKey& key : controller.sortedSelectionKeys()) {
            const QString number = QString::number(SyntheticBrowserModel::photoNumber(key));
            numbers.append(key == controller.mostSelectedKey() ? u'*' + number : number);
        }
        return numbers.join(u' ');
    }
};

} // namespace Test
