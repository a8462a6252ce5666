#pragma once

#include <vxcore/base/CBaseCore.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreKey.h>
#include <vxwidgets/VXWidgetsExport.h>

#include <QColor>
#include <QMap>
#include <QString>
#include <QVarLengthArray>

#include <vector>

class VeskBrowserControllerScene;

/// What a model item stands for.
enum class VeskBrowserModelItemType : int {
    Unknown = -1,
    Folder = 2,
    File = 3,
    Preset = 4,
    PresetCategory = 5,
    Banner = 6,
    SimilarGroup = 7,
    Album = 8,
    Stack = 9,
};

/// Where the controller last placed an item. The item only keeps the record.
struct VeskBrowserItemLayoutState
{
    int height = 0;
    int width = 0;
    int row = 0;
    int column = 0;
    /// How many columns of the row are taken once this item is placed.
    int columnsUsed = 0;
    int y = 0;
    int x = 0;
};

/// A node of the tree that a model hands to its controller: one for each cell that the grid can show. Create one of
/// the kinds in VeskBrowserModelItems.h, give it its key and put it into a VeskBrowserControllerScene.
///
/// An item has no lock. Change it only while no other thread reads its scene; the scene notices the change by itself.
class VXWIDGETS_EXPORT VeskBrowserModelItem : public CBaseCore
{
public:
    /// The columns() of an item that takes a row of its own.
    static constexpr int kSpanAllColumns = -1;

    VeskBrowserModelItem();
    ~VeskBrowserModelItem() override;

    virtual VeskBrowserModelItemType type() const { return VeskBrowserModelItemType::Unknown; }
    virtual bool isContainer() const { return false; }
    virtual bool isSelectable() const { return true; }
    virtual int columns() const { return mColumns; }
    virtual int rows() const { return mRows; }
    virtual float aspectRatio() const { return mAspectRatio; }

    /// Returns whether the item has a height of its own; without one it is as tall as the grid's cells.
    bool getPreferredHeight(int& outHeight) const;

    VXExploreKey key() const { return mKey; }
    void setKey(const VXExploreKey& inKey);

    ExploreItemType exploreItemType() const { return mExploreItemType; }
    void setExploreItemType(ExploreItemType inType) { mExploreItemType = inType; }

    QString label() const { return mLabel; }
    void setLabel(const QString& inLabel) { mLabel = inLabel; }

    QColor backgroundColor() const { return mBackgroundColor; }
    void setBackgroundColor(const QColor& inColor) { mBackgroundColor = inColor; }

    bool checkboxEnabled() const { return mCheckboxEnabled; }
    void setCheckboxEnabled(bool inEnabled) { mCheckboxEnabled = inEnabled; }

    /// A hidden item is left out of the grid, and so is everything below it.
    bool visible() const { return mVisible; }
    void setVisible(bool inVisible);

    /// Switches a sub-control of the item's cell, by a number that the cell's kind defines. All start disabled.
    void setElementEnabled(int inElement, bool inEnabled) { mElementsEnabled.insert(inElement, inEnabled); }
    bool getElementEnabled(int inElement) const { return mElementsEnabled.value(inElement); }

    VeskBrowserItemLayoutState& layoutState() { return mLayoutState; }
    const VeskBrowserItemLayoutState& layoutState() const { return mLayoutState; }

    VeskBrowserModelItem* parent() const { return mParent; }
    int childrenCount() const { return int(mChildren.size()); }
    int visibleChildrenCount() const;
    /// The pointers carry no references.
    std::vector<VeskBrowserModelItem*> getChildren() const;

    /// Takes a reference, and takes the child away from an earlier parent. Refuses this item and its ancestors.
    void addChild(VeskBrowserModelItem* inChild);
    /// Removes a direct child.
    bool removeChild(VeskBrowserModelItem* inChild);

    // These search all descendants, but not the item itself. Of several with one key, the first in pre-order counts.
    bool contains(const VXExploreKey& inKey) const;
    /// The descendant itself, with a reference for the caller, or null.
    VeskBrowserModelItem* getItemCopy(const VXExploreKey& inKey) const;
    bool removeChild(const VXExploreKey& inKey);

    /// A new tree of the same kinds, keys and element flags; all else has each kind's defaults. The caller releases it.
    VeskBrowserModelItem* copy() const;

protected:
    /// A new item of the same kind, as its default constructor makes it.
    virtual VeskBrowserModelItem* copySelf() const = 0;

    void setSpan(int inColumns, int inRows);
    void setAspectRatio(float inRatio) { mAspectRatio = inRatio; }
    void setPreferredHeight(int inHeight);

private:
    friend class VeskBrowserControllerScene;
    friend class VeskBrowserFlatModel;

    VeskBrowserModelItem* findDescendant(const VXExploreKey& inKey) const;
    /// Calls the function with every scene that holds this item or one of its ancestors.
    template <typename Notify>
    void notifyScenes(Notify inNotify) const;

    VXExploreKey mKey;
    QString mLabel;
    QColor mBackgroundColor;
    QMap<int, bool> mElementsEnabled;
    VeskBrowserModelItem* mParent = nullptr;
    std::vector<VXRef<VeskBrowserModelItem>> mChildren;
    /// The scenes of which this item is a root.
    QVarLengthArray<VeskBrowserControllerScene*, 1> mScenes;
    VeskBrowserItemLayoutState mLayoutState;
    ExploreItemType mExploreItemType = kExploreItemNone;
    int mColumns = 1;
    int mRows = 1;
    int mPreferredHeight = 0;
    float mAspectRatio = 1.0f;
    bool mCheckboxEnabled = false;
    bool mVisible = true;
};
