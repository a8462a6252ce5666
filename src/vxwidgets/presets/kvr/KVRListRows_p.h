#pragma once

class IVeskKVRStackableView;
class QListWidget;
class QListWidgetItem;
class QString;
class VXExploreKey;

/// What the category list and the contents list of the preset browser do alike: rows that carry their item's key,
/// and the arrow keys that walk through them.
namespace KVRListRows {

/// The key that the row carries; an invalid key for no row.
VXExploreKey keyOf(const QListWidgetItem* inItem);

/// Appends a plain, selectable row with the text and the key.
void appendRow(QListWidget& ioList, const VXExploreKey& inKey, const QString& inText);

/// A list that comes to the top runs its owner's hook and then fills itself, unless it still has its rows.
void comeToTop(QListWidget& ioList, IVeskKVRStackableView& ioView);
/// A list that leaves the top forgets its rows and where the arrow keys had got to.
void leaveTop(QListWidget& ioList, bool& outWalkStarted);

/// The first Down after the list came to the top selects the first row and starts the walk; from then on Up and Down
/// move one row while there is one. Up before the walk has started does nothing.
void step(QListWidget& ioList, bool inDown, bool& ioWalkStarted);

} // namespace KVRListRows
