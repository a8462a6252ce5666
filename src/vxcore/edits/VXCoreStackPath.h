#pragma once

#include <vxcore/VXCoreExport.h>

#include <QMetaType>
#include <QString>

/// Where a setting lives in an edit stack: the group of settings, and the bundle within it with its place among
/// bundles of the same kind. Empty parts mean "anywhere".
class VXCORE_EXPORT VXCoreStackPath
{
public:
    const QString& groupID() const { return mGroupID; }
    void setGroupID(const QString& inGroupID) { mGroupID = inGroupID; }
    const QString& bundleID() const { return mBundleID; }
    void setBundleID(const QString& inBundleID) { mBundleID = inBundleID; }
    /// -1 when the path names no bundle.
    int bundleIndex() const { return mBundleIndex; }
    void setBundleIndex(int inBundleIndex) { mBundleIndex = inBundleIndex; }

    bool isEmpty() const { return mGroupID.isEmpty() && mBundleID.isEmpty(); }
    /// "group/bundle#index", for logs and tests.
    QString show() const;

    friend bool operator==(const VXCoreStackPath&, const VXCoreStackPath&) = default;

private:
    QString mGroupID;
    QString mBundleID;
    int mBundleIndex = -1;
};

Q_DECLARE_METATYPE(VXCoreStackPath)
