#pragma once

#include <vxcore/VXCoreExport.h>

#include <QMetaType>
#include <QString>

/// Where a setting lives in an edit stack: the bundle that holds it, which of several bundles of that kind, and the
/// group inside the bundle. An empty id means "any"; a default path names nothing in particular.
class VXCORE_EXPORT VXCoreStackPath
{
public:
    VXCoreStackPath() = default;

    QString bundleID() const { return mBundleID; }
    void setBundleID(const QString& inBundleID) { mBundleID = inBundleID; }

    int bundleIndex() const { return mBundleIndex; }
    void setBundleIndex(int inIndex) { mBundleIndex = inIndex; }

    QString groupID() const { return mGroupID; }
    void setGroupID(const QString& inGroupID) { mGroupID = inGroupID; }

    bool isEmpty() const { return mBundleID.isEmpty() && mGroupID.isEmpty(); }

    friend bool operator==(const VXCoreStackPath&, const VXCoreStackPath&) = default;

private:
    QString mBundleID;
    int mBundleIndex = 0;
    QString mGroupID;
};

Q_DECLARE_METATYPE(VXCoreStackPath)
