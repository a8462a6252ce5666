#pragma once

#include <vxcore/base/VXMessageBus.h>

#include <QString>

#include <cstdint>
#include <string>

/// The uuid of a preset or a category, as the preset service keeps it.
using VXNDServiceUUID = std::string;

/// A uuid in the preset service's form. The text is kept as it stands, so a uuid survives a trip through a QString.
inline VXNDServiceUUID QStringToNdServiceUuid(const QString& inText)
{
    return inText.toStdString();
}

/// Tells a listener of the preset service what changed. Listeners read the new state from the service, since the
/// message may arrive after further changes.
struct VXNDServiceMsg
{
    enum Code : std::int32_t {
        /// A preset was saved; the uuid is the preset's.
        kPresetChanged = 202,
        /// A preset was deleted; the uuid is the preset's.
        kPresetRemoved = 204,
        /// A category was renamed, hidden, shown or given a new preview; the uuid is the category's.
        kCategoryChanged = 205,
        /// Presets joined or left a category, or one of its presets was renamed; the uuid is the category's.
        kCategoryMembersChanged = 206,
        /// A category was added, or the whole store was replaced, when the uuid is empty.
        kCategoriesChanged = 207,
    };

    std::int32_t code = 0;
    VXNDServiceUUID uuid;
};

using VXNDServiceListener = IVXMessageBusListener<VXNDServiceMsg>;
