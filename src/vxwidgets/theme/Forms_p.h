#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>

#include <concepts>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

/// Builds a widget's children and layouts from code that is shaped like the window:
///
///     using namespace Forms;
///     Column{name("verticalLayout"), margins(0), spacing(4),
///         Row{make(mLabel, "mLabel", tr("Size")), stretch(1), make(mSizeEdit, "mSizeEdit")},
///         make(mSlider, "mSlider").stretched(1),
///     }.attachTo(this);
///
/// Widgets are created as the form is read, from top to bottom, and get their parent when it is attached.
namespace Forms {

class Layout;

/// One entry of a layout: a widget, a nested layout, a spacer, or a setting of the layout itself.
class Item
{
public:
    using Setting = std::function<void(QLayout&)>;

    Item(QWidget* inWidget);
    Item(QSpacerItem* inSpacer);
    Item(const Layout& inLayout);
    explicit Item(Setting inSetting);

    /// The share of a row's or column's spare room that this item takes.
    Item stretched(int inFactor) const;
    Item aligned(Qt::Alignment inAlignment) const;
    /// Where the item sits in a Grid.
    Item at(int inRow, int inColumn, int inRowSpan = 1, int inColumnSpan = 1) const;
    /// Lays out the inside of this item, which must be a widget.
    Item containing(const Layout& inLayout) const;

private:
    friend class Layout;

    void addTo(QBoxLayout& ioBox) const;
    void addTo(QGridLayout& ioGrid) const;

    std::variant<QWidget*, QSpacerItem*, std::shared_ptr<const Layout>, Setting> mContent;
    int mStretch = 0;
    Qt::Alignment mAlignment;
    QRect mCells{0, 0, 1, 1};
};

class Layout
{
public:
    /// Creates the Qt layout, with everything in it, as the layout of inWidget.
    QLayout* attachTo(QWidget* inWidget) const;

    Item stretched(int inFactor) const { return Item(*this).stretched(inFactor); }
    Item at(int inRow, int inColumn, int inRowSpan = 1, int inColumnSpan = 1) const
    {
        return Item(*this).at(inRow, inColumn, inRowSpan, inColumnSpan);
    }

protected:
    enum class Kind { Row, Column, Grid };

    Layout(Kind inKind, std::initializer_list<Item> inItems);

private:
    friend class Item;

    QLayout* createEmpty() const;
    void fill(QLayout& ioLayout) const;

    Kind mKind;
    std::vector<Item> mItems;
};

struct Row : Layout
{
    Row(std::initializer_list<Item> inItems);
};

struct Column : Layout
{
    Column(std::initializer_list<Item> inItems);
};

struct Grid : Layout
{
    Grid(std::initializer_list<Item> inItems);
};

Item name(const char* inObjectName);
Item margins(int inAll);
Item margins(int inLeft, int inTop, int inRight, int inBottom);
Item spacing(int inPixels);

/// Empty room that grows. Rows and columns only.
Item stretch(int inFactor = 0);
/// Empty room of a fixed length. Rows and columns only.
Item gap(int inPixels);
Item spacer(int inWidth, int inHeight, QSizePolicy::Policy inHorizontal, QSizePolicy::Policy inVertical);

/// Remembers the enclosing layout in a member, for forms that change it later.
template <std::derived_from<QLayout> QtLayout>
Item store(QtLayout*& outLayout)
{
    return Item([&outLayout](QLayout& ioLayout) { outLayout = qobject_cast<QtLayout*>(&ioLayout); });
}

/// Creates a named widget from the given constructor arguments and stores it in a member.
template <std::derived_from<QWidget> Widget, typename... Arguments>
Item make(Widget*& outWidget, const char* inObjectName, Arguments&&... inArguments)
{
    outWidget = new Widget(std::forward<Arguments>(inArguments)...);
    outWidget->setObjectName(QLatin1String(inObjectName));
    return outWidget;
}

/// Creates a named widget that the form's class has no need to remember.
template <std::derived_from<QWidget> Widget, typename... Arguments>
Item make(const char* inObjectName, Arguments&&... inArguments)
{
    Widget* widget = nullptr;
    return make(widget, inObjectName, std::forward<Arguments>(inArguments)...);
}

/// Gives a form its default object name, unless its creator has already chosen one.
void setDefaultName(QWidget* inForm, const char* inObjectName);

} // namespace Forms
