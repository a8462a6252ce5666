/*
 * Gives option bars a default object name and a minimum height that their layouts cannot undercut.
 */
#include <vxwidgets/controls/base/VeskToolOptionsBar.h>

namespace {

constexpr int kMinimumHeight = 36;

} // namespace

VeskToolOptionsBar::VeskToolOptionsBar(QWidget* inParent)
    : VeskWidget(inParent)
{
    setObjectName(QStringLiteral("VeskToolOptionsBar"));
    setMinimumHeight(kMinimumHeight);
}

#include "moc_VeskToolOptionsBar.cpp"
