#pragma once

#include <vxcore/catalogue/VXQtPath.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QList>
#include <QMetaType>

enum class VeskFileOpCode : int { Copy = 0, Move = 1 };

/// Asks the host to copy or move the files that were dropped on a browser. The library never touches them itself.
class VXWIDGETS_EXPORT VeskFileOpMsg
{
public:
    VeskFileOpMsg();
    VeskFileOpMsg(VeskFileOpCode inCode, const QList<VXQtPath>& inSources, const VXQtPath& inTarget);

    VeskFileOpCode fileOpCode() const { return mCode; }
    void setFileOpCode(VeskFileOpCode inCode) { mCode = inCode; }

    QList<VXQtPath> sourcePaths() const { return mSources; }
    void setSourcePaths(const QList<VXQtPath>& inSources) { mSources = inSources; }

    /// The folder that the files should go to.
    VXQtPath targetPath() const { return mTarget; }
    void setTargetPath(const VXQtPath& inTarget) { mTarget = inTarget; }

private:
    QList<VXQtPath> mSources;
    VXQtPath mTarget;
    VeskFileOpCode mCode = VeskFileOpCode::Copy;
};

Q_DECLARE_METATYPE(VeskFileOpMsg)
