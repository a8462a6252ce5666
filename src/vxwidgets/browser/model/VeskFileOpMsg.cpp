#include <vxwidgets/browser/model/VeskFileOpMsg.h>

VeskFileOpMsg::VeskFileOpMsg() = default;

VeskFileOpMsg::VeskFileOpMsg(VeskFileOpCode inCode, const QList<VXQtPath>& inSources, const VXQtPath& inTarget)
    : mSources(inSources)
    , mTarget(inTarget)
    , mCode(inCode)
{
}
