#pragma once

#include <QString>

#include <functional>

/// A named state of a photo's edits.
class TQStackUserSnapshot
{
public:
    enum class Kind { User, Original, AutoSave };

    explicit TQStackUserSnapshot(const QString& inName, Kind inKind = Kind::User)
        : mName(inName)
        , mKind(inKind)
    {
    }

    QString name() const { return mName; }
    void setName(const QString& inName) { mName = inName; }

    /// Whether this is the photo as it was opened.
    bool original() const { return mKind == Kind::Original; }
    bool autoSave() const { return mKind == Kind::AutoSave; }

private:
    QString mName;
    Kind mKind;
};

/// The keeper of a photo's snapshots, which a host's edit stack implements. It asks the user for names itself.
class IUserSnapshotCtrlr
{
public:
    virtual ~IUserSnapshotCtrlr() = default;

    virtual void newUserSnapshot() = 0;
    virtual void deleteUserSnapshot(TQStackUserSnapshot* inSnapshot) = 0;
    virtual void renameUserSnapshot(TQStackUserSnapshot* inSnapshot) = 0;
    /// Replaces the snapshot's settings with the current ones.
    virtual void updateUserSnapshot(TQStackUserSnapshot* inSnapshot) = 0;
    virtual void applyUserSnapshot(TQStackUserSnapshot* inSnapshot) = 0;

    /// Null when there is none in that row.
    virtual TQStackUserSnapshot* userSnapshotAt(int inRow) = 0;
    virtual int userSnapshotCount() const = 0;

    /// The callback is to be called on the GUI thread after every change to the snapshots.
    virtual void registerChangeCallback(std::function<void()> inCallback) = 0;

    virtual bool canCreateVersions() const = 0;
    virtual void createVersionFromUserSnapshot(TQStackUserSnapshot* inSnapshot) = 0;
};
