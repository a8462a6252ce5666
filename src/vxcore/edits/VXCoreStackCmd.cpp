#include <vxcore/edits/VXCoreStackCmd.h>

VXCoreStackCmd::VXCoreStackCmd(const QString& inLabelText, const QString& inValueText, QUndoCommand* inParent)
    : QUndoCommand(inLabelText, inParent)
    , mLabelText(inLabelText)
    , mValueText(inValueText)
{
}
