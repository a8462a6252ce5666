#pragma once

#include <vxwidgets/cells/kinds/VeskThumbnailCellKind.h>

/// The base of the kinds in the film strips of single-purpose editors: no metadata controls, but a pair of rotate
/// buttons that appear on a wide cell while it is hovered or selected.
class VXWIDGETS_EXPORT VeskFilmStripCellKind : public VeskThumbnailCellKind
{
public:
    using VeskThumbnailCellKind::VeskThumbnailCellKind;

    void setShowRotateControl(bool inShow) override { mShowRotateControl = inShow; }
    void setMetadata(const BItemMetadataParams& inMetadata) override;
    void updateBadges(bool inForce) override;

protected:
    static constexpr int kLargestThumbnail = 1500;
    static constexpr Qt::Alignment kRotateLeftAlignment = Qt::AlignLeft | Qt::AlignBottom;
    static constexpr Qt::Alignment kRotateRightAlignment = Qt::AlignRight | Qt::AlignBottom;

    /// Makes mRotateLeft and mRotateRight, for the subclass to put into the bottom bar's layout.
    void makeRotateButtons();
    /// Whether hovering the cell brings the buttons out.
    bool offersRotation() { return mShowRotateControl && isWide(); }
    void updateRotateButtons(bool inAllowed = true);

    BItemIconControl* mRotateLeft = nullptr;
    BItemIconControl* mRotateRight = nullptr;
    bool mShowRotateControl = false;
};
