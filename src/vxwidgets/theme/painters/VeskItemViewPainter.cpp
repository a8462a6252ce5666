#include <vxwidgets/theme/painters/VeskItemViewPainter_p.h>

#include <vxwidgets/theme/VeskStateGroups_p.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/painters/VeskDrawing.h>
#include <vxwidgets/theme/style/VeskStyle.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QAbstractItemView>
#include <QListView>

namespace {

/// Room beside an icon, which keeps it off the edge of the row's highlight.
constexpr QSize kDecorationMargin(6, 0);
/// The frame round the current item of a stock view that has the focus.
constexpr double kCurrentFrameWidth = 1;
constexpr double kCurrentFrameRadius = 2;

bool hasIcon(const QStyleOptionViewItem& inOption)
{
    return (inOption.features & QStyleOptionViewItem::HasDecoration) && !inOption.icon.isNull();
}

bool hasCheck(const QStyleOptionViewItem& inOption)
{
    return inOption.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
}

/// A selected item stays legible on its highlight even when it is disabled.
bool isDimmed(const QStyleOptionViewItem& inOption)
{
    return !(inOption.state & (QStyle::State_Enabled | QStyle::State_Selected));
}

QStyle::StateFlag stateFor(Qt::CheckState inCheckState)
{
    if (inCheckState == Qt::PartiallyChecked)
        return QStyle::State_NoChange;
    return inCheckState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
}

/// Whether the view asks for the icon above the text, as a list in icon mode does, or below it.
bool isStacked(const QStyleOptionViewItem& inOption)
{
    return inOption.decorationPosition == QStyleOptionViewItem::Top
           || inOption.decorationPosition == QStyleOptionViewItem::Bottom;
}

/// A view of Qt's own, or one that a host makes from one, rather than one of the library's, which show the current
/// item in ways of their own. A list that drops down from a field shows its current item as selected already.
bool isStockView(const QWidget* inWidget)
{
    if (!qobject_cast<const QAbstractItemView*>(inWidget) || inWidget->window()->windowType() == Qt::Popup)
        return false;
    for (const QMetaObject* type = inWidget->metaObject(); type; type = type->superClass()) {
        if (QLatin1StringView(type->className()).startsWith(QLatin1StringView("Vesk")))
            return false;
    }
    return true;
}

/// Places a box at the left of what remains of the row, centred vertically, and takes it off.
QRect takeFromLeft(QRect& ioRow, const QSize& inSize, int inGap)
{
    const QRect box(QPoint(ioRow.left() + inGap, ioRow.top() + (ioRow.height() - inSize.height()) / 2), inSize);
    ioRow.setLeft(box.right());
    return box;
}

} // namespace

void VeskItemViewPainter::drawItem(const VeskStyleOptionViewItem& inOption, QPainter* inPainter,
                                   const QWidget* inWidget, Background inBackground) const
{
    VeskStyleOptionViewItem option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, false);
    if (inBackground == Background::UnderSelection && option.state.testFlag(QStyle::State_Selected))
        option.backgroundBrush = Qt::NoBrush;

    const VeskPainterGuard guard(inPainter);
    inPainter->setFont(option.font);
    inPainter->setClipRect(option.rect);
    style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, inPainter, inWidget);
    if (hasCheck(option))
        drawCheck(option, inPainter, inWidget);
    if (hasIcon(option))
        drawIcon(option, inPainter, inWidget);
    if (!option.text.isEmpty())
        drawText(option, inPainter, inWidget);
    // As Qt's own style does, a stock view that has the focus marks its current item, which the keys move, with a
    // thin frame in the accent, on a selected item as on any other.
    if (option.state.testFlag(QStyle::State_HasFocus) && isStockView(inWidget)) {
        inPainter->setRenderHint(QPainter::Antialiasing);
        inPainter->setPen(QPen(mTheme->accentColor(QPalette::Active), kCurrentFrameWidth));
        inPainter->setBrush(Qt::NoBrush);
        constexpr double kHalf = kCurrentFrameWidth / 2;
        inPainter->drawRoundedRect(QRectF(option.rect).adjusted(kHalf, kHalf, -kHalf, -kHalf), kCurrentFrameRadius,
                                   kCurrentFrameRadius);
    }
}

void VeskItemViewPainter::drawPanel(const VeskStyleOptionViewItem& inOption, QPainter* inPainter) const
{
    if (inOption.backgroundBrush.style() != Qt::NoBrush)
        inPainter->fillRect(inOption.rect, inOption.backgroundBrush);
    else if (inOption.state & QStyle::State_Selected)
        inPainter->fillRect(inOption.rect, mTheme->viewItemBrush(&inOption));
}

void VeskItemViewPainter::drawBranch(const VeskStyleOptionViewItem& inOption, QPainter* inPainter,
                                     const QWidget* inWidget) const
{
    if (!(inOption.state & QStyle::State_Children))
        return;
    const bool isOpen = inOption.state.testFlag(QStyle::State_Open);
    style()->drawPrimitive(isOpen ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight, &inOption,
                           inPainter, inWidget);
}

void VeskItemViewPainter::drawDropIndicator(const QStyleOption& inOption, QPainter* inPainter) const
{
    drawBottomLine(inPainter, inOption.rect, mTheme->viewItemDropLineColor(&inOption),
                   mTheme->viewItemDropLineWidth(&inOption));
}

void VeskItemViewPainter::drawHeader(const QStyleOption& inOption, QPainter* inPainter) const
{
    const VeskPalette::PaletteGroup group = VeskStateGroups::groupOf(&inOption);
    const QColor line = mTheme->colorPalette().color(group, VeskPalette::FrameLine);
    const QRect& rect = inOption.rect;
    inPainter->fillRect(rect, mTheme->colorPalette().brush(group, VeskPalette::FrameRaisedBackground));
    drawBottomLine(inPainter, rect, line, 1);

    if (qstyleoption_cast<const QStyleOptionHeader*>(&inOption))
        inPainter->fillRect(QStyle::alignedRect(inOption.direction, Qt::AlignTrailing, {1, rect.height()}, rect), line);
}

QSize VeskItemViewPainter::sizeFromContents(const VeskStyleOptionViewItem& inOption, const QWidget* inWidget) const
{
    VeskStyleOptionViewItem option = inOption;
    mTheme->adjustFontAndColor(&option, inWidget, true);
    const QSize decoration = option.decorationSize + kDecorationMargin;
    const int spacing = mTheme->viewItemSpacing(&option);

    QSize size(0, 0);
    const auto append = [&size, spacing](const QSize& inPiece) {
        size = {addWithSpacing(size.width(), inPiece.width(), spacing), std::max(size.height(), inPiece.height())};
    };
    const bool stacked = isStacked(option);
    if (hasIcon(option) && !stacked)
        append(decoration);
    if (hasCheck(option))
        append(checkSize(option, inWidget));
    // An item without text still takes a line, measured as text is, so that rows of them are as tall as their
    // neighbours and a click lands on the row that it seems to.
    const int flags = option.displayAlignment.toInt();
    if (!option.text.isEmpty())
        append(option.fontMetrics.size(flags, option.text) + QSize(VeskLabelContent::kTextSlack, 0));
    else
        append({0, option.fontMetrics.size(flags, QStringLiteral(" ")).height()});
    // Above or below its line of text, the icon takes a line of its own.
    if (hasIcon(option) && stacked)
        size = {std::max(size.width(), decoration.width()),
                addWithSpacing(size.height(), decoration.height(), spacing)};

    size = size.grownBy(mTheme->viewItemPadding(&option));
    return {size.width() > 0 ? size.width() : decoration.width(),
            size.height() > 0 ? size.height() : decoration.height()};
}

QRect VeskItemViewPainter::subElementRect(QStyle::SubElement inElement, const VeskStyleOptionViewItem& inOption,
                                          const QWidget* inWidget) const
{
    const QMargins padding = mTheme->viewItemPadding(&inOption);
    const int spacing = mTheme->viewItemSpacing(&inOption);
    const bool withIcon = hasIcon(inOption);
    const bool withCheck = hasCheck(inOption);

    QRect row = inOption.rect.adjusted(padding.left(), 0, -padding.right(), 0);
    const bool besideIcon = withIcon && !isStacked(inOption);
    QRect icon;
    if (besideIcon)
        icon = takeFromLeft(row, inOption.decorationSize + kDecorationMargin, 0);
    else if (withIcon)
        icon = stackedIcon(row, inOption);
    const QRect check =
        withCheck ? takeFromLeft(row, checkSize(inOption, inWidget), besideIcon ? spacing : 0) : QRect();
    // A line of text above or under an icon has the item's whole width, so that a centred text stands in line with
    // the icon.
    int textInset = mTheme->viewItemIndent(&inOption);
    if (besideIcon || withCheck)
        textInset = spacing;
    else if (withIcon)
        textInset = 0;
    switch (inElement) {
    case QStyle::SE_ItemViewItemDecoration:
        return icon;
    case QStyle::SE_ItemViewItemCheckIndicator:
        return check;
    case QStyle::SE_ItemViewItemText:
        return row.adjusted(textInset, 0, 0, 0);
    default:
        return inOption.rect;
    }
}

void VeskItemViewPainter::drawCheck(const VeskStyleOptionViewItem& inOption, QPainter* inPainter,
                                    const QWidget* inWidget) const
{
    const QRect rect = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &inOption, inWidget);

    // A list is ticked like a menu, without boxes.
    if (qobject_cast<const QListView*>(inWidget)) {
        if (inOption.checkState == Qt::Checked)
            drawCheckMark(inPainter, rect, mTheme->checkMarkColor(QStyle::State_Enabled));
        return;
    }

    VeskStyleOptionViewItem box = inOption;
    box.rect = rect;
    box.state = (box.state & ~QStyle::State_HasFocus) | stateFor(box.checkState);
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, inPainter, inWidget);
}

void VeskItemViewPainter::drawIcon(const VeskStyleOptionViewItem& inOption, QPainter* inPainter,
                                   const QWidget* inWidget) const
{
    QIcon::Mode mode = QIcon::Disabled;
    if (inOption.state & QStyle::State_Enabled)
        mode = inOption.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal;
    const QIcon::State state = inOption.state & QStyle::State_Open ? QIcon::On : QIcon::Off;
    const QColor foreground =
        inOption.palette.color(isDimmed(inOption) ? QPalette::Disabled : QPalette::Active, QPalette::Text);

    const QRect rect = style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &inOption, inWidget);
    const QPixmap pixmap =
        mTheme->tintedPixmap(inOption.icon, rect.size(), inPainter->device()->devicePixelRatio(), mode, state,
                             inOption.iconTinting, foreground, mTheme->accentColor(QPalette::Active));
    inPainter->setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawItemPixmap(inPainter, rect, inOption.decorationAlignment.toInt(), pixmap);
}

void VeskItemViewPainter::drawText(const VeskStyleOptionViewItem& inOption, QPainter* inPainter,
                                   const QWidget* inWidget) const
{
    const QRect rect = style()->subElementRect(QStyle::SE_ItemViewItemText, &inOption, inWidget);
    if (inOption.state & QStyle::State_Editing) {
        const QPalette::ColorGroup liveGroup =
            inOption.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        inPainter->setPen(inOption.palette.color(isDimmed(inOption) ? QPalette::Disabled : liveGroup, QPalette::Text));
        inPainter->setBrush(Qt::NoBrush);
        inPainter->drawRect(rect.adjusted(0, 0, -1, -1));
    }

    const int flags = inOption.displayAlignment.toInt();
    const QString text =
        inOption.fontMetrics.elidedText(inOption.text, inOption.textElideMode,
                                        rect.width() + VeskLabelContent::kTextSlack, flags | Qt::TextShowMnemonic);
    style()->drawItemText(inPainter, rect, flags, inOption.palette, inOption.state.testFlag(QStyle::State_Enabled),
                          text, QPalette::Text);
}

QRect VeskItemViewPainter::stackedIcon(QRect& ioItem, const VeskStyleOptionViewItem& inOption) const
{
    // The icon and the line of text stand together in the middle of the item, and the item keeps only the line.
    const QMargins padding = mTheme->viewItemPadding(&inOption);
    const int spacing = mTheme->viewItemSpacing(&inOption);
    const QSize size = inOption.decorationSize + kDecorationMargin;
    const int flags = inOption.displayAlignment.toInt();
    const int line = inOption.text.isEmpty() ? inOption.fontMetrics.height()
                                             : inOption.fontMetrics.size(flags, inOption.text).height();
    const QRect inner = ioItem.adjusted(0, padding.top(), 0, -padding.bottom());
    const int top = inner.top() + std::max(0, (inner.height() - size.height() - spacing - line) / 2);
    const int left = inner.left() + (inner.width() - size.width()) / 2;
    if (inOption.decorationPosition == QStyleOptionViewItem::Bottom) {
        ioItem.setTop(top);
        ioItem.setBottom(top + line - 1);
        return {QPoint(left, ioItem.bottom() + 1 + spacing), size};
    }
    const QRect icon(QPoint(left, top), size);
    ioItem.setTop(icon.bottom() + 1 + spacing);
    ioItem.setBottom(ioItem.top() + line - 1);
    return icon;
}

QSize VeskItemViewPainter::checkSize(const VeskStyleOptionViewItem& inOption, const QWidget* inWidget) const
{
    return {style()->pixelMetric(QStyle::PM_IndicatorWidth, &inOption, inWidget),
            style()->pixelMetric(QStyle::PM_IndicatorHeight, &inOption, inWidget)};
}
