#pragma once

class QKeySequence;

/// Hears of reassigned shortcuts. Whoever adds a listener to VXShortcutManager removes it before it is destroyed.
class IVXShortcutManagerListener
{
public:
    virtual ~IVXShortcutManagerListener() = default;

    virtual void keySequenceChanged(const QKeySequence& inOldSequence, const QKeySequence& inNewSequence) = 0;
};
