#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXErrorStatus.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>

#include <vector>

class VeskBrowserModelItem;

/// Receives the edits that the user makes on cells. Cells store nothing themselves: the host implements this, gives it
/// to the controller, and has the controller fetch the metadata of the changed keys again.
class VXWIDGETS_EXPORT VeskBrowserItemEditHandler : public virtual CBaseCore
{
public:
    /// The record is a default one but for what is to change. A cell takes any status but kVXSuccess as a refusal.
    virtual VXErrorStatus changeMetadata(const std::vector<VXExploreKey>& inKeys,
                                         const BItemMetadataParams& inChange) = 0;
    /// inRight tells which of a cell's two rotate buttons was clicked.
    virtual void rotate(const std::vector<VXExploreKey>& inKeys, bool inRight) = 0;
    virtual void setChecked(const std::vector<VXExploreKey>& inKeys, bool inChecked) = 0;

    // The marks of an HDR bracket.
    virtual void setBracketIncluded(const std::vector<VXExploreKey>& inKeys, bool inIncluded) = 0;
    virtual void setBaseExposure(const VXExploreKey& inKey, bool inOption) = 0;

    // The buttons in the header of a group of similar photos.
    virtual void newSubfolder(VeskBrowserModelItem* inGroup) = 0;
    virtual void deleteMarked(VeskBrowserModelItem* inGroup) = 0;
    virtual void deleteAll(VeskBrowserModelItem* inGroup) = 0;
    virtual void skipGroup(VeskBrowserModelItem* inGroup) = 0;
};
