#pragma once

#include <vxwidgets/browser/model/VeskBrowserModelItem.h>

// The kinds of browser item. They differ only in their type and in a few defaults.

/// A folder on disk.
class VXWIDGETS_EXPORT VeskBrowserModelItemFolder : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemFolder();

    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::Folder; }
    bool isContainer() const override { return true; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// A photo or a video.
class VXWIDGETS_EXPORT VeskBrowserModelItemFile : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::File; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// A tile of the preset browser.
class VXWIDGETS_EXPORT VeskBrowserModelItemPreset : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::Preset; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// A category of the preset browser.
class VXWIDGETS_EXPORT VeskBrowserModelItemPresetCategory : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::PresetCategory; }
    bool isContainer() const override { return true; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// A heading that takes a row of its own.
class VXWIDGETS_EXPORT VeskBrowserModelItemBanner : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemBanner();

    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::Banner; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// The header row above a group of similar photos.
class VXWIDGETS_EXPORT VeskBrowserModelItemSimilarGroup : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemSimilarGroup();

    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::SimilarGroup; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// An album of the catalogue.
class VXWIDGETS_EXPORT VeskBrowserModelItemAlbum : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemAlbum();

    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::Album; }
    bool isContainer() const override { return true; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};

/// A collapsed stack, which stands in for its photos.
class VXWIDGETS_EXPORT VeskBrowserModelItemStack : public VeskBrowserModelItem
{
public:
    VeskBrowserModelItemStack();

    VeskBrowserModelItemType type() const override { return VeskBrowserModelItemType::Stack; }
    bool isContainer() const override { return true; }

protected:
    VeskBrowserModelItem* copySelf() const override;
};
