/*
 * Paints a pop-up menu's panel, separators and commands, and measures the items. To draw a
 * command, the theme first adjusts a copy of the option, then the row is cut into columns from
 * both ends, and the label gets what is left in the middle. Arrow and check mark go back through
 * the style as primitives, with their column as the rectangle. Shortcuts share one column as wide
 * as the menu's widest, which a helper object owned by the menu widget remembers until its actions
 * or the font change. Measuring adds up columns of its own, so a change to the layout has to be
 * made in both places.
 */
#include <vxwidgets/theme/painters/VeskMenuPainter_p.h>

#include <vxwidgets/theme/VeskPopupShadow.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/painters/VeskMeasuring_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAction>
#include <QEvent>

#include <optional>

namespace {

constexpr QSize kSeparatorSize(2, 2);
/// The dot of a chosen item among exclusive ones, as a share of the check column's side.
constexpr double kRadioMarkShare = 0.375;

// Gates both drawing and measuring. Types that fail here, such as scrollers, tear-offs and
// margins, paint nothing and measure zero; a separator fails too, but is handled apart in both
// places.
bool isCommand(const QStyleOptionMenuItem& inOption)
{
    return inOption.menuItemType == QStyleOptionMenuItem::Normal
           || inOption.menuItemType == QStyleOptionMenuItem::DefaultItem
           || inOption.menuItemType == QStyleOptionMenuItem::SubMenu;
}

bool isCheckable(const QStyleOptionMenuItem& inOption)
{
    return inOption.checkType != QStyleOptionMenuItem::NotCheckable;
}

/// A choice among exclusive ones in a menu of Qt's own, or one that a host makes. The library's menus tick every
/// checked item alike; Qt's mark the one chosen of a group with a dot, as their radio buttons do.
bool showsRadioMark(const QStyleOptionMenuItem& inOption, const QWidget* inWidget)
{
    // Without a widget there is no menu to ask, and the item gets a tick. The check goes by class
    // name through the meta-object, so menus derived from the library's count as its own.
    return inOption.checkType == QStyleOptionMenuItem::Exclusive && inWidget && !inWidget->inherits("VeskMenu");
}

// Cuts a column off the row's left end and moves the row past it. QRect's corners are inclusive,
// so the column covers one pixel more than `inWidth`: a row from 10 with width 16 and spacing 4
// gives a column from 10 to 26 and a row from 30.
QRect takeFromLeft(QRect& ioRow, int inWidth, int inSpacing)
{
    const QRect column(ioRow.topLeft(), QPoint(ioRow.left() + inWidth, ioRow.bottom()));
    ioRow.setLeft(column.right() + inSpacing);
    return column;
}

// The mirror image of takeFromLeft: a row that ends at 100, with width 16 and spacing 4, gives a
// column from 84 to 100 and a row that ends at 80.
QRect takeFromRight(QRect& ioRow, int inWidth, int inSpacing)
{
    const QRect column(QPoint(ioRow.right() - inWidth, ioRow.top()), ioRow.bottomRight());
    ioRow.setRight(column.left() - inSpacing);
    return column;
}

/// The width of a menu's widest shortcut, which every item needs and only a change of actions or font can alter.
class WidestShortcut : public QObject
{
public:
    static constexpr char kProperty[] = "_veskWidestShortcut";

    explicit WidestShortcut(QWidget& ioMenu)
        : QObject(&ioMenu)
        , mMenu(ioMenu)
    {
        // Qt sends the menu an event whenever an action is added, changed or removed, so the width
        // need not be measured again at each paint.
        ioMenu.installEventFilter(this);
    }

    int width(const QFont& inFont)
    {
        // One font is remembered at a time. It is stored before measuring, because measure() reads
        // it from the member.
        if (!mWidth || inFont != mFont) {
            mFont = inFont;
            mWidth = measure();
        }
        return *mWidth;
    }

    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        const QEvent::Type type = inEvent->type();
        if (type == QEvent::ActionAdded || type == QEvent::ActionChanged || type == QEvent::ActionRemoved)
            mWidth.reset();
        // The filter just listens; returning true would keep the event from the menu itself.
        return false;
    }

private:
    // An action without a shortcut adds a width of zero, and a menu without actions yields zero.
    // The portable form that is measured can differ from the text after an item's tab, which
    // shortcutWidth allows for.
    int measure() const
    {
        const QFontMetrics metrics(mFont, &mMenu);
        int widest = 0;
        for (const QAction* action : mMenu.actions())
            widest =
                std::max(widest, metrics.horizontalAdvance(action->shortcut().toString(QKeySequence::PortableText)));
        return widest;
    }

    const QWidget& mMenu;
    QFont mFont;
    // Empty until first asked for and after a change of actions. Zero cannot stand for that, being
    // the proper width of a menu without shortcuts.
    std::optional<int> mWidth;
};

} // namespace

/// Where an item's pieces go, from left to right. A piece that the item lacks has an invalid rectangle.
struct VeskMenuPainter::Columns
{
    QRect check;
    QRect icon;
    // Whatever the other columns leave over, so it is final only once all of them have been taken.
    QRect text;
    QRect arrow;
    QRect shortcut;
    // The side of the square that an icon must fit in, and the width given to the arrow; never
    // less than the small icon size.
    int iconExtent = 0;
};

void VeskMenuPainter::drawPanel(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter,
                                const QMargins& inShadow) const
{
    const int radius = mTheme->menuItemRadius(&inOption);
    const QBrush brush = mTheme->menuItemBrush(&inOption);
    // The shadow lies inside the option's rectangle, so the panel is what remains after taking its
    // margins off.
    const QRect panel = inOption.rect - inShadow;

    const VeskPainterGuard guard(inPainter);
    // A menu that hangs from a menu bar casts no shadow over the bar's item.
    if (!inShadow.isNull())
        VeskPopupShadow::paint(*inPainter, panel, radius, inOption.menuBarPopup ? Qt::TopEdge : Qt::Edges());
    inPainter->setPen(mTheme->menuItemLineColor(&inOption));
    inPainter->setBrush(brush);
    // The top-left corner is square under a menu bar, where the panel continues the bar's item.
    drawRoundedRectWithRadii(inPainter, panel, inOption.menuBarPopup ? 0 : radius, radius, radius, radius);

    // Opening the top border under the menu-bar item joins the two into one shape. The opening stops where the
    // top-right corner begins to bend, so that an item as wide as its pop-up, or wider, leaves that corner round.
    if (!inOption.menuBarPopup || inOption.menuBarPopupAnchorWidth <= 0)
        return;
    // With a panel from 0 to 199 and a radius of 6, an anchor 60 wide opens the border from 1 to
    // 59, and one 250 wide stops at 193. At a radius of zero, the floor of one still spares the
    // last pixel of the right border.
    const int last = std::min(panel.right() - std::max(1, radius), panel.left() + inOption.menuBarPopupAnchorWidth - 1);
    if (last > panel.left() + 1)
        inPainter->fillRect(QRect(QPoint(panel.left() + 1, panel.top()), QPoint(last, panel.top())), brush.color());
}

void VeskMenuPainter::drawToolTipPanel(const QStyleOption& inOption, QPainter* inPainter) const
{
    const VeskPainterGuard guard(inPainter);
    inPainter->setPen(mTheme->colorPalette().color(VeskPalette::Normal, VeskPalette::MenuLine));
    inPainter->setBrush(inOption.palette.toolTipBase());
    // A pen straddles the line it follows, so the rectangle is drawn in by half its width to keep
    // the border inside.
    inPainter->drawRect(insetByHalfPen(inOption.rect, inPainter->pen()));
}

void VeskMenuPainter::drawCheckMark(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    // The state alone decides here, which is why drawIndicators turns an item's `checked` into
    // State_On first.
    if (!(inOption.state & QStyle::State_On))
        return;
    const QColor color = mTheme->menuItemCheckColor(&inOption);
    if (!showsRadioMark(inOption, inWidget))
        return ::drawCheckMark(inPainter, inOption.rect, color);

    // Floating-point geometry keeps the dot centred in a column of even size. A column 16 by 20
    // gives a dot 6 across, drawn with radii of 3.
    const QRectF column = inOption.rect;
    const double side = std::min(column.width(), column.height()) * kRadioMarkShare;
    const VeskPainterGuard guard(inPainter);
    inPainter->setRenderHint(QPainter::Antialiasing);
    inPainter->setPen(Qt::NoPen);
    inPainter->setBrush(color);
    inPainter->drawEllipse(column.center(), side / 2, side / 2);
}

void VeskMenuPainter::drawItem(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter,
                               const QWidget* inWidget) const
{
    // Covers the helpers below as well: they set fonts, pens and render hints without restoring
    // them.
    const VeskPainterGuard guard(inPainter);
    if (inOption.menuItemType == QStyleOptionMenuItem::Separator)
        drawSeparator(inOption, inPainter);
    if (!isCommand(inOption))
        return;

    // The helpers must all get this adjusted copy, since they take font, text colour and state
    // from it.
    VeskStyleOptionMenuItem option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, false);
    const Columns columns = layOut(option, inWidget);
    if (!option.icon.isNull())
        drawIcon(option, columns, inPainter);
    drawIndicators(option, columns, inPainter, inWidget);
    drawText(option, columns, inPainter, inWidget);
}

QSize VeskMenuPainter::sizeFromContents(const VeskStyleOptionMenuItem& inOption, const QWidget* inWidget) const
{
    if (!isCommand(inOption))
        return inOption.menuItemType == QStyleOptionMenuItem::Separator ? kSeparatorSize : QSize(0, 0);

    VeskStyleOptionMenuItem option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, true);
    const int checkExtent = style()->pixelMetric(QStyle::PM_SmallIconSize, &option, inWidget);
    const int iconExtent = std::max(checkExtent, option.maxIconWidth);

    int width = 0;
    const auto append = [&width, spacing = mTheme->menuItemSpacing(&option)](int inColumn) {
        width = addWithSpacing(width, inColumn, spacing);
    };
    // An item without an icon still gets a check column, so that its label does not start at the
    // very edge.
    if (isCheckable(option) || option.icon.isNull())
        append(checkExtent);
    if (!option.icon.isNull())
        append(iconExtent);
    // Label and shortcut come in one string, parted by the first tab, and count as two columns
    // with spacing of their own.
    if (const qsizetype tab = option.text.indexOf(u'\t'); tab > 0) {
        append(option.fontMetrics.horizontalAdvance(option.text.first(tab).trimmed()));
        append(option.fontMetrics.horizontalAdvance(option.text.sliced(tab + 1).trimmed()));
    } else {
        append(option.fontMetrics.horizontalAdvance(option.text));
    }
    // Room for the arrow is kept in every command, whether or not it opens a submenu; layOut takes
    // it likewise.
    append(iconExtent);

    return QSize(width, std::max(iconExtent, option.fontMetrics.height())).grownBy(mTheme->menuItemPadding(&option));
}

// Takes the columns in a fixed order, each from what the last one left. A padded row from 0 to 200
// with extents of 16, a spacing of 4, and neither icon nor shortcut gives a check column from 0 to
// 16, text from 20 to 180 and an arrow from 184 to 200.
VeskMenuPainter::Columns VeskMenuPainter::layOut(const VeskStyleOptionMenuItem& inOption, const QWidget* inWidget) const
{
    const int spacing = mTheme->menuItemSpacing(&inOption);
    const int checkExtent = style()->pixelMetric(QStyle::PM_SmallIconSize, &inOption, inWidget);

    Columns columns;
    columns.iconExtent = std::max(checkExtent, inOption.maxIconWidth);
    columns.text = inOption.rect.marginsRemoved(mTheme->menuItemPadding(&inOption));
    if (isCheckable(inOption) || inOption.icon.isNull() || inOption.menuHasCheckableItems)
        columns.check = takeFromLeft(columns.text, checkExtent, spacing);
    if (!inOption.icon.isNull())
        columns.icon = takeFromLeft(columns.text, columns.iconExtent, spacing);
    // Taken before the arrow, so the shortcut stands at the outer right and the arrow to its left.
    if (inOption.text.contains(u'\t'))
        columns.shortcut = takeFromRight(columns.text, shortcutWidth(inOption, inWidget), spacing);
    columns.arrow = takeFromRight(columns.text, columns.iconExtent, spacing);
    return columns;
}

int VeskMenuPainter::shortcutWidth(const VeskStyleOptionMenuItem& inOption, const QWidget* inWidget) const
{
    // Measured with the theme's measuring font, as in sizeFromContents, rather than with the one
    // that the item is painted in.
    QStyleOptionMenuItem largest = inOption;
    mTheme->adjustFontAndColor(&largest, inWidget, true);

    // An action may spell out a shortcut in its text without having one.
    const int own = largest.fontMetrics.horizontalAdvance(inOption.text.section(u'\t', 1));
    return inWidget ? std::max(own, cacheOf<WidestShortcut>(*inWidget).width(largest.font)) : own;
}

void VeskMenuPainter::drawSeparator(const VeskStyleOptionMenuItem& inOption, QPainter* inPainter) const
{
    // The line leaves a pixel free at either end: a separator from 0 to 99 is filled from 1 to 98.
    const QRect& rect = inOption.rect;
    inPainter->fillRect(rect.left() + 1, rect.center().y(), rect.width() - 2, 1, mTheme->menuItemLineColor(&inOption));
}

void VeskMenuPainter::drawIcon(const VeskStyleOptionMenuItem& inOption, const Columns& inColumns,
                               QPainter* inPainter) const
{
    // The column is as tall as the whole row, so the icon is held to a square and then centred in
    // it.
    const QSize size = inColumns.icon.size().boundedTo({inColumns.iconExtent, inColumns.iconExtent});
    const QPixmap pixmap =
        mTheme->tintedPixmap(inOption.icon, size, inPainter->device()->devicePixelRatio(), iconMode(inOption.state),
                             iconState(inOption.state), VeskIconPalette::IconTintingNone,
                             paletteColor(inOption, QPalette::Text), mTheme->accentColor(QPalette::Active));
    inPainter->setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawItemPixmap(inPainter, inColumns.icon, Qt::AlignCenter, pixmap);
}

// Takes the option by value, because it overwrites the rectangle and state for each primitive.
void VeskMenuPainter::drawIndicators(VeskStyleOptionMenuItem inOption, const Columns& inColumns, QPainter* inPainter,
                                     const QWidget* inWidget) const
{
    if (inOption.menuItemType == QStyleOptionMenuItem::SubMenu) {
        inOption.rect = inColumns.arrow;
        style()->drawPrimitive(QStyle::PE_IndicatorArrowRight, &inOption, inPainter, inWidget);
    }
    if (isCheckable(inOption)) {
        const bool isOn = inOption.checked || (inOption.state & QStyle::State_On);
        inOption.rect = inColumns.check;
        inOption.state |= isOn ? QStyle::State_On : QStyle::State_Off;
        if (isOn && !inOption.icon.isNull())
            inOption.state |= QStyle::State_Selected;
        style()->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &inOption, inPainter, inWidget);
    }
}

void VeskMenuPainter::drawText(const VeskStyleOptionMenuItem& inOption, const Columns& inColumns, QPainter* inPainter,
                               const QWidget* inWidget) const
{
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip | mnemonicFlags(inOption, inWidget);
    const qsizetype tab = inOption.text.indexOf(u'\t');
    inPainter->setFont(inOption.font);
    inPainter->setPen(paletteColor(inOption, QPalette::Text));
    inPainter->drawText(inColumns.text, flags, tab < 0 ? inOption.text : inOption.text.first(tab));
    // The column is equally wide in items whose shortcuts are no wider than the shared maximum, so
    // left-aligned shortcuts start at the same place. layOut sets it for any text with a tab, the
    // same condition as here.
    if (tab >= 0)
        inPainter->drawText(inColumns.shortcut, flags, inOption.text.sliced(tab + 1));
}
