/*
 * Shows a photo's colour label as a small square and changes it through a menu. A press fills a
 * menu from the provider and runs it; a triggered action brings its label back in a property, and
 * the cell is asked to make the change. The menu runs its own event loop inside the press handler,
 * so what is used afterwards has to be guarded against deletion.
 */
#include <vxwidgets/cells/elements/BItemLabelControl2.h>

#include <vxcore/catalogue/VXQtBrowseUtils.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPointer>

namespace {

constexpr const char* kLabelProperty = "label";

/// What a provider has to offer.
struct Options
{
    explicit Options(const BItemLabelOptions& inProvider)
    {
        if (inProvider)
            inProvider(entries, shortcuts, icons, colors);
    }

    QList<std::pair<QString, QString>> entries;
    QList<QKeySequence> shortcuts;
    QList<QIcon> icons;
    QMap<QString, QColor> colors;
};

} // namespace

BItemLabelControl2::BItemLabelControl2(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemTextButton(inItem, inParent)
{
    setFont(VeskFont::extraLargeFont());
    setText(kGlyphSquareOutline);
    setColor(BItemColor::foregroundOf(inItem->cellStyle()));
}

void BItemLabelControl2::setLabel(const QString& inLabel)
{
    mLabel = inLabel;
    // A label whose colour comes back invalid is still drawn filled, in the theme's foreground.
    showSwatch(!inLabel.isEmpty(), VXQtBrowseUtils::colorOfLabel(inLabel, mLabelColors));
}

void BItemLabelControl2::setLabelOptions(const BItemLabelOptions& inProvider)
{
    mLabelOptions = inProvider;
    // Only the colours are kept; entries, shortcuts and icons are asked for anew each time the
    // menu is filled.
    mLabelColors = Options(inProvider).colors;
    if (!mLabel.isEmpty())
        setLabel(mLabel);
}

void BItemLabelControl2::showSwatch(bool inFilled, const QColor& inColor)
{
    setText(inFilled ? kGlyphLabel : kGlyphNoLabel);
    setColor(inColor.isValid() ? inColor : BItemColor::foregroundOf(mItem->cellStyle()));
}

void BItemLabelControl2::onMenuItemTriggered(bool)
{
    // The lambda in fillMenu() calls this while the signal is being delivered, so sender() is
    // still the action.
    const auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;

    QString label = action->property(kLabelProperty).toString();
    // The entry of this name stands for having no label, which is passed on as an empty string.
    if (label == u"None")
        label.clear();
    const QColor color = VXQtBrowseUtils::colorOfLabel(label, mLabelColors);
    // Shows the choice at once. mLabel itself stays as it was until setLabel() is called.
    showSwatch(color.isValid(), color);
    mItem->changeLabel(label);
}

void BItemLabelControl2::fillMenu(QMenu* ioMenu)
{
    const Options options(mLabelOptions);
    for (qsizetype index = 0; index < options.entries.size(); ++index) {
        const auto& [name, text] = options.entries[index];
        // value() yields a default for an index past the end, so a provider may give fewer icons
        // or shortcuts than entries.
        QAction* action = ioMenu->addAction(options.icons.value(index), text);
        action->setProperty(kLabelProperty, name);
        action->setCheckable(true);
        action->setChecked(name == mLabel);
        action->setShortcut(options.shortcuts.value(index));
        action->setIconVisibleInMenu(true);
        // A browser that reloads under the open menu may give this cell to another photo, which was not meant.
        connect(action, &QAction::triggered, this, [this, key = mItem->getCacheKey()](bool inChecked) {
            if (key == mItem->getCacheKey())
                onMenuItemTriggered(inChecked);
        });
    }
}

void BItemLabelControl2::mousePressEvent(QGraphicsSceneMouseEvent* inEvent)
{
    // Comes before the test for a provider, so that a press is taken even if no menu opens.
    inEvent->accept();
    if (!mLabelOptions)
        return;

    // The menu gets the release, which would have ended the scene's grab.
    if (scene()->mouseGrabberItem() == this)
        ungrabMouse();

    // While the menu is open, anything may happen to this control, its cell and the view.
    const QPointer<BrowserItem> cell = mItem;
    // Without a view the menu has no parent. With one, the view may be destroyed while the menu is
    // open and take the menu along; the pointer is then null and the delete below does nothing.
    const QPointer<QMenu> menu = new QMenu(scene()->views().value(0));
    VXWidgetsInitStyledMenu(*menu);
    fillMenu(menu);

    cell->setIgnoreHoverLeaveEvents(true);
    menu->exec(inEvent->screenPos());
    delete menu;
    // This control may be gone by now as well, so the lines from here on use only the cell, the
    // event and locals, no members.
    if (!cell)
        return;

    // The pointer may have left the cell while leave events were being ignored, so one is made up
    // from the press's positions and sent by hand before the cell goes back to handling them.
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    leave.setPos(inEvent->pos());
    leave.setScenePos(inEvent->scenePos());
    leave.setScreenPos(inEvent->screenPos());
    cell->artificialHoverLeave(&leave);
    cell->setIgnoreHoverLeaveEvents(false);
}
