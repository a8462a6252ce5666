#pragma once

#include <vxwidgets/panes/tabs/IVeskTabbedWidgetPreferences.h>
#include <vxwidgets/panes/tabs/VeskTabDraggableWidget.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

/// Tabs in these tests have one-letter names, so that a list of them reads as a word.
namespace Test {

inline constexpr QLatin1String kTabFormat("application/x-dnditemdata");

/// Keeps its lists under keys such as "row/order".
struct TabPreferences : IVeskTabbedWidgetPreferences
{
    void saveTabOrder(const QString& inName, const QStringList& inTabs) override { save(inName + "/order", inTabs); }
    bool loadTabOrder(const QString& inName, QStringList& outTabs) override { return load(inName + "/order", outTabs); }
    void saveTabHistory(const QString& inName, const QStringList& inTabs) override
    {
        save(inName + "/history", inTabs);
    }
    bool loadTabHistory(const QString& inName, QStringList& outTabs) override
    {
        return load(inName + "/history", outTabs);
    }
    void saveHiddenTabs(const QString& inName, const QStringList& inTabs) override { save(inName + "/hidden", inTabs); }
    bool loadHiddenTabs(const QString& inName, QStringList& outTabs) override
    {
        return load(inName + "/hidden", outTabs);
    }

    void save(const QString& inKey, const QStringList& inTabs) { lists[inKey] = inTabs.join(QString()); }
    bool load(const QString& inKey, QStringList& outTabs) const
    {
        outTabs = lists.value(inKey).split(QString(), Qt::SkipEmptyParts);
        return lists.contains(inKey);
    }

    QMap<QString, QString> lists;
};

/// The buttons that are not hidden, from left to right.
inline QList<VeskButton*> shownButtons(const VeskTabDraggableWidget& inRow)
{
    QList<VeskButton*> buttons;
    for (int index = 0; inRow.layout() && index < inRow.layout()->count(); ++index) {
        if (auto* button = qobject_cast<VeskButton*>(inRow.layout()->itemAt(index)->widget()); !button->isHidden())
            buttons << button;
    }
    return buttons;
}

inline QString shownTabs(const VeskTabDraggableWidget& inRow)
{
    QString names;
    for (const VeskButton* button : shownButtons(inRow))
        names += button->text();
    return names;
}

/// Whether the ends of the row, and only they, are rounded.
inline bool hasCapsAtItsEnds(const VeskTabDraggableWidget& inRow)
{
    const QList<VeskButton*> buttons = shownButtons(inRow);
    return std::ranges::all_of(buttons, [&](const VeskButton* inButton) {
        const auto cap = inButton->buttonStyle() & VeskButton::CapStyleMask;
        if (inButton == buttons.first())
            return cap == (buttons.size() == 1 ? VeskButton::LeftAndRightCap : VeskButton::LeftCap);
        return cap == (inButton == buttons.last() ? VeskButton::RightCap : VeskButton::NoCap);
    });
}

/// Chooses a tab's entry in the overflow menu, if it has one that can be chosen.
inline void toggleInMenu(VeskTabDraggableWidget& ioRow, const QString& inName)
{
    QMenu menu;
    ioRow.populateOverflowMenu(&menu);
    for (QAction* action : menu.actions()) {
        if (action->text() == inName && action->isEnabled())
            action->trigger();
    }
}

/// A row of tabs 60 pixels wide and 10 apart, the first selected, to which drags can be played by hand.
class TabRow : public VeskTabDraggableWidget
{
public:
    explicit TabRow(const QString& inNames)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins({});
        row->setSpacing(10);
        row->setAlignment(Qt::AlignLeft);
        row->setSizeConstraint(QLayout::SetNoConstraint);
        resize(500, 24);
        for (const QChar name : inNames)
            add(name, name == inNames.front());
    }

    void add(const QString& inName, bool inSelected = false)
    {
        auto* button = new VeskButton(inName);
        button->setFixedSize(60, 24);
        addTabButton(inName, button, inSelected);
    }

    static QByteArray payload(qint32 inIndex)
    {
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << inIndex;
        return bytes;
    }

    template <typename Event>
    bool play(const QByteArray& inPayload, int inX, const QString& inFormat = kTabFormat)
    {
        QMimeData mime;
        mime.setData(inFormat, inPayload);
        Event drag(QPoint(inX, 10), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        layout()->activate();
        event(&drag);
        return drag.isAccepted();
    }

    const QObject* source = this;

protected:
    const QObject* dragSource(const QDropEvent&) const override { return source; }
};

} // namespace Test
