/*
 * Builds Qt layouts from nested descriptions. A Layout is a kind plus a list of items, and nothing
 * is created from it until attachTo() makes the real layout and adds the items in order. An item
 * holds a widget, a spacer, a nested layout or a setting, which is a function run on the layout
 * being filled. Widgets and spacers are held as plain pointers, so a description that contains
 * them is meant to be attached once.
 */
#include <vxwidgets/theme/Forms_p.h>

namespace Forms {

Item::Item(QWidget* inWidget)
    : mContent(inWidget)
{
}

Item::Item(QSpacerItem* inSpacer)
    : mContent(inSpacer)
{
}

// Keeps a copy of the description, so a temporary Row or Column may be passed. Copies of the item
// share it.
Item::Item(const Layout& inLayout)
    : mContent(std::make_shared<const Layout>(inLayout))
{
}

Item::Item(Setting inSetting)
    : mContent(std::move(inSetting))
{
}

// Like aligned() and at(), this changes a copy and leaves the item itself alone, so the calls can
// be chained.
Item Item::stretched(int inFactor) const
{
    Item item = *this;
    item.mStretch = inFactor;
    return item;
}

Item Item::aligned(Qt::Alignment inAlignment) const
{
    Item item = *this;
    item.mAlignment = inAlignment;
    return item;
}

Item Item::at(int inRow, int inColumn, int inRowSpan, int inColumnSpan) const
{
    Item item = *this;
    // QRect takes x, y, width and height, so columns come before rows. at(2, 0, 1, 3) is stored as
    // QRect(0, 2, 3, 1) and read back as row 2, column 0, one row high and three columns wide.
    item.mCells = QRect(inColumn, inRow, inColumnSpan, inRowSpan);
    return item;
}

Item Item::containing(const Layout& inLayout) const
{
    // Takes effect at once, not when the item is added to a layout. The item must hold a widget,
    // or std::get throws.
    inLayout.attachTo(std::get<QWidget*>(mContent));
    return *this;
}

void Item::addTo(QBoxLayout& ioBox) const
{
    if (const auto* widget = std::get_if<QWidget*>(&mContent)) {
        ioBox.addWidget(*widget, mStretch, mAlignment);
    } else if (const auto* spacer = std::get_if<QSpacerItem*>(&mContent)) {
        ioBox.addSpacerItem(*spacer);
        // addSpacerItem() takes no stretch factor, so it is set afterwards on the entry just
        // appended, which is the last one.
        ioBox.setStretch(ioBox.count() - 1, mStretch);
    } else if (const auto* nested = std::get_if<std::shared_ptr<const Layout>>(&mContent)) {
        QLayout* layout = (*nested)->createEmpty();
        // Added before it is filled, so that the nested layout already belongs to the outer one
        // when its own widgets arrive.
        ioBox.addLayout(layout, mStretch);
        layout->setAlignment(mAlignment);
        (*nested)->fill(*layout);
    } else {
        // A setting occupies no place of its own, so a stretch factor or an alignment given to its
        // item has no effect.
        std::get<Setting>(mContent)(ioBox);
    }
}

void Item::addTo(QGridLayout& ioGrid) const
{
    if (const auto* widget = std::get_if<QWidget*>(&mContent)) {
        ioGrid.addWidget(*widget, mCells.y(), mCells.x(), mCells.height(), mCells.width(), mAlignment);
    } else if (const auto* spacer = std::get_if<QSpacerItem*>(&mContent)) {
        ioGrid.addItem(*spacer, mCells.y(), mCells.x(), mCells.height(), mCells.width(), mAlignment);
    } else if (const auto* nested = std::get_if<std::shared_ptr<const Layout>>(&mContent)) {
        QLayout* layout = (*nested)->createEmpty();
        ioGrid.addLayout(layout, mCells.y(), mCells.x(), mCells.height(), mCells.width(), mAlignment);
        (*nested)->fill(*layout);
    } else {
        std::get<Setting>(mContent)(ioGrid);
    }
}

Layout::Layout(Kind inKind, std::initializer_list<Item> inItems)
    : mKind(inKind)
    , mItems(inItems)
{
}

QLayout* Layout::attachTo(QWidget* inWidget) const
{
    QLayout* layout = createEmpty();
    // Installed before filling, so widgets get inWidget as their parent as they are added. The
    // widget must not have a layout yet, because Qt refuses a second one.
    inWidget->setLayout(layout);
    fill(*layout);
    return layout;
}

QLayout* Layout::createEmpty() const
{
    if (mKind == Kind::Row)
        return new QHBoxLayout;
    if (mKind == Kind::Column)
        return new QVBoxLayout;
    return new QGridLayout;
}

// The casts are unchecked, so the layout must come from createEmpty() of the same description. Row
// and Column can share a branch because both of their Qt classes derive from QBoxLayout.
void Layout::fill(QLayout& ioLayout) const
{
    for (const Item& item : mItems) {
        if (mKind == Kind::Grid)
            item.addTo(static_cast<QGridLayout&>(ioLayout));
        else
            item.addTo(static_cast<QBoxLayout&>(ioLayout));
    }
}

Row::Row(std::initializer_list<Item> inItems)
    : Layout(Kind::Row, inItems)
{
}

Column::Column(std::initializer_list<Item> inItems)
    : Layout(Kind::Column, inItems)
{
}

Grid::Grid(std::initializer_list<Item> inItems)
    : Layout(Kind::Grid, inItems)
{
}

// Only the pointer is captured, so the string must live until the layout is filled, as a literal
// does.
Item name(const char* inObjectName)
{
    return Item([=](QLayout& ioLayout) { ioLayout.setObjectName(QLatin1String(inObjectName)); });
}

Item margins(int inAll)
{
    return margins(inAll, inAll, inAll, inAll);
}

Item margins(int inLeft, int inTop, int inRight, int inBottom)
{
    return Item([=](QLayout& ioLayout) { ioLayout.setContentsMargins(inLeft, inTop, inRight, inBottom); });
}

Item spacing(int inPixels)
{
    return Item([=](QLayout& ioLayout) { ioLayout.setSpacing(inPixels); });
}

// Works at its place in the list: in Row{a, stretch(1), b} the free space goes between a and b. In
// a Grid the cast throws std::bad_cast, as it does for gap().
Item stretch(int inFactor)
{
    return Item([=](QLayout& ioLayout) { dynamic_cast<QBoxLayout&>(ioLayout).addStretch(inFactor); });
}

Item gap(int inPixels)
{
    return Item([=](QLayout& ioLayout) { dynamic_cast<QBoxLayout&>(ioLayout).addSpacing(inPixels); });
}

// The layout that the spacer is added to takes ownership of it, so the item must not be used in
// two places.
Item spacer(int inWidth, int inHeight, QSizePolicy::Policy inHorizontal, QSizePolicy::Policy inVertical)
{
    return new QSpacerItem(inWidth, inHeight, inHorizontal, inVertical);
}

void setDefaultName(QWidget* inForm, const char* inObjectName)
{
    // A name that the form already has is kept.
    if (inForm->objectName().isEmpty())
        inForm->setObjectName(QLatin1String(inObjectName));
}

} // namespace Forms
