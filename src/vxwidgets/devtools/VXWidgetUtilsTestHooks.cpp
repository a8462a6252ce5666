#include <vxwidgets/theme/VXWidgetUtils.h>

#include <cstdlib>

void VXWidgetUtils::testCrashReport()
{
    // An abort, unlike a stray write, ends the process the same way in every build and under the sanitizers, and
    // crash reporters catch its signal.
    std::abort();
}
