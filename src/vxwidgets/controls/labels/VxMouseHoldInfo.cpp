#include <vxwidgets/controls/labels/VxMouseHoldInfo.h>

namespace {

constexpr std::chrono::milliseconds kHoldInterval{500};

} // namespace

VxMouseHoldInfo::VxMouseHoldInfo()
{
    mTimer.setObjectName(QStringLiteral("Mouse Hold Timer"));
    mTimer.setSingleShot(true);
    mTimer.setInterval(kHoldInterval);
    connect(&mTimer, &QTimer::timeout, this, &VxMouseHoldInfo::held);
}

#include "moc_VxMouseHoldInfo.cpp"
