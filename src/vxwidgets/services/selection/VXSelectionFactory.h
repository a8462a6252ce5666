#pragma once

#include <vxcore/base/VXRef.h>
#include <vxwidgets/services/selection/IVXSelection.h>

#include <QMutex>

#include <map>
#include <tuple>

/// Names a selection. Whoever asks for the same type and instance gets the same selection.
struct VXSelectionDescription
{
    VXSelectionDescription(VXSelectionTypeID inTypeID, quint64 inParam, int inInstanceID = 0)
        : typeID(inTypeID)
        , param(inParam)
        , instanceID(inInstanceID)
    {
    }

    bool operator==(const VXSelectionDescription& inOther) const
    {
        return typeID == inOther.typeID && instanceID == inOther.instanceID;
    }
    /// The order of the factory's registry: from the highest down, with the parameter taking part.
    bool operator<(const VXSelectionDescription& inOther) const
    {
        return std::tie(inOther.typeID, inOther.instanceID, inOther.param) < std::tie(typeID, instanceID, param);
    }

    VXSelectionTypeID typeID;
    /// By convention the address of whoever asks.
    quint64 param;
    int instanceID;
};

class VXWIDGETS_EXPORT IVXSelectionFactory : public virtual CBaseCore
{
public:
    /// Hands the caller one reference. Null for an unknown type.
    [[nodiscard]] virtual IVXSelection* getSelection(const VXSelectionDescription& inDescription) = 0;
};

/// The process-wide registry through which views come to share a selection.
///
///     const auto factory = VXRef<VXSelectionFactory>::adopt(VXSelectionFactory::sharedInstanceAddRef());
///     const auto selection = VXRef<IVXSelection>::adopt(factory->getSelection({kVXSelectionTypePrimary, 0}));
class VXWIDGETS_EXPORT VXSelectionFactory : public IVXSelectionFactory
{
public:
    [[nodiscard]] static VXSelectionFactory* sharedInstanceAddRef();

    [[nodiscard]] IVXSelection* getSelection(const VXSelectionDescription& inDescription) override;
    /// Makes and registers a selection, without taking the lock. The registry owns it; only a private selection, which
    /// is not registered, is the caller's to release. Null for an unknown type or a description that is taken.
    IVXSelection* createSelection(const VXSelectionDescription& inDescription);

    /// Makes the host's own selection instance 0 of the type, and takes over the caller's reference to it.
    void addSharedSelection(VXSelectionTypeID inTypeID, IVXSelection* inSelection);
    /// Forgets the first selection of the type, whichever that is. The registry's reference becomes the caller's.
    void removeSharedSelection(VXSelectionTypeID inTypeID, IVXSelection* inSelection);

private:
    VXSelectionFactory() = default;

    QMutex mMutex;
    std::map<VXSelectionDescription, VXRef<IVXSelection>> mRegistry;
};
