/*
 * Keeps one line of text fitted to its cell and does the costly work, measuring, eliding and
 * laying out, as late and as seldom as it can. A new text, width or font empties the drawn text,
 * and paint() elides again when it finds it empty, unless the caller of setText() wanted it at
 * once. The row's height follows from the cell's size and the browser's mode, and is settled again
 * with each text, geometry and font change. Font measures, the last elided result and the last
 * layout are kept until the font changes or other input replaces them.
 */
#include <vxwidgets/cells/elements/BItemText.h>

#include <vxcore/catalogue/VXQtBrowseUtils.h>
#include <vxcore/platform/VXDpiUtils.h>
#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/browser/controller/VeskBrowserController.h>
#include <vxwidgets/browser/model/VeskBrowserModel.h>
#include <vxwidgets/cells/BrowserItem.h>
#include <vxwidgets/theme/VXWidgetsImages.h>
#include <vxwidgets/theme/VeskColorLabelColors.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QEvent>
#include <QPainter>

#include <optional>

namespace {

constexpr int kCentred = int(Qt::AlignCenter) | Qt::TextSingleLine;
constexpr int kNarrowCell = 100;

/// The height that is left to a row which the cell has no room for; nothing if it has room.
std::optional<int> collapsedHeight(const BrowserItem& inCell)
{
    const VeskBrowserController* controller = inCell.controller();
    const QSizeF cell = inCell.size();
    // Without a controller or a width there is nothing to judge by, so the row counts as having
    // room.
    if (!controller || cell.width() <= 0)
        return {};

    // The order of these tests matters: a container in Plain mode loses its row at any width,
    // while the later tests concern only cells at most 100 wide.
    const VKGVMode mode = controller->mode();
    if (mode == VKGVMode::Plain && inCell.isContainer())
        return 0;
    if (cell.width() > kNarrowCell)
        return {};

    const bool isContainer = inCell.isContainer();
    if (!isContainer && !controller->isPresetMode())
        return 0;
    // A preset cell 90 wide and 75 high keeps a strip of 10, since 75 is more than 90 - 20. At a
    // height of 70 it goes on to the next test.
    if (controller->isPresetMode() && cell.height() > cell.width() - 20)
        return 10;
    // The width test is strict here, so a container exactly 100 wide keeps its row.
    if (isContainer && cell.width() < kNarrowCell && (mode == VKGVMode::Photos || mode == VKGVMode::Presets))
        return 0;
    return {};
}

// Does for a static text what drawText() does with alignment flags, since drawStaticText() takes
// only a top left corner. A text 40 wide in a row of 100 starts at 60 when aligned right, at 30
// when centred and otherwise at 0. The result is rounded to whole pixels.
QPoint alignedOrigin(const QSizeF& inSize, const QSizeF& inRoom, int inFlags)
{
    const QSizeF spare = inRoom - inSize;
    const qreal x = inFlags & Qt::AlignRight ? spare.width() : inFlags & Qt::AlignHCenter ? spare.width() / 2 : 0;
    const qreal y = inFlags & Qt::AlignBottom ? spare.height() : inFlags & Qt::AlignVCenter ? spare.height() / 2 : 0;
    return QPointF(x, y).toPoint();
}

} // namespace

BItemText::BItemText(BrowserItem* inItem, QGraphicsItem* inParent)
    : BItemWidget(inParent)
    , BItem(inItem)
{
    // Left to detect the format itself, QStaticText could take a name that contains markup for
    // rich text.
    mLaidOut.setTextFormat(Qt::PlainText);
    setFont(VXQtSysInfo::isMacPlatform() ? VeskFont::fontPlus() : VeskFont(VeskFont::mainFontSize()));
    showLabel(VeskBrowserLabelType::Name, false);
}

void BItemText::setText(const QString& inText, bool inElideNow, bool inElide)
{
    // A new item can change the room for text without changing the geometry.
    fitToCell();

    // While the cell overrides its label, paint() draws the override, so the text is only stored
    // and needs no eliding.
    if (!mItem->labelOverride().isEmpty()) {
        mText = mDisplayText = inText;
        return;
    }
    if (inText == mText)
        return;

    mText = inText;
    putOffEliding();
    if (inElideNow && inElide)
        elide();
    else if (inElideNow)
        mDisplayText = inText;
    update();
}

void BItemText::showLabel(VeskBrowserLabelType inType, bool inElideNow)
{
    const VeskBrowserController* controller = mItem->controller();
    if (controller && controller->model() && mItem->getCacheKey().isValid())
        setText(controller->model()->labelForItem(mItem->getCacheKey(), inType), inElideNow, true);
}

bool BItemText::hasRoom() const
{
    return !collapsedHeight(*mItem);
}

void BItemText::offerToolTip(const QPoint& inScreenPos) const
{
    if (mElided || !isVisible())
        mItem->controller()->setTooltipItem(mText, inScreenPos, false, false);
}

void BItemText::setLabelColor(const QString& inLabelName)
{
    const QColor color = VXQtBrowseUtils::colorOfLabel(inLabelName, VeskColorLabelColors::checkedColors());
    if (std::exchange(mLabelColor, color) != color)
        update();
}

void BItemText::setShowText(bool inShow)
{
    if (std::exchange(mShowText, inShow) != inShow)
        update();
}

void BItemText::elide()
{
    // Holds back some width at the end of the row. With an average character of 7 and a pixel
    // ratio of 1 that is 42, so a row of 200 leaves a room of 158.
    const int slack = measures().averageCharWidth * (6 / VXWidgetsGetDevicePixelRatio());
    const int room = int(size().width() - slack);
    // Text that may not be elided, or has no room at all, is kept whole; paintText() then clips it
    // to the row.
    if (!mElidable || room <= 0 || fitsWhole(room)) {
        mDisplayText = mText;
    } else {
        // A row is elided again after each polish and each new width, mostly to the same room as before.
        Measures& known = measures();
        if (known.elidedFrom != mText || known.elidedRoom != room) {
            known.elidedFrom = mText;
            known.elidedRoom = room;
            known.elided = QFontMetrics(font()).elidedText(mText, Qt::ElideMiddle, room);
        }
        mDisplayText = known.elided;
    }
    // Stays false without setElideToolTip(), even when the text was shortened.
    mElided = mElideToolTip && mDisplayText != mText;
}

bool BItemText::fitsWhole(int inRoom)
{
    // Laying the text out for painting measures it, which spares eliding a name that fits from measuring it again. A
    // layout leaves trailing spaces out of its width, and eliding does not.
    if (mText.isEmpty() || mText.back().isSpace())
        return false;
    return laidOut(mText).size().width() <= inRoom;
}

// Keeps the layout of one text, for both measuring and painting. Only the text is compared, not
// the font, so changeEvent() has to empty the layout when the font changes.
const QStaticText& BItemText::laidOut(const QString& inText)
{
    if (inText != mLaidOut.text()) {
        mLaidOut.setText(inText);
        mLaidOut.prepare({}, font());
    }
    return mLaidOut;
}

void BItemText::putOffEliding()
{
    mDisplayText.clear();
    mElided = false;
}

// Filled on first use after a font change. The remembered eliding lives in the same struct, so
// resetting mMeasures drops it too and no elided text outlasts the font it was cut for.
BItemText::Measures& BItemText::measures() const
{
    if (!mMeasures) {
        const QFontMetrics metrics(font());
        mMeasures.emplace();
        mMeasures->font = font();
        mMeasures->lineHeight = metrics.height();
        mMeasures->averageCharWidth = metrics.averageCharWidth();
    }
    return *mMeasures;
}

int BItemText::lineHeight() const
{
    return measures().lineHeight;
}

// Fixes the row's height by making minimum and maximum equal: one text line if there is room,
// otherwise the collapsed height. The answer is kept in mFits for paint(), whereas hasRoom() works
// it out afresh.
void BItemText::fitToCell()
{
    const std::optional<int> collapsed = collapsedHeight(*mItem);
    mFits = !collapsed;

    const int height = mFits ? lineHeight() : *collapsed;
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void BItemText::setGeometry(const QRectF& inRect)
{
    if (mDrawDebugOutline)
        qDebug().nospace().noquote() << "BItemText::setGeometry (" << mText << ")  inGeom: " << inRect;

    // The width has to be read before the base class changes it. The height limits are set first
    // as well, because the base class bounds the new geometry by them. A change of height alone
    // leaves the elided text valid.
    const qreal previousWidth = size().width();
    fitToCell();
    QGraphicsWidget::setGeometry(inRect);
    if (size().width() != previousWidth)
        putOffEliding();
}

QSizeF BItemText::sizeHint(Qt::SizeHint inWhich, const QSizeF& inConstraint) const
{
    switch (inWhich) {
    case Qt::MinimumSize:
        return QSizeF(mItem->controller() ? mItem->controller()->getMinimumDimension() : 0, lineHeight());
    // An invalid size leaves the preferred size to Qt, which derives it within the limits. The
    // height limits from fitToCell() take precedence over the heights given here.
    case Qt::PreferredSize:
        return {};
    case Qt::MaximumSize:
        return {10000, -1};
    default:
        return inConstraint;
    }
}

void BItemText::polishEvent()
{
    putOffEliding();
}

void BItemText::changeEvent(QEvent* inEvent)
{
    // The scene sends the font again to every part of a cell that comes back into it, mostly the same font.
    if (inEvent->type() == QEvent::FontChange && !(mMeasures && mMeasures->font == font())) {
        // The measures must go before fitToCell(), which would otherwise set the row to the old
        // font's line height.
        mMeasures.reset();
        mLaidOut.setText({});
        putOffEliding();
        fitToCell();
    }
    QGraphicsWidget::changeEvent(inEvent);
}

bool BItemText::isMutedContainer() const
{
    const VeskBrowserController* controller = mItem->controller();
    return !mDrawForContainers && controller && controller->isPresetMode() && controller->mode() != VKGVMode::Plain
           && mItem->isContainer();
}

void BItemText::paint(QPainter* ioPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    VXDpiUtils::configureQPainterForDpi(ioPainter);
    if (!mFits)
        return;
    paintDebugOutline(ioPainter, size());
    if (!mShowText || size().height() == 0 || isMutedContainer())
        return;

    // This is where eliding that was put off takes place; an empty mDisplayText beside a non-empty
    // mText is the sign for it.
    if (mDisplayText.isEmpty() && !mText.isEmpty())
        elide();
    const QString labelOverride = mItem->labelOverride();
    paintText(ioPainter, labelOverride.isEmpty() ? mDisplayText : labelOverride);
    paintLabelDot(ioPainter);
}

void BItemText::paintText(QPainter* ioPainter, const QString& inText)
{
    if (inText.isEmpty())
        return;
    const QStaticText& text = laidOut(inText);
    const int flags = mAlignment ? mAlignment : kCentred;
    ioPainter->setPen(textColor());
    ioPainter->setFont(font());
    // A static text cannot be clipped, which one that was not elided may have to be.
    if (text.size().width() <= size().width())
        ioPainter->drawStaticText(alignedOrigin(text.size(), size(), flags), text);
    else
        ioPainter->drawText(rect(), flags, inText);
}

void BItemText::paintLabelDot(QPainter* ioPainter) const
{
    if (!mLabelColor.isValid())
        return;

    constexpr int kDiameter = 7;
    const int width = int(size().width());
    const int height = int(size().height());
    ioPainter->save();
    ioPainter->setRenderHint(QPainter::Antialiasing);
    ioPainter->setPen(Qt::NoPen);
    ioPainter->setBrush(mLabelColor);
    // In a row 200 wide and 20 high the dot's left edge is at 200 - 10 = 190 and its top at 6 + 2
    // = 8, as the halves are integer divisions.
    ioPainter->drawEllipse(width - height / 2, (height - kDiameter) / 2 + 2, kDiameter, kDiameter);
    ioPainter->restore();
}
