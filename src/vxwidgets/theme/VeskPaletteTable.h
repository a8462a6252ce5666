#pragma once

#include <vxwidgets/theme/VeskPalette.h>

#include <QMetaEnum>

#include <array>
#include <optional>

/// The storage behind the colour and font palettes: one slot for each group and role, found by index because every
/// paint asks several times.
template <typename Entry>
class VeskPaletteTable
{
public:
    using Group = VeskPalette::PaletteGroup;
    using Role = VeskPalette::PaletteRole;

    static constexpr std::array kGroups{VeskPalette::Normal, VeskPalette::Disabled, VeskPalette::Highlighted,
                                        VeskPalette::Targeted};

    const Entry* find(Group inGroup, Role inRole) const
    {
        return hasSlot(inGroup, inRole) && mSlots[inRole][inGroup] ? &*mSlots[inRole][inGroup] : nullptr;
    }

    /// Like find(), but a role without a Targeted entry answers with its Normal one.
    const Entry* resolve(Group inGroup, Role inRole) const
    {
        const Entry* entry = find(inGroup, inRole);
        return !entry && inGroup == VeskPalette::Targeted ? find(VeskPalette::Normal, inRole) : entry;
    }

    /// A pair outside the enumerations is ignored.
    void insert(Group inGroup, Role inRole, const Entry& inEntry)
    {
        if (hasSlot(inGroup, inRole))
            mSlots[inRole][inGroup] = inEntry;
    }

    /// Inserts under the enumerators' names, as theme files give them. An unknown name is ignored.
    void insert(const QString& inGroup, const QString& inRole, const Entry& inEntry)
    {
        insert(named<Group>(inGroup), named<Role>(inRole), inEntry);
    }

private:
    static constexpr int kGroupCount = VeskPalette::Targeted + 1;

    static constexpr bool hasSlot(int inGroup, int inRole)
    {
        return inGroup >= 0 && inGroup < kGroupCount && inRole >= 0 && inRole < VeskPalette::kRoleCount;
    }

    template <typename Enum>
    static Enum named(const QString& inName)
    {
        return Enum(QMetaEnum::fromType<Enum>().keyToValue(inName.toLatin1().constData()));
    }

    std::array<std::array<std::optional<Entry>, kGroupCount>, VeskPalette::kRoleCount> mSlots{};
};
