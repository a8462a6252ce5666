#include <support/KeptToFilePermissions.h>

#ifdef Q_OS_LINUX
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace Test {

KeptToFilePermissions::KeptToFilePermissions()
{
#ifdef Q_OS_LINUX
    // Called directly, these change the calling thread alone; the test's other threads keep what they had.
    if (syscall(SYS_capget, &mHeader, mSaved) != 0)
        return;
    __user_cap_data_struct lowered[2] = {mSaved[0], mSaved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    mLowered = syscall(SYS_capset, &mHeader, lowered) == 0;
#endif
}

KeptToFilePermissions::~KeptToFilePermissions()
{
#ifdef Q_OS_LINUX
    if (mLowered)
        syscall(SYS_capset, &mHeader, mSaved);
#endif
}

} // namespace Test
