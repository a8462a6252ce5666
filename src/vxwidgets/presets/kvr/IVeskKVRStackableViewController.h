#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class IVeskKVRStackableView;

/// Keeps the faces of the preset browser by small integer ids and brings one at a time to the top.
///
/// The ids in use: 1 the thumbnail grid, 2 the category list or table, 3 the plain list of a category's presets.
class VXWIDGETS_EXPORT IVeskKVRStackableViewController
{
public:
    IVeskKVRStackableViewController() = default;
    IVeskKVRStackableViewController(const IVeskKVRStackableViewController&) = default;
    IVeskKVRStackableViewController& operator=(const IVeskKVRStackableViewController&) = default;
    virtual ~IVeskKVRStackableViewController();

    virtual void addView(int inId, IVeskKVRStackableView* inView) = 0;
    virtual bool hasView(int inId) = 0;
    /// Without force, the id already on top is only refreshed (updateView()).
    virtual void moveToTop(int inId, bool inForce) = 0;
    /// The id whose widget is shown, 0 when none.
    virtual int currentViewId() = 0;
};
