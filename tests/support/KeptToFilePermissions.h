#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#endif

namespace Test {

/// Keeps the calling thread to the permissions of files while it lives, as every user but root is kept, so that a test
/// of a folder that cannot be read runs as root too. Root passes over permissions by two capabilities; a thread may
/// lower those for itself and raise them again, which is what this does.
class KeptToFilePermissions
{
public:
    KeptToFilePermissions();
    ~KeptToFilePermissions();
    Q_DISABLE_COPY_MOVE(KeptToFilePermissions)

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mSaved[2]{};
    bool mLowered = false;
#endif
};

} // namespace Test
