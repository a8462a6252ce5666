/*
 * Holds the list of registered sub-models, guarded by mSubModelsLock, and tells whether dynamic
 * content is in use.
 */
#include <vxwidgets/presets/model/VXNDModelAdapter.h>

#include <vxwidgets/presets/model/VXNDSubModel.h>

#include <algorithm>

// The registered sub-models of the preset model adapter.

void VXNDModelAdapter::registerSubModel(VXNDSubModel* inSubModel)
{
    if (!inSubModel)
        return;
    const std::scoped_lock lock(mSubModelsLock);
    mSubModels.emplace_back(inSubModel);
}

bool VXNDModelAdapter::usesDynamicSubModelContent()
{
    const std::scoped_lock lock(mSubModelsLock);
    // The flag settles it alone; without it, one enabled sub-model is enough.
    return mHasDynamicSubModelContent || std::ranges::any_of(mSubModels, [](const VXRef<VXNDSubModel>& inSubModel) {
               return inSubModel->enabled();
           });
}
