/*
 * Passes selection changes on to listeners through a message bus that each instance creates for
 * itself; adding, removing and posting all go straight to that bus, so no list of listeners is
 * kept here.
 */
#include <vxwidgets/services/selection/IVXSharedSelection.h>

IVXSharedSelection::IVXSharedSelection()
    : mMessageBus(makeRef<VXMessageBus<VXSelectionChangeMsg>>())
{
}

IVXSharedSelection::~IVXSharedSelection() = default;

void IVXSharedSelection::addListener(VXSelectionListener* inListener)
{
    mMessageBus->addListener(inListener, kMessagingInterval);
}

void IVXSharedSelection::removedListener(VXSelectionListener* inListener)
{
    mMessageBus->removeListener(inListener);
}

void IVXSharedSelection::sendSelectionChangedMessage(VXSelectionChangeMsg inMessage)
{
    // A listener may drop the last reference to the selection.
    const auto bus = mMessageBus;
    bus->post(inMessage, true);
}
