#include <vxwidgets/browser/model/VeskFileOpMsg.h>

namespace {

/// For hosts that look the type up by its name.
[[maybe_unused]] const int kMetaTypeID = qRegisterMetaType<VeskFileOpMsg>();

} // namespace

VeskFileOpMsg::VeskFileOpMsg() = default;

VeskFileOpMsg::VeskFileOpMsg(VeskFileOpCode inCode, const QList<VXQtPath>& inSources, const VXQtPath& inTarget)
    : mSources(inSources)
    , mTarget(inTarget)
    , mCode(inCode)
{
}
