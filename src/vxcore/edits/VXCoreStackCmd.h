#pragma once

#include <vxcore/VXCoreExport.h>

#include <QUndoCommand>

/// An undoable edit that can say what it changed and to what, such as "Exposure" and "+0.35".
class VXCORE_EXPORT VXCoreStackCmd : public QUndoCommand
{
public:
    VXCoreStackCmd(const QString& inLabelText, const QString& inValueText, QUndoCommand* inParent = nullptr);

    QString labelText() const { return mLabelText; }
    QString valueText() const { return mValueText; }

private:
    QString mLabelText;
    QString mValueText;
};

/// An edit that changes a bundle of settings at once, as applying a preset does.
class VXCORE_EXPORT VXCoreStackCmdBundleChange : public VXCoreStackCmd
{
public:
    using VXCoreStackCmd::VXCoreStackCmd;
};
