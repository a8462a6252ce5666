#include <vxcore/catalogue/VXExploreResultView.h>

VXExploreResultView::VXExploreResultView(Items inItems)
    : mItems(std::move(inItems))
{
}

int VXExploreResultView::count() const
{
    return int(mItems.size());
}

VXErrorStatus VXExploreResultView::itemAtCopy(int inIndex, VXExploreBaseItem*& outItem) const
{
    const bool exists = inIndex >= 0 && std::size_t(inIndex) < mItems.size();
    outItem = exists ? VXRef(mItems[inIndex]).detach() : nullptr;
    return exists ? kVXSuccess : kVXErrorBadArgument;
}
