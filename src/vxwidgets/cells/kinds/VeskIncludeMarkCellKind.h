#pragma once

#include <vxwidgets/cells/kinds/VeskThumbnailCellKind.h>

class VeskBrowserItemEditHandler;

/// The base of the kinds with which the user picks photos for a job: a check mark above each thumbnail includes the
/// photo or leaves it out. The mark follows the record, and a selected photo is always included.
///
/// A subclass adds what stands beside the mark, and says how the host hears of a click on it.
class VXWIDGETS_EXPORT VeskIncludeMarkCellKind : public VeskThumbnailCellKind
{
public:
    using VeskThumbnailCellKind::VeskThumbnailCellKind;

    void init(VeskBrowserModelItem* inItem) override;
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void onSelectionChanged() override;

protected:
    static constexpr Qt::Alignment kMarkAlignment = Qt::AlignLeft | Qt::AlignBottom;

    /// Appends to mTopBar what follows the include mark.
    virtual void fillTopBar() = 0;
    /// Whether a click on the mark is to be ignored.
    virtual bool isMarkLocked() const { return mBrowserItem->selected(); }
    virtual void reportIncluded(VeskBrowserItemEditHandler& ioHandler, bool inIncluded) = 0;
    /// The mark has been set by something that the user did, rather than by a record.
    virtual void markEdited() {}

    /// Appends a short text at the right end of the top bar.
    BItemText* addReading();
    /// Sets the mark on the user's behalf, without telling the host.
    void editMark(bool inIncluded);

private:
    void showMark(bool inIncluded);
    void toggleMark();

    BItemIconControl* mIncludeMark = nullptr;
};
