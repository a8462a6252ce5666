#pragma once

#include <vxwidgets/browser/controller/VeskBrowserMetadataDelegate.h>
#include <vxwidgets/cells/elements/BItemMetadataParams.h>

#include <QHash>
#include <QSet>

/// The marks of the photos in a browser, kept in memory: stars, likes, colour labels and keep or reject. Give it to
/// each controller with setMetadataDelegate(); the cells then show the marks, and those that scroll back into view show
/// them again. A host that keeps marks in the photos' files or a catalogue reads them here instead.
///
/// It lives on the GUI thread, as do the controllers it serves.
class FolderMarks : public VeskBrowserMetadataDelegate
{
public:
    /// What the photo's cells show; a default record for a photo without marks.
    BItemMetadataParams marksOf(const VXExploreKey& inKey) const { return mMarks.value(inKey); }
    /// Replaces the photo's marks, and has its cells in every controller show them.
    void setMarks(const VXExploreKey& inKey, const BItemMetadataParams& inMarks);

    VXErrorStatus fillMetadata(const VXExploreKey& inKey, BItemMetadataParams& outMetadata) override;
    void attach(VeskBrowserController* inController) override { mControllers.insert(inController); }
    void detach(VeskBrowserController* inController) override { mControllers.remove(inController); }

private:
    QHash<VXExploreKey, BItemMetadataParams> mMarks;
    QSet<VeskBrowserController*> mControllers;
};
