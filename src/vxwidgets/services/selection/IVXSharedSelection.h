#pragma once

#include <vxcore/base/VXMessageBus.h>
#include <vxwidgets/services/selection/IVXSelection.h>

/// Says that a selection may have changed, and who changed it. Listeners read the new state from the selection.
struct VXSelectionChangeMsg
{
    VXSelectionChangeMsg(VXSelectionTypeID inTypeID, quint64 inSender, int inInstanceID)
        : typeID(inTypeID)
        , sender(inSender)
        , instanceID(inInstanceID)
    {
    }

    /// Always kVXSelectionTypePrimary after clearAll().
    VXSelectionTypeID typeID;
    quint64 sender;
    int instanceID;
};

using VXSelectionListener = IVXMessageBusListener<VXSelectionChangeMsg>;

/// The side of a selection that listeners see; dynamic_cast an IVXSelection to reach it. Listeners are called on the
/// thread that made the change, before the change returns.
class VXWIDGETS_EXPORT IVXSharedSelection : public virtual CBaseCore
{
public:
    static constexpr int kMessagingInterval = 10;

    IVXSharedSelection();
    ~IVXSharedSelection() override;

    /// Keeps a reference to the listener until it is removed.
    virtual void addListener(VXSelectionListener* inListener);
    /// Waits for any call to the listener that another thread is making.
    virtual void removedListener(VXSelectionListener* inListener);
    virtual void sendSelectionChangedMessage(VXSelectionChangeMsg inMessage);

private:
    VXRef<VXMessageBus<VXSelectionChangeMsg>> mMessageBus;
};
