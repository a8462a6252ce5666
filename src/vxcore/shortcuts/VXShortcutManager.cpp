#include <vxcore/shortcuts/VXShortcutManager.h>

#include <vxcore/shortcuts/VXKeySequence.h>

#include <QShortcut>

using VX9::ShortcutKey;

namespace {

const QMap<ShortcutKey, QKeySequence>& factorySequences()
{
    static const QMap<ShortcutKey, QKeySequence> sequences{
        {ShortcutKey::Exit, VXKeySequence::kExit},
        {ShortcutKey::ToolBlurMask, VXKeySequence::kToolBlurMask},
        {ShortcutKey::ToolBrivantBrush, VXKeySequence::kToolBrivantBrush},
        {ShortcutKey::ToolBrivantEraser, VXKeySequence::kToolBrivantEraser},
        {ShortcutKey::ToolChiselMask, VXKeySequence::kToolChiselMask},
        {ShortcutKey::ToolCloneStamp, VXKeySequence::kToolCloneStamp},
        {ShortcutKey::ToolCrop, VXKeySequence::kToolCrop},
        {ShortcutKey::ToolGenerativeEraser, VXKeySequence::kToolGenerativeEraser},
        {ShortcutKey::ToolHealingBrush, VXKeySequence::kToolHealingBrush},
        {ShortcutKey::ToolLineMask, VXKeySequence::kToolLineMask},
        {ShortcutKey::ToolLiquifyBloat, VXKeySequence::kToolLiquifyBloat},
        {ShortcutKey::ToolLiquifyPinch, VXKeySequence::kToolLiquifyPinch},
        {ShortcutKey::ToolLiquifyPush, VXKeySequence::kToolLiquifyPush},
        {ShortcutKey::ToolMaskingBrush, VXKeySequence::kToolMaskingBrush},
        {ShortcutKey::ToolMaskingGradientLinear, VXKeySequence::kToolMaskingGradientLinear},
        {ShortcutKey::ToolMaskingGradientRadial, VXKeySequence::kToolMaskingGradientRadial},
        {ShortcutKey::ToolQuickMask, VXKeySequence::kToolQuickMask},
        {ShortcutKey::ToolRefineBrush, VXKeySequence::kToolRefineBrush},
        {ShortcutKey::ToolRetouchBrush, VXKeySequence::kToolRetouchBrush},
        {ShortcutKey::ToolSegmentAnything, VXKeySequence::kToolSegmentAnything},
        {ShortcutKey::ToolSegmentAnythingMask, VXKeySequence::kToolSegmentAnythingMask},
        {ShortcutKey::ToolTransform, VXKeySequence::kToolTransform},
        {ShortcutKey::ToolZoomPan, VXKeySequence::kToolZoomPan},
    };
    return sequences;
}

ShortcutKey commandWith(const QKeySequence& inSequence, const QMap<ShortcutKey, QKeySequence>& inSequences)
{
    return inSequence.isEmpty() ? ShortcutKey::None : inSequences.key(inSequence, ShortcutKey::None);
}

} // namespace

VXShortcutManager::VXShortcutManager()
    : mSequences(factorySequences())
{
}

VXShortcutManager* VXShortcutManager::instance()
{
    static VXShortcutManager manager;
    return &manager;
}

QKeySequence VXShortcutManager::keySequence(ShortcutKey inKey) const
{
    return mSequences.value(inKey);
}

QKeySequence VXShortcutManager::keySequenceFromDefault(ShortcutKey inKey) const
{
    return factorySequences().value(inKey);
}

ShortcutKey VXShortcutManager::shortcutKey(const QKeySequence& inSequence) const
{
    return commandWith(inSequence, mSequences);
}

bool VXShortcutManager::inUse(const QKeySequence& inSequence) const
{
    return shortcutKey(inSequence) != ShortcutKey::None;
}

void VXShortcutManager::setKeySequence(ShortcutKey inKey, const QKeySequence& inSequence)
{
    const QKeySequence previous = keySequence(inKey);
    if (inKey == ShortcutKey::None || inSequence == previous)
        return;
    mSequences.insert(inKey, inSequence);

    for (const Binding& binding : std::as_const(mBindings)) {
        if (binding.shortcut && binding.command == inKey)
            binding.shortcut->setKey(inSequence);
    }

    // A listener may remove itself, or another one, while it is being told.
    for (IVXShortcutManagerListener* listener : QList(mListeners)) {
        if (mListeners.contains(listener))
            listener->keySequenceChanged(previous, inSequence);
    }
}

void VXShortcutManager::registerShortcut(QShortcut* inShortcut)
{
    if (!inShortcut)
        return;
    unregisterShortcut(inShortcut);

    ShortcutKey command = commandWith(inShortcut->key(), factorySequences());
    if (command == ShortcutKey::None)
        command = shortcutKey(inShortcut->key());
    if (command == ShortcutKey::None)
        return;
    inShortcut->setKey(keySequence(command));
    mBindings.append({inShortcut, command});
}

void VXShortcutManager::unregisterShortcut(QShortcut* inShortcut)
{
    mBindings.removeIf(
        [&](const Binding& inBinding) { return !inBinding.shortcut || inBinding.shortcut == inShortcut; });
}

void VXShortcutManager::addListener(IVXShortcutManagerListener* inListener)
{
    if (inListener && !mListeners.contains(inListener))
        mListeners.append(inListener);
}

void VXShortcutManager::removeListener(IVXShortcutManagerListener* inListener)
{
    mListeners.removeOne(inListener);
}

#include "moc_VXShortcutManager.cpp"
