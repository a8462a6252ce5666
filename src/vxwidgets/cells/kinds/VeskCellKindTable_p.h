#pragma once

#include <vxcore/catalogue/ExploreItemType.h>
#include <vxwidgets/browser/VeskBrowserKinds.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <optional>

class BrowserItem;
class IBrowserItemImpl;
class QGraphicsLinearLayout;
class VeskBrowserModelItem;

/// Decides which kind of cell shows what.
namespace VeskCellKindTable {

enum class Subject {
    Nothing,
    Banner,
    SimilarGroup,
    // In a photo grid.
    Folder,
    Photo,
    // In the other modes.
    Preset,
    PlainItem,
};

struct Row
{
    Subject subject;
    /// Empty for any style.
    std::optional<VeskBrowserCellStyle> style;
    const QMetaObject* kind;
    IBrowserItemImpl* (*create)(BrowserItem* inCell, VeskBrowserTheme* inTheme, QGraphicsLinearLayout* inLayout);

    /// Headers are built for one item. All other kinds take what they show from the cell, and can be recycled.
    bool isRecyclable() const { return subject != Subject::Banner && subject != Subject::SimilarGroup; }
};

/// Null when there is no kind for these circumstances.
const Row* find(const VeskBrowserModelItem* inItem, VKGVMode inMode, bool inPresetMode, VeskBrowserCellStyle inStyle,
                ExploreItemType inType);

} // namespace VeskCellKindTable
