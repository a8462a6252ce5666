#pragma once

#include <vxcore/VXCoreExport.h>
#include <vxcore/shortcuts/VXShortcutKey.h>

#include <QKeySequence>
#include <QMap>
#include <QString>

/// One shortcut style: the key sequence of each command that it assigns. A factory style ships with the product and
/// is never changed; VXShortcutManager makes user styles, and keeps every style at the same address for as long as the
/// process runs, so that a model built over one can hold on to it.
class VXCORE_EXPORT VXShortcutPreset
{
public:
    VXShortcutPreset(const QString& inStyleID, const QString& inName, bool inFactory);

    QString styleID() const { return mStyleID; }
    QString name() const { return mName; }
    bool isFactory() const { return mFactory; }
    /// Whether a user style has changed since it was made or saved.
    bool isModified() const { return mModified; }

    bool containsKey(VX9::ShortcutKey inKey) const { return mSequences.contains(inKey); }
    /// The empty sequence for a command that the style does not assign.
    QKeySequence value(VX9::ShortcutKey inKey) const { return mSequences.value(inKey); }
    const QMap<VX9::ShortcutKey, QKeySequence>& sequences() const { return mSequences; }

private:
    friend class VXShortcutManager;

    QString mStyleID;
    QString mName;
    bool mFactory;
    bool mModified = false;
    QMap<VX9::ShortcutKey, QKeySequence> mSequences;
};
