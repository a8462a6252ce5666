#pragma once

#include <vxcore/catalogue/VXExploreService.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <mutex>

class VeskFilmstripController;

/// Hears the catalogue's changes for a filmstrip, on the catalogue's thread, and has the cells of changed photos that
/// are on screen fetch their metadata again.
class VXWIDGETS_EXPORT VeskFilmstripControllerListener : public VXExploreServiceListener
{
public:
    explicit VeskFilmstripControllerListener(VeskFilmstripController* inController);

    /// The controller calls it with null before it goes; no delivery is under way to it on return.
    void setController(VeskFilmstripController* inController);

    void message(const std::vector<_VXExploreServiceChange>& inChanges) override;

private:
    std::mutex mLock;
    VeskFilmstripController* mController;
};
