/*
 * Lets the user reorder the buttons of a row by drag and drop. The event filter passes mouse
 * events to trackMouse(), which starts runDrag() once the mouse has gone far enough; the drag then
 * returns to the same widget as enter, move and drop events. Its payload is the button's layout
 * index, which means something in this row only, so drags from elsewhere are refused. A drop
 * changes the layout first, and mTabOrder is then read back from it.
 */
#include <vxwidgets/panes/tabs/VeskTabDraggableWidget.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QRubberBand>
#include <QtEndian>

namespace {

/// Carries the dragged button's index in the layout, as a big-endian 32-bit number.
constexpr QLatin1String kTabMimeType("application/x-dnditemdata");
constexpr int kIndicatorWidth = 4;

QMimeData* createPayload(qint32 inIndex)
{
    QByteArray bytes(sizeof inIndex, Qt::Uninitialized);
    qToBigEndian(inIndex, bytes.data());
    auto* mime = new QMimeData;
    mime->setData(kTabMimeType, bytes);
    return mime;
}

int indexInPayload(const QMimeData& inMime)
{
    const QByteArray bytes = inMime.data(kTabMimeType);
    // A payload of another size gives -1, which dropEvent() refuses.
    return bytes.size() == sizeof(qint32) ? qFromBigEndian<qint32>(bytes.constData()) : -1;
}

QPixmap pictureOf(QWidget& ioWidget)
{
    // The size is in device pixels: a button of 100 by 20 at a ratio of 2 needs 200 by 40, and the
    // ratio set next has it drawn at 100 by 20 again.
    QPixmap pixmap(ioWidget.size() * ioWidget.devicePixelRatio());
    pixmap.setDevicePixelRatio(ioWidget.devicePixelRatio());
    pixmap.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so the transparent fill stays where the
    // button paints nothing.
    ioWidget.render(&pixmap, {}, ioWidget.rect(), QWidget::DrawChildren);
    return pixmap;
}

QList<VeskButton*> onScreen(QList<VeskButton*> inButtons)
{
    inButtons.removeIf([](const VeskButton* inButton) { return !inButton->isVisible(); });
    return inButtons;
}

qsizetype indexAt(const QList<VeskButton*>& inButtons, QPoint inPosition)
{
    // Ends at -1 when the position is on no button, as in a gap between two.
    qsizetype index = inButtons.size() - 1;
    while (index >= 0 && !inButtons[index]->geometry().contains(inPosition))
        --index;
    return index;
}

bool isInRightHalf(const QWidget& inButton, QPoint inPosition)
{
    return inPosition.x() >= inButton.geometry().center().x();
}

int middleOfGap(const QWidget& inLeft, const QWidget& inRight)
{
    // The right edge is the last pixel inside: for a button at 0 that is 100 wide it is 99, and
    // with the next one at 110 the result is 99 + 11 / 2 = 104.
    const int edge = inLeft.geometry().right();
    return edge + (inRight.x() - edge) / 2;
}

void acceptAsMove(QDropEvent& ioEvent)
{
    ioEvent.setDropAction(Qt::MoveAction);
    ioEvent.accept();
}

} // namespace

QBoxLayout* VeskTabDraggableWidget::boxLayout() const
{
    return qobject_cast<QBoxLayout*>(layout());
}

void VeskTabDraggableWidget::trackMouse(QWidget& ioButton, const QMouseEvent& inEvent)
{
    if (inEvent.type() == QEvent::MouseButtonPress && inEvent.button() == Qt::LeftButton) {
        mMousePressed = true;
        // In global coordinates, so the distance does not depend on where the button is.
        mDragStartPosition = inEvent.globalPosition();
        mDragStartTimer.start();
    } else if (inEvent.type() == QEvent::MouseButtonRelease && inEvent.button() == Qt::LeftButton) {
        mMousePressed = false;
        removeDropIndicator();
    } else if (inEvent.type() == QEvent::MouseMove && mMousePressed && inEvent.buttons() == Qt::LeftButton) {
        // Both far enough and long enough, so that a hasty click stays a click.
        const qreal distance = (inEvent.globalPosition() - mDragStartPosition).manhattanLength();
        // The distance adds both directions: 6 across and 5 down count as 11.
        if (distance > QApplication::startDragDistance() && mDragStartTimer.elapsed() >= QApplication::startDragTime())
            runDrag(ioButton);
    }
}

void VeskTabDraggableWidget::runDrag(QWidget& ioButton)
{
    // The release that ends the drag may not reach the button, and a press still on record would
    // let the next move start another drag.
    mMousePressed = false;
    if (!boxLayout())
        return;

    // The parent given here is also the drag's source, by which isOwnDrag() knows it.
    auto* drag = new QDrag(this);
    drag->setMimeData(createPayload(layout()->indexOf(&ioButton)));
    drag->setPixmap(pictureOf(ioButton));

    // exec() returns only when the drag is over, and the row may be deleted in the meantime.
    const QPointer self(this);
    drag->exec(Qt::MoveAction);
    if (self)
        removeDropIndicator();
}

const QObject* VeskTabDraggableWidget::dragSource(const QDropEvent& inEvent) const
{
    return inEvent.source();
}

bool VeskTabDraggableWidget::isOwnDrag(const QDropEvent& inEvent) const
{
    return inEvent.mimeData() && inEvent.mimeData()->hasFormat(kTabMimeType) && dragSource(inEvent) == this;
}

void VeskTabDraggableWidget::dragEnterEvent(QDragEnterEvent* inEvent)
{
    if (isOwnDrag(*inEvent)) {
        acceptAsMove(*inEvent);
    } else {
        inEvent->ignore();
        removeDropIndicator();
    }
}

void VeskTabDraggableWidget::dragMoveEvent(QDragMoveEvent* inEvent)
{
    if (!isOwnDrag(*inEvent)) {
        inEvent->ignore();
        removeDropIndicator();
        return;
    }

    const QRect line = dropIndicatorGeometry(inEvent->position().toPoint());
    // On no button, an indicator already shown stays where it was.
    if (!line.isValid())
        return;
    if (!mDropIndicator)
        mDropIndicator = new QRubberBand(QRubberBand::Line, this);
    mDropIndicator->setGeometry(line);
    mDropIndicator->show();
    acceptAsMove(*inEvent);
}

QRect VeskTabDraggableWidget::dropIndicatorGeometry(QPoint inPosition) const
{
    const QList<VeskButton*> row = onScreen(buttonsInRow());
    const qsizetype index = indexAt(row, inPosition);
    if (index < 0)
        return {};

    const QRect button = row[index]->geometry();
    // The place before which the button would land. The right half of the first button and the
    // left half of the second both give 1, and so the same line.
    const qsizetype next = isInRightHalf(*row[index], inPosition) ? index + 1 : index;
    int x = button.left();
    // Behind the last button the line straddles its right edge: with the edge at 99 it starts at
    // 97.
    if (next == row.size())
        x = button.right() - kIndicatorWidth / 2;
    else if (next > 0)
        x = middleOfGap(*row[next - 1], *row[next]);
    return {x, button.top(), kIndicatorWidth, button.height()};
}

void VeskTabDraggableWidget::removeDropIndicator()
{
    // The member is cleared at once, so a later move creates a new indicator while the old one
    // awaits deletion.
    if (QRubberBand* indicator = std::exchange(mDropIndicator, nullptr)) {
        indicator->hide();
        indicator->deleteLater();
    }
}

void VeskTabDraggableWidget::dropEvent(QDropEvent* inEvent)
{
    const int index = isOwnDrag(*inEvent) ? indexInPayload(*inEvent->mimeData()) : -1;
    // The row may have lost buttons since the drag began, so the index is checked against the
    // present count.
    if (!boxLayout() || index < 0 || index >= layout()->count()) {
        inEvent->setDropAction(Qt::IgnoreAction);
        inEvent->ignore();
        return;
    }

    moveButton(index, inEvent->position().toPoint());
    // Must follow the move, whose result it reads, and precede saving, which stores mTabOrder.
    takeOrderFromRow();
    acceptAsMove(*inEvent);
    savePreferences();
    updateTabButtonStyles();
}

void VeskTabDraggableWidget::moveButton(int inIndex, QPoint inDropPosition)
{
    const QList<VeskButton*> row = onScreen(buttonsInRow());
    // An index of -1 gives a null target, and the row stays as it is.
    const VeskButton* target = row.value(indexAt(row, inDropPosition));
    if (!target || layout()->indexOf(target) == inIndex)
        return;

    // Taken out before the target's index is looked up, as this can shift it. In a, b, c, dropping
    // a on the right half of b finds b at 0 and inserts at 1, giving b, a, c.
    QLayoutItem* item = layout()->takeAt(inIndex);
    boxLayout()->insertItem(layout()->indexOf(target) + (isInRightHalf(*target, inDropPosition) ? 1 : 0), item);
}

// Names without a button keep their places, for the day when their tabs are back.
void VeskTabDraggableWidget::takeOrderFromRow()
{
    // Includes buttons out of sight, so there is one for each name with a tab. With the order a,
    // x, b, where x has no button, and the row b, a, the result is b, x, a.
    QList<VeskButton*> row = buttonsInRow();
    for (QString& name : mTabOrder) {
        if (mTabs.contains(name))
            name = nameOf(row.takeFirst());
    }
}
