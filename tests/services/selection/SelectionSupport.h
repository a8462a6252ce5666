/*
 * Shorthand for the selection tests: text is turned into keys and changes and back, selections
 * come from the shared factory as owning references, and a listener passes its messages to a
 * function.
 */
#pragma once

#include <vxwidgets/services/selection/IVXSharedSelection.h>
#include <vxwidgets/services/selection/VXSelectionFactory.h>

#include <QStringList>

#include <functional>

/// Keys are single letters, and a change is a letter with its state: "a1 b2 c0".
namespace Test {

inline VXExploreKey key(const QString& inName)
{
    return VXExploreKey(inName.toStdString());
}

// The last character of a word is the state and all before it the key, so longer keys work too:
// "a1_2" is the key "a1_" with state 2. Empty text gives an empty list.
inline VXSelectionChanges changes(const QString& inText)
{
    VXSelectionChanges list;
    for (const QString& word : inText.split(u' ', Qt::SkipEmptyParts))
        list.emplaceBack(key(word.chopped(1)), EVXSelectionState(word.back().digitValue()));
    return list;
}

inline QString text(const VXSelectionChanges& inChanges)
{
    QStringList words;
    for (const auto& [key, state] : inChanges)
        words << QString::fromStdString(key.value()) + QString::number(state);
    return words.join(u' ');
}

// The instance comes with a reference already added, so it is adopted and not counted again.
inline VXRef<VXSelectionFactory> factory()
{
    return VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
}

inline VXRef<IVXSelection> selectionFor(const VXSelectionDescription& inDescription)
{
    return VXRef<IVXSelection>::adopt(factory()->getSelection(inDescription));
}

inline VXRef<IVXSelection> privateSelection(const QString& inChanges = {})
{
    auto selection = selectionFor({kVXSelectionTypePrivate, 0});
    // The final false keeps the change from being announced to listeners.
    selection->select(changes(inChanges), 0, false);
    return selection;
}

template <typename Message>
class Listener : public IVXMessageBusListener<Message>
{
public:
    using Handler = std::function<void(const std::vector<Message>&)>;

    explicit Listener(Handler inHandler)
        : mHandler(std::move(inHandler))
    {
    }
    // Runs on whichever thread delivers, so the handler must guard what it shares with the test.
    void message(const std::vector<Message>& inMessages) override { mHandler(inMessages); }

private:
    Handler mHandler;
};

} // namespace Test
