#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/catalogue/VXExploreSearchParams.h>

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QVariant>

#include <vector>

class QAction;
class QMenu;
class QWidget;

/// The fields that a search can look at, as the host's criterion editor offers them: each field's name, the group it
/// is listed under, the kind of value it takes, its operators and units. It builds the menu in which the user picks a
/// field, and turns the picked action back into the field. All of it is static, and every call builds its tables
/// afresh, so the names follow the translation installed at the time.
class VXWIDGETS_EXPORT VeskSearchCriteriaMenu
{
    Q_DECLARE_TR_FUNCTIONS(VeskSearchCriteriaMenu)

public:
    /// The group that a field is listed under in the menu; 0 lists it in the top menu.
    enum Category : int {
        kCategoryNone = 0,
        kCategoryColorLabel = 2,
        kCategoryCamera = 4,
        kCategoryLocation = 5,
        kCategoryIPTC = 6,
        kCategoryEdited = 7,
        kCategorySize = 8,
        kCategorySeason = 9,
        kCategoryFilename = 10,
        kCategoryLikes = 11,
        kCategoryCloudSync = 12,
        kCategoryFileType = 13,
        kCategoryDate = 14,
        kCategoryKeywords = 15,
        kCategoryTime = 16,
        kCategoryObjectType = 17,
        kCategoryDescription = 18,
        kCategoryFaces = 19,
        kCategoryMetadataChanged = 20,
    };

    /// One field as the criterion editor needs it. Only the type, name, visibility and category matter to the menu;
    /// the rest is the editor's and the catalogue's to read.
    struct FieldEntry
    {
        FieldEntry() = default;
        /// inValueKind2 0 means the same as inValueKind.
        FieldEntry(VXExploreSearchParams::SearchFieldType inType, QString inName, bool inVisible, int inValueKind,
                   Category inCategory, int inExtraCategory, std::vector<VXExploreSearchOperator> inOperators,
                   QString inUnits, int inValueMode, VXExploreSearchOperator inDefaultOperator, QVariant inDefaultValue,
                   int inValueKind2 = 0);

        VXExploreSearchParams::SearchFieldType type = VXExploreSearchParams::kSearchFieldNone;
        QString name;
        bool visible = true;
        bool extraFlag = false;
        Category category = kCategoryNone;
        int extraCategory = 0;
        int valueKind = 0;
        int valueKind2 = 0;
        std::vector<VXExploreSearchOperator> operators;
        int valueMode = 2;
        /// Shown after the value, with its leading blank.
        QString units;
        VXExploreSearchOperator defaultOperator = kSearchOperatorContains;
        QVariant defaultValue;
    };

    VeskSearchCriteriaMenu() = delete;
    VeskSearchCriteriaMenu& operator=(const VeskSearchCriteriaMenu&) = default;
    VeskSearchCriteriaMenu& operator=(VeskSearchCriteriaMenu&&) = default;

    /// The picker of every field. The caller takes the menu; it and its sub-menus are children of inParent, or the
    /// sub-menus of the menu when there is no parent.
    static QMenu* createFieldMenu(QWidget* inParent);
    /// The picker of the visible entries, each group a sub-menu, groups and ungrouped fields in the natural order of
    /// their names. inEntries is not changed.
    static QMenu* createFieldMenu(QWidget* inParent, const std::vector<FieldEntry>& inEntries);

    /// 0 for no action, or one that carries no field.
    static VXExploreSearchParams::SearchFieldType typeFromAction(QAction* inAction);
    /// The field's number as text; empty for no action.
    static QString fieldFromAction(QAction* inAction);
    /// A default entry for a field that is not listed.
    static FieldEntry getFieldData(VXExploreSearchParams::SearchFieldType inType);
    static QString nameFromField(VXExploreSearchParams::SearchFieldType inType);
    /// Empty for no category, and for a value that names none.
    static QString nameFromCategory(Category inCategory);

private:
    static std::vector<FieldEntry> createNameTable();
    static QMap<Category, QString> createCategoryTable();
};
