#pragma once

#include <vxcore/base/VXMessageBus.h>
#include <vxcore/base/VXRef.h>
#include <vxcore/catalogue/VXExploreItems.h>
#include <vxcore/catalogue/VXExploreSortParams.h>

#include <QCollatorSortKey>

#include <shared_mutex>
#include <unordered_map>

class VXExploreResultView;
class VXExploreServiceSession;
struct __VXProgress;
struct VXQtPathFilter;

/// Bits of _VXExploreServiceChange::changeFlags.
enum VXExploreChangeFlag : std::uint32_t {
    kVXExploreChangeContents = 1,
    /// Rating, label, keywords or other data that cells show.
    kVXExploreChangeMetadata = 2,
    kVXExploreChangeRemoved = 4,
};

/// One change of the catalogue, as its listeners receive it.
struct _VXExploreServiceChange
{
    VXExploreKey key;
    /// An ExploreItemType.
    int itemType = kExploreItemNone;
    /// VXExploreChangeFlag bits.
    std::uint32_t changeFlags = 0;
};

using VXExploreServiceListener = IVXMessageBusListener<_VXExploreServiceChange>;

/// The catalogue: the folders and photos that have been scanned, and the albums and stacks made of them. It lives in
/// memory, never writes to a photo, and may be used from any thread.
///
///     VXExploreService::startup();
///     VXExploreService::sharedInstance()->scan({folder, true}, {}, 0, nullptr, folderKey);
///     VXExploreService::sharedInstance()->queryCopy(folderKey, sortParams, *view.out());
///
/// A look-up of something that the catalogue doesn't hold returns kVXErrorCancelled and clears its results. The
/// functions named Copy hand over one reference. A session is never required.
class VXCORE_EXPORT VXExploreService : public CBaseCore
{
public:
    /// Starts an empty catalogue, unless one is running. It shuts down with the application at the latest.
    static void startup();
    /// Those who still hold a reference can finish their work.
    static void shutdown();
    static bool isShutdown();

    /// Both are null while the service is not running.
    static VXExploreService* sharedInstance();
    [[nodiscard]] static VXExploreService* sharedInstanceAddRef();

    static bool isPhotoAnalog(int inType) { return inType == kExploreItemPhoto || inType == kExploreItemVersion; }
    static bool isVideoAnalog(int inType) { return inType == kExploreItemVideo; }
    static bool isKeyFolderType(const VXExploreKey& inKey) { return inKey.itemType() == kExploreItemFolder; }
    static bool isKeyPhotoType(const VXExploreKey& inKey) { return inKey.itemType() == kExploreItemPhoto; }
    static bool isKeyVersionType(const VXExploreKey& inKey) { return inKey.itemType() == kExploreItemVersion; }
    static bool isKeyStackType(const VXExploreKey& inKey) { return inKey.itemType() == kExploreItemStack; }
    static bool isKeyAlbumType(const VXExploreKey& inKey)
    {
        return inKey.itemType() == kExploreItemAlbum || inKey.itemType() == kExploreItemSmartAlbum;
    }
    bool isVersion(const VXExploreKey& inKey) const { return isKeyVersionType(inKey); }

    /// The caller owns one reference. Null once this service has been shut down.
    [[nodiscard]] VXExploreServiceSession* makeSession();

    /// Reads a folder, and its subfolders down to inDepth levels, adding what is new and dropping what is gone. Given a
    /// file, it reads the file's folder and reports the file's key. A subfolder that cannot be read, or that links back
    /// to one already read, is logged and left empty. inProgress may be null.
    VXErrorStatus scan(const VXQtPath& inPath, const VXQtPathFilter& inFilter, int inDepth, __VXProgress* inProgress,
                       VXExploreKey& outKey);

    /// The contents of a folder or an album, folders first. A stack comes just before its top photo, and its members
    /// stay in the list. The catalogue holds no metadata, so the date captured is the file's, and the orders by
    /// rating, label and edits are those by name.
    VXErrorStatus queryCopy(const VXExploreKey& inContainer, const VXExploreSortParams& inSort,
                            VXExploreResultView*& outView) const;

    /// No flags are defined; pass 0.
    VXErrorStatus readCopy(const VXExploreKey& inKey, int inFlags, VXExploreBaseItem*& outItem,
                           VXExploreServiceSession* inSession = nullptr) const;
    /// A stack's path is that of its top photo.
    VXErrorStatus pathFromKey(const VXExploreKey& inKey, VXQtPath& outPath, ExploreItemType& outType,
                              VXExploreServiceSession* inSession = nullptr) const;
    VXErrorStatus typeFromKey(const VXExploreKey& inKey, ExploreItemType& outType,
                              VXExploreServiceSession* inSession = nullptr) const;
    VXErrorStatus keyFromPath(const VXQtPath& inPath, VXExploreKey& outKey) const;
    /// The photo of a key, or of a guid, with one reference for the caller; null, and kVXErrorCancelled, for anything
    /// that is not a photo or a version.
    VXErrorStatus readPhotoCopy(const VXExploreKey& inKey, VXExplorePhoto*& outPhoto,
                                VXExploreServiceSession* inSession) const;
    VXErrorStatus readPhotoCopy(const QString& inGuid, bool inWait, VXExplorePhoto*& outPhoto) const;
    /// The file of the photo. No flags are defined; pass 0.
    static VXErrorStatus makePhotoPath(const VXExplorePhoto* inPhoto, int inFlags, VXQtPath& outPath);
    VXErrorStatus keyForGuid(const QString& inGuid, VXExploreKey& outKey) const;
    VXErrorStatus getTopPhotoInStack(const VXExploreKey& inStack, VXExploreKey& outTop) const;

    VXErrorStatus createAlbum(const QString& inName, const std::vector<VXExploreKey>& inPhotos, VXExploreKey& outAlbum);
    /// Stacks two or more photos that are in no stack yet, collapsed and with the first on top.
    VXErrorStatus createStack(const std::vector<VXExploreKey>& inPhotos, VXExploreKey& outStack);
    VXErrorStatus setStackExpanded(const VXExploreKey& inStack, bool inExpanded);
    /// Moves items of a folder or an album before or after another in its custom order. A stack moves as its members.
    VXErrorStatus moveInCustomOrder(const VXExploreKey& inContainer, const std::vector<VXExploreKey>& inKeys,
                                    const VXExploreKey& inTarget, bool inBefore);

    /// Listeners receive the changes on the service's own thread, in batches at most every inIntervalMs. The service
    /// keeps a reference to a listener until it is removed.
    void addListener(VXExploreServiceListener* inListener, int inIntervalMs);
    /// On return no delivery to the listener is under way, whatever inWait says: it is kept for hosts that pass it.
    void removeListener(VXExploreServiceListener* inListener, bool inWait);
    /// Tells the listeners of a change. The catalogue keeps no metadata, so whoever changes it announces it.
    void announceChange(const _VXExploreServiceChange& inChange);

private:
    struct Record
    {
        VXRef<VXExploreBaseItem> item;
        QCollatorSortKey nameOrder;
        /// Of a folder or an album, in the custom order.
        std::vector<VXExploreKey> children = {};
        /// Children that the last scan's filter left out. They keep their albums and stacks while they are on disk.
        std::vector<VXExploreKey> unlisted = {};
        VXRef<VXExploreStack> stack = {};
    };
    class Scan;

    VXExploreService() = default;

    // These expect mLock to be held.
    const Record* find(const VXExploreKey& inKey) const;
    Record* find(const VXExploreKey& inKey);
    bool areDistinctPhotos(const std::vector<VXExploreKey>& inKeys) const;
    void setFolderContents(Record inFolder, std::vector<Record> inContents);
    void forget(const VXExploreKey& inKey);
    void removeFromStack(VXExploreStack& ioStack, const VXExploreKey& inMember);

    mutable std::shared_mutex mLock;
    std::unordered_map<VXExploreKey, Record> mRecords;
    /// Made with the first listener, so that a catalogue nobody listens to runs no thread.
    std::mutex mBusLock;
    VXRef<VXMessageBus<_VXExploreServiceChange>> mBus;
};

/// Keeps the catalogue alive through a series of look-ups, even if it is shut down meanwhile.
class VXExploreServiceSession : public CBaseCore
{
public:
    explicit VXExploreServiceSession(VXExploreService* inService)
        : mService(inService)
    {
    }

    VXExploreService* service() const { return mService.get(); }

private:
    VXRef<VXExploreService> mService;
};
