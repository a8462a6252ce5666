/*
 * Builds a menu of searchable fields from a fixed table and maps a chosen action back to its
 * field. Each row of the table passes through row() and operators() into a FieldEntry.
 * createFieldMenu() sorts the entries by group and name, puts them into sub-menus and stores each
 * field's number in its action. typeFromAction() reads that number back, and getFieldData() then
 * finds the full entry with its operators, units and defaults. No state is kept between calls, so
 * the number in the action is the only link between a menu and the table.
 */
#include <vxwidgets/browse/filter/VeskSearchCriteriaMenu.h>

#include <vxwidgets/controls/menus/VeskMenu.h>

#include <vxcore/catalogue/VXNaturalOrder.h>

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace {

using Entry = VeskSearchCriteriaMenu::FieldEntry;
using Field = VXExploreSearchParams;

// Casts each number to the search operator with that value, in the order given. The cast checks
// nothing, so a mistyped number in a list below compiles and travels on as an operator.
std::vector<VXExploreSearchOperator> operators(std::initializer_list<int> inNumbers)
{
    std::vector<VXExploreSearchOperator> result;
    result.reserve(inNumbers.size());
    for (const int number : inNumbers)
        result.push_back(VXExploreSearchOperator(number));
    return result;
}

// The lists are written as plain numbers, which operators() turns into the enum's values. At
// namespace scope the numbers behind an initializer_list live as long as the program, so rows may
// use the lists at any time.
constexpr std::initializer_list<int> kDateOperators = {1, 3, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24};
// The same as kDateOperators with 25 added. Edited Date takes the shorter list, the other three
// date fields this one.
constexpr std::initializer_list<int> kDayOperators = {1, 3, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25};
constexpr std::initializer_list<int> kTextOperators = {9, 10, 11, 12};
// kTextOperators with 1 and 3 in front. The order counts, because the entry keeps its operators
// just as they are listed.
constexpr std::initializer_list<int> kCameraTextOperators = {1, 3, 9, 10, 11, 12};
constexpr std::initializer_list<int> kPlaceOperators = {9, 10, 11, 12, 6, 7};
// kCameraTextOperators followed by 6 and 7, as kPlaceOperators is kTextOperators followed by the
// same two.
constexpr std::initializer_list<int> kMetadataTextOperators = {1, 3, 9, 10, 11, 12, 6, 7};
constexpr std::initializer_list<int> kMeasureOperators = {1, 3, 13, 15, 17};
constexpr std::initializer_list<int> kChoiceOperators = {1, 3};

/// One row, with the fields that every row of the table shares: visible, no extra category, one value kind.
Entry row(Field::SearchFieldType inType, const QString& inName, VeskSearchCriteriaMenu::Category inCategory,
          int inValueKind, std::initializer_list<int> inOperators, int inValueMode, int inDefaultOperator,
          const QString& inUnits = {}, const QVariant& inDefaultValue = {})
{
    // The operators are copied into a vector here, while the caller's list still exists. That
    // matters for rows that pass a braced list such as {6, 7}, whose numbers last only until the
    // end of the full expression. The second value kind is left out, so the constructor sets it
    // equal to the first.
    return Entry(inType, inName, true, inValueKind, inCategory, 0, operators(inOperators), inUnits, inValueMode,
                 VXExploreSearchOperator(inDefaultOperator), inDefaultValue);
}

/// The order of the picker, worked out once for each entry: the key of its group, or of its own name when it has
/// none, then the key of its name.
struct SortKeys
{
    // Sort keys can be compared only when they come from the same collator, so both keys of every
    // entry must be made by one collator.
    QCollatorSortKey group;
    QCollatorSortKey name;
};

// Orders by group first and by name only within equal groups. City and State/Province share the
// group Location, so their names decide; Album has no group, so its own name is compared with the
// group names. Entries equal in both have no fixed order, as the sort that uses this is not
// stable.
bool sortsBefore(const SortKeys& inLeft, const SortKeys& inRight)
{
    const int byGroup = inLeft.group.compare(inRight.group);
    return (byGroup != 0 ? byGroup : inLeft.name.compare(inRight.name)) < 0;
}

} // namespace

// Takes the strings, operators and default value by copy and moves them into place. A second value
// kind of 0 is replaced by the first, so an entry with 8 and 0 holds 8 and 8, and 0 cannot be
// asked for beside another first kind. extraFlag has no parameter and stays false.
VeskSearchCriteriaMenu::FieldEntry::FieldEntry(VXExploreSearchParams::SearchFieldType inType, QString inName,
                                               bool inVisible, int inValueKind, Category inCategory,
                                               int inExtraCategory, std::vector<VXExploreSearchOperator> inOperators,
                                               QString inUnits, int inValueMode,
                                               VXExploreSearchOperator inDefaultOperator, QVariant inDefaultValue,
                                               int inValueKind2)
    : type(inType)
    , name(std::move(inName))
    , visible(inVisible)
    , category(inCategory)
    , extraCategory(inExtraCategory)
    , valueKind(inValueKind)
    , valueKind2(inValueKind2 != 0 ? inValueKind2 : inValueKind)
    , operators(std::move(inOperators))
    , valueMode(inValueMode)
    , units(std::move(inUnits))
    , defaultOperator(inDefaultOperator)
    , defaultValue(std::move(inDefaultValue))
{
}

QMenu* VeskSearchCriteriaMenu::createFieldMenu(QWidget* inParent)
{
    // The temporary table lives until the call returns. That is enough, since the actions take the
    // name and number of each field and nothing in the menu points back to an entry.
    return createFieldMenu(inParent, createNameTable());
}

// Sorts positions instead of entries, then walks them once, adding each visible field to the top
// menu or to its group's sub-menu.
QMenu* VeskSearchCriteriaMenu::createFieldMenu(QWidget* inParent, const std::vector<FieldEntry>& inEntries)
{
    QMenu* top = VXWidgetsCreateStyledMenu(QString(), inParent);

    // The names are translated once for the whole menu, and each entry's keys are made once, not at every
    // comparison of the sort.
    const QMap<Category, QString> categories = createCategoryTable();
    // One collator makes all the keys, which keeps them comparable with each other.
    const QCollator collator = VXNaturalCollator();
    std::vector<SortKeys> keys;
    keys.reserve(inEntries.size());
    for (const FieldEntry& entry : inEntries) {
        // A category without a row in createCategoryTable() gives an empty group name here, and an
        // empty title to its sub-menu below, so a new category needs a row there too.
        const QString group = entry.category != kCategoryNone ? categories.value(entry.category) : entry.name;
        keys.push_back({collator.sortKey(group), collator.sortKey(entry.name)});
    }
    // Starts as 0, 1, 2 and so on. keys[i] belongs to inEntries[i], so sorting these positions
    // leaves both vectors untouched and still matched.
    std::vector<size_t> order(inEntries.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::sort(order,
                      [&keys](size_t inLeft, size_t inRight) { return sortsBefore(keys[inLeft], keys[inRight]); });

    QMap<Category, QMenu*> submenus;
    for (const size_t index : order) {
        const FieldEntry& entry = inEntries[index];
        // Skipped before any sub-menu is made, so a group whose entries are all hidden does not
        // appear as an empty sub-menu.
        if (!entry.visible)
            continue;
        QMenu* target = top;
        if (entry.category != kCategoryNone) {
            // Gives null when the group has no sub-menu yet. Of the Location fields, City sorts
            // first and creates the sub-menu; Country/Region and the rest then find it here.
            target = submenus.value(entry.category);
            if (!target) {
                // Made at its first field, so that it takes its place among the top menu's fields. Without a
                // parent the top menu holds it, for adding a menu gives no ownership and it would outlive the picker.
                target = VXWidgetsCreateStyledMenu(categories.value(entry.category), inParent ? inParent : top);
                submenus.insert(entry.category, target);
                top->addMenu(target);
            }
        }
        QAction* action = target->addAction(entry.name);
        // Stored as an int because typeFromAction() reads it as a number; fieldFromAction() gives
        // the same value as text.
        action->setData(int(entry.type));
    }
    return top;
}

// An action without data, such as the one that opens a sub-menu, does not convert to a number and
// yields kSearchFieldNone.
VXExploreSearchParams::SearchFieldType VeskSearchCriteriaMenu::typeFromAction(QAction* inAction)
{
    if (!inAction)
        return VXExploreSearchParams::kSearchFieldNone;
    bool isNumber = false;
    const int type = inAction->data().toInt(&isNumber);
    // The number is not checked against the table. One that no row lists is still returned as a
    // type, and getFieldData() then answers with a default entry.
    return isNumber ? VXExploreSearchParams::SearchFieldType(type) : VXExploreSearchParams::kSearchFieldNone;
}

QString VeskSearchCriteriaMenu::fieldFromAction(QAction* inAction)
{
    return inAction ? inAction->data().toString() : QString();
}

// Builds the whole table and searches it from the top, so a caller that needs several properties
// of a field should keep the returned entry instead of asking again for each.
VeskSearchCriteriaMenu::FieldEntry VeskSearchCriteriaMenu::getFieldData(VXExploreSearchParams::SearchFieldType inType)
{
    const std::vector<FieldEntry> table = createNameTable();
    const auto found = std::ranges::find(table, inType, &FieldEntry::type);
    // Returned by value because the table ends with this call. The fallback has the type
    // kSearchFieldNone, an empty name and no operators, so callers can recognise a field that was
    // not found.
    return found != table.end() ? *found : FieldEntry();
}

QString VeskSearchCriteriaMenu::nameFromField(VXExploreSearchParams::SearchFieldType inType)
{
    return getFieldData(inType).name;
}

QString VeskSearchCriteriaMenu::nameFromCategory(Category inCategory)
{
    // No category is answered without building the table. Any other value missing from it gives
    // the map's default, an empty string.
    return inCategory == kCategoryNone ? QString() : createCategoryTable().value(inCategory);
}

// The map is ordered by category number, not by the order of these rows. Neither affects the menu,
// which sorts by the translated names.
QMap<VeskSearchCriteriaMenu::Category, QString> VeskSearchCriteriaMenu::createCategoryTable()
{
    return {
        {kCategoryColorLabel, tr("Color Label")},
        {kCategoryCamera, tr("Camera")},
        {kCategoryLocation, tr("Location")},
        {kCategoryIPTC, tr("IPTC")},
        {kCategoryEdited, tr("Edited")},
        {kCategorySize, tr("Size")},
        {kCategorySeason, tr("Season")},
        {kCategoryFilename, tr("Filename")},
        {kCategoryLikes, tr("Likes")},
        {kCategoryCloudSync, tr("Cloud Sync")},
        {kCategoryFileType, tr("File Type")},
        {kCategoryDate, tr("Date")},
        {kCategoryKeywords, tr("Keywords")},
        {kCategoryTime, tr("Time")},
        {kCategoryObjectType, tr("Object Type")},
        {kCategoryDescription, tr("Description")},
        {kCategoryFaces, tr("Faces")},
        {kCategoryMetadataChanged, tr("Metadata Changed")},
    };
}

// The order of the rows does not reach the menu, but a type should have one row only, since
// getFieldData() stops at the first match while the menu would show both. After the category come
// value kind, operators, value mode, default operator, units and default value. GPS Altitude, for
// example, has kind 3, five operators, mode 1, default operator 7 and the units " meters". The
// edit rows pass {} for the units only to reach the default value behind it.
std::vector<VeskSearchCriteriaMenu::FieldEntry> VeskSearchCriteriaMenu::createNameTable()
{
    // Translated once for the four rows that measure edges, width and height. The leading blank
    // belongs to the text, so a translation has to keep it.
    const QString pixels = tr(" pixels");
    // Edits are asked about as yes or no, and a search for one means yes.
    const QVariant yes(true);
    // clang-format off
    return {
        row(Field::kSearchFieldAlbum, tr("Album"), kCategoryNone, 1, kTextOperators, 1, 9),
        row(Field::kSearchFieldEditedDate, tr("Edited Date"), kCategoryDate, 5, kDateOperators, 1, 1),
        row(Field::kSearchFieldCaptureDate, tr("Capture Date"), kCategoryDate, 5, kDayOperators, 1, 1),
        row(Field::kSearchFieldTimeOfDay, tr("Time of Day"), kCategoryDate, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldFileCreationDate, tr("File Creation Date"), kCategoryDate, 5, kDayOperators, 1, 1),
        row(Field::kSearchFieldFileModificationDate, tr("File Modification Date"), kCategoryDate, 5, kDayOperators, 1, 1),
        row(Field::kSearchFieldCameraSerialNumber, tr("Camera Serial Number"), kCategoryCamera, 1, kCameraTextOperators, 1, 9),
        row(Field::kSearchFieldExposureBias, tr("Exposure Bias"), kCategoryCamera, 3, kMeasureOperators, 1, 9),
        row(Field::kSearchFieldFlash, tr("Flash"), kCategoryCamera, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldExposureProgram, tr("Exposure Program"), kCategoryCamera, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldCountry, tr("Country/Region"), kCategoryLocation, 1, kPlaceOperators, 1, 9),
        row(Field::kSearchFieldState, tr("State/Province"), kCategoryLocation, 1, kPlaceOperators, 1, 9),
        row(Field::kSearchFieldCity, tr("City"), kCategoryLocation, 1, kPlaceOperators, 1, 9),
        row(Field::kSearchFieldSublocation, tr("Sublocation"), kCategoryLocation, 1, kPlaceOperators, 1, 9),
        row(Field::kSearchFieldGPS, tr("GPS"), kCategoryLocation, 8, {6, 7}, 1, 7),
        row(Field::kSearchFieldGPSAltitude, tr("GPS Altitude"), kCategoryLocation, 3, {13, 15, 6, 7, 17}, 1, 7, QStringLiteral(" meters")),
        row(Field::kSearchFieldJobIdentifier, tr("Job Identifier"), kCategoryIPTC, 1, kMetadataTextOperators, 1, 9),
        row(Field::kSearchFieldCopyrightStatus, tr("Copyright Status"), kCategoryIPTC, 8, {1, 3, 6, 7}, 2, 1),
        row(Field::kSearchFieldCreator, tr("Creator/Author"), kCategoryIPTC, 1, kMetadataTextOperators, 1, 9),
        row(Field::kSearchFieldTitle, tr("Title"), kCategoryIPTC, 1, kMetadataTextOperators, 1, 9),
        row(Field::kSearchFieldLayers, tr("Layers"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldEdited, tr("Edited"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldCropped, tr("Cropped"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldTextTool, tr("Text Tool"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldDevelop, tr("Develop"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldEffects, tr("Effects"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldPortrait, tr("Portrait"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldLocalAdjustments, tr("Local Adjustments"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldRetouching, tr("Retouching"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldVantorAI, tr("Vantor AI"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldLiquify, tr("Liquify"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldQuorvel, tr("Quorvel"), kCategoryEdited, 6, kChoiceOperators, 0, 1, {}, yes),
        row(Field::kSearchFieldLongEdge, tr("Long Edge"), kCategorySize, 2, kMeasureOperators, 1, 9, pixels),
        row(Field::kSearchFieldShortEdge, tr("Short Edge"), kCategorySize, 2, kMeasureOperators, 1, 9, pixels),
        row(Field::kSearchFieldMegapixels, tr("Megapixels"), kCategorySize, 2, kMeasureOperators, 1, 9),
        row(Field::kSearchFieldFileSize, tr("Filesize on Disk"), kCategorySize, 3, kMeasureOperators, 1, 9, tr(" MB")),
        row(Field::kSearchFieldSeasonNorthern, tr("Season (Northern)"), kCategorySeason, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldSeasonSouthern, tr("Season (Southern)"), kCategorySeason, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldFilename, tr("Filename"), kCategoryFilename, 1, kTextOperators, 1, 9),
        row(Field::kSearchFieldFilePath, tr("File Path"), kCategoryFilename, 1, kTextOperators, 3, 9),
        row(Field::kSearchFieldRating, tr("Rating"), kCategoryNone, 9, {1, 3, 14, 16, 13, 15, 17}, 2, 1),
        row(Field::kSearchFieldColorLabel, tr("Color Label"), kCategoryColorLabel, 11, {1, 3, 6, 7}, 2, 1),
        row(Field::kSearchFieldLabelText, tr("Label Text"), kCategoryColorLabel, 1, {1, 3, 9, 10, 6, 7, 11, 12}, 1, 9),
        row(Field::kSearchFieldLikes, tr("Likes"), kCategoryNone, 10, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldCloudSync, tr("Cloud Sync"), kCategoryNone, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldFileType, tr("File Type"), kCategoryNone, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldCameraModel, tr("Camera Model"), kCategoryCamera, 1, kCameraTextOperators, 1, 9),
        row(Field::kSearchFieldCameraMake, tr("Camera Make"), kCategoryCamera, 1, kCameraTextOperators, 1, 9),
        row(Field::kSearchFieldLens, tr("Lens"), kCategoryCamera, 1, kCameraTextOperators, 1, 9),
        row(Field::kSearchFieldFocalLength, tr("Focal Length"), kCategoryCamera, 3, kMeasureOperators, 1, 9),
        row(Field::kSearchFieldAperture, tr("Aperture"), kCategoryCamera, 3, kMeasureOperators, 1, 9),
        row(Field::kSearchFieldShutterSpeed, tr("Shutter Speed"), kCategoryCamera, 3, kMeasureOperators, 1, 9),
        row(Field::kSearchFieldISO, tr("ISO"), kCategoryCamera, 2, kMeasureOperators, 1, 9),
        row(Field::kSearchFieldDescription, tr("Description/Caption"), kCategoryDescription, 1, kMetadataTextOperators, 1, 9),
        row(Field::kSearchFieldKeywords, tr("Keywords"), kCategoryNone, 1, kMetadataTextOperators, 1, 9),
        row(Field::kSearchFieldYarrelAI, tr("Yarrel AI"), kCategoryNone, 1, kMetadataTextOperators, 1, 9),
        row(Field::kSearchFieldEverything, tr("Everything"), kCategoryNone, 1, {9, 10}, 3, 9),
        row(Field::kSearchFieldWidth, tr("Width"), kCategorySize, 2, kMeasureOperators, 1, 9, pixels),
        row(Field::kSearchFieldHeight, tr("Height"), kCategorySize, 2, kMeasureOperators, 1, 9, pixels),
        row(Field::kSearchFieldOrientation, tr("Orientation"), kCategorySize, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldObjectType, tr("Object Type"), kCategoryNone, 8, kChoiceOperators, 2, 1),
        row(Field::kSearchFieldShared, tr("Shared"), kCategoryNone, 8, {1}, 2, 1),
    };
    // clang-format on
}
