/*
 * Hands all its work to an event filter installed on itself, which also holds the preferences.
 */
#include <vxwidgets/panes/subpanes/VeskSubPanes.h>

#include <vxwidgets/panes/subpanes/VeskSubPanesEventFilter.h>

VeskSubPanes::VeskSubPanes(QWidget* inParent)
    : VeskWidget(inParent)
    , mEventFilter(new VeskSubPanesEventFilter(this))
{
    installEventFilter(mEventFilter);
}

VeskSubPanes::~VeskSubPanes()
{
    // The base destructors can still cause events, and the filter must not handle those for a
    // group that is already half destroyed.
    removeEventFilter(mEventFilter);
}

IVeskPanePreferences* VeskSubPanes::preferences() const
{
    return mEventFilter->preferences();
}

void VeskSubPanes::setPreferences(IVeskPanePreferences* inPreferences)
{
    mEventFilter->setPreferences(inPreferences);
}

void VeskSubPanes::setPreferencePaneName(const QString& inName)
{
    mEventFilter->setPreferencePaneName(inName);
}

#include "moc_VeskSubPanes.cpp"
