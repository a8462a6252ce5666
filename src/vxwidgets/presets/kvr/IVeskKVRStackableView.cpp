#include <vxwidgets/presets/kvr/IKVRCategoryPhotoHeader.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackableView.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackableViewController.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedView.h>
#include <vxwidgets/presets/kvr/IVeskKVRStackedViewController.h>

// The interfaces' destructors live here, so that each has one home for its virtual table.

IVeskKVRStackableView::~IVeskKVRStackableView() = default;

void IVeskKVRStackableView::moveToTopUiWork()
{
    if (mMoveToTopUiWork)
        mMoveToTopUiWork();
}

IVeskKVRStackedViewController::~IVeskKVRStackedViewController() = default;
IVeskKVRStackedView::~IVeskKVRStackedView() = default;
IVeskKVRStackableViewController::~IVeskKVRStackableViewController() = default;
IKVRCategoryPhotoHeader::~IKVRCategoryPhotoHeader() = default;
