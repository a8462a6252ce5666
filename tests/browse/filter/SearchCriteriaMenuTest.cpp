/*
 * Checks the field menu that VeskSearchCriteriaMenu builds, and the lookups that go with it. The
 * tests build a menu under a throwaway parent widget, flatten it to a list of texts with
 * entries(), and reach single items through submenu() and actionNamed(). From an action they go
 * back to its field type, and from a type to its description. The expected texts are English
 * source texts, so a translator that one test installs has to be gone before the next test runs.
 */
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/filter/VeskSearchCriteriaMenu.h>

#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

using Menu = VeskSearchCriteriaMenu;
using Field = VXExploreSearchParams;

/// The menu's entries in order: actions by their text, sub-menus as "[text]".
QStringList entries(const QMenu& inMenu)
{
    // A sub-menu sits in its parent as an action too. The brackets keep the two apart, so
    // "[Camera]" is a group and "Album" a field that can be picked.
    QStringList texts;
    for (const QAction* action : inMenu.actions())
        texts << (action->menu() ? QStringLiteral("[%1]").arg(action->menu()->title()) : action->text());
    return texts;
}

// Looks at the top level only and compares the whole title. It returns null when there is no such
// sub-menu, so a caller that dereferences the result at once relies on the title being there.
QMenu* submenu(const QMenu& inMenu, const QString& inTitle)
{
    for (const QAction* action : inMenu.actions()) {
        if (action->menu() && action->menu()->title() == inTitle)
            return action->menu();
    }
    return nullptr;
}

// Searches depth first and returns the first match. The action of a sub-menu carries the
// sub-menu's title as its text, so a title such as "Camera" finds the group's own action, not a
// field inside it.
QAction* actionNamed(const QMenu& inMenu, const QString& inText)
{
    for (QAction* action : inMenu.actions()) {
        if (action->text() == inText)
            return action;
        if (action->menu()) {
            if (QAction* inner = actionNamed(*action->menu(), inText))
                return inner;
        }
    }
    return nullptr;
}

/// Translates one text of the menu's context, to show that the tables are built at each call.
class OneWordTranslator : public QTranslator
{
public:
    // A null string means "no translation here", and Qt then falls back to the source text. So one
    // word changes and the rest of the menu stays English.
    QString translate(const char* inContext, const char* inText, const char*, int) const override
    {
        return QByteArray(inContext) == "VeskSearchCriteriaMenu" && QByteArray(inText) == "Camera"
                   ? QStringLiteral("Kamera")
                   : QString();
    }
    // A QTranslator without a loaded file counts as empty, and installTranslator() returns false
    // for an empty one. This override lets the installation succeed.
    bool isEmpty() const override { return false; }
};

class SearchCriteriaMenuTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void theMenuInterleavesGroupsAndFieldsByName()
    {
        QWidget parent;
        QMenu* const menu = Menu::createFieldMenu(&parent);
        QCOMPARE(menu->parent(), &parent);
        const QStringList top = entries(*menu);
        // Groups and fields share one alphabetical order: the group Camera stands between the
        // fields Album and Cloud Sync. The brackets come from entries() and play no part in the
        // sorting.
        QCOMPARE(top.mid(0, 8), (QStringList{"Album", "[Camera]", "Cloud Sync", "[Color Label]", "[Date]",
                                             "[Description]", "[Edited]", "Everything"}));
        QCOMPARE(top, (QStringList{"Album",         "[Camera]", "Cloud Sync", "[Color Label]", "[Date]",
                                   "[Description]", "[Edited]", "Everything", "File Type",     "[Filename]",
                                   "[IPTC]",        "Keywords", "Likes",      "[Location]",    "Object Type",
                                   "Rating",        "[Season]", "Shared",     "[Size]",        "Yarrel AI"}));

        QCOMPARE(entries(*submenu(*menu, "Camera")),
                 (QStringList{"Aperture", "Camera Make", "Camera Model", "Camera Serial Number", "Exposure Bias",
                              "Exposure Program", "Flash", "Focal Length", "ISO", "Lens", "Shutter Speed"}));
        QCOMPARE(entries(*submenu(*menu, "Date")), (QStringList{"Capture Date", "Edited Date", "File Creation Date",
                                                                "File Modification Date", "Time of Day"}));
        QCOMPARE(entries(*submenu(*menu, "Size")), (QStringList{"Filesize on Disk", "Height", "Long Edge", "Megapixels",
                                                                "Orientation", "Short Edge", "Width"}));

        // One level of plain sub-menus, each a child of the caller's widget.
        int fields = 0;
        // Counts the entries that stand for a field, whether at the top or one level down. The top
        // level has 20 entries, 10 of them groups, so the other 10 count directly and the groups
        // must supply 52 more to reach 62.
        for (const QAction* action : menu->actions()) {
            QVERIFY(!action->isCheckable() && !action->isSeparator() && action->icon().isNull());
            if (QMenu* inner = action->menu()) {
                // With a parent given, the sub-menus belong to that widget and not to the menu.
                // Deleting the menu alone would therefore leave them alive until the parent goes.
                QCOMPARE(inner->parent(), &parent);
                for (const QAction* innerAction : inner->actions()) {
                    QVERIFY(!innerAction->menu() && !innerAction->isSeparator());
                    ++fields;
                }
            } else {
                ++fields;
            }
        }
        QCOMPARE(fields, 62);
    }

    void anActionGivesBackItsField()
    {
        QWidget parent;
        const QMenu* menu = Menu::createFieldMenu(&parent);
        QAction* const captured = actionNamed(*menu, "Capture Date");
        QVERIFY(captured);
        QCOMPARE(Menu::typeFromAction(captured), Field::kSearchFieldCaptureDate);
        // The same action gives its field in two forms: as an enum value and as the text "39".
        QCOMPARE(Menu::fieldFromAction(captured), "39");
        QCOMPARE(Menu::typeFromAction(nullptr), Field::kSearchFieldNone);
        QCOMPARE(Menu::fieldFromAction(nullptr), QString());
        // An action from elsewhere may carry data of its own. A text such as "Album" is not taken
        // for a field, even though a field has that name.
        QAction plain("Not a field");
        plain.setData("Album");
        QCOMPARE(Menu::typeFromAction(&plain), Field::kSearchFieldNone);

        // Every action stands for the field of its name.
        for (QAction* action : parent.findChildren<QAction*>()) {
            // The search also finds the actions that open menus, which stand for no field, and it
            // may find actions without a text. Both are skipped; the others must survive the way
            // from action to type to name.
            if (!action->menu() && !action->text().isEmpty())
                QCOMPARE(Menu::nameFromField(Menu::typeFromAction(action)), action->text());
        }
    }

    void fieldsCarryTheirDescriptions()
    {
        const Menu::FieldEntry captured = Menu::getFieldData(Field::kSearchFieldCaptureDate);
        QCOMPARE(captured.name, "Capture Date");
        QCOMPARE(captured.category, Menu::kCategoryDate);
        QCOMPARE(captured.valueKind, 5);
        QCOMPARE(captured.valueKind2, 5);
        // Capture Date has one operator more than Edited Date, 13 against 12. The extra one is
        // kSearchOperatorOnThisDay, and it comes last.
        QCOMPARE(captured.operators.size(), 13u);
        QCOMPARE(captured.operators.back(), kSearchOperatorOnThisDay);
        QCOMPARE(captured.defaultOperator, kSearchOperatorEqual);

        const Menu::FieldEntry edited = Menu::getFieldData(Field::kSearchFieldEditedDate);
        QCOMPARE(edited.operators.size(), 12u);
        QVERIFY(std::ranges::find(edited.operators, kSearchOperatorOnThisDay) == edited.operators.end());

        const Menu::FieldEntry altitude = Menu::getFieldData(Field::kSearchFieldGPSAltitude);
        // The space in front is part of the unit text. A field without a unit gives an empty
        // string, as Megapixels does.
        QCOMPARE(altitude.units, " meters");
        QCOMPARE(altitude.defaultOperator, kSearchOperatorIsNotSet);
        QCOMPARE(Menu::getFieldData(Field::kSearchFieldMegapixels).units, QString());
        QCOMPARE(Menu::getFieldData(Field::kSearchFieldLongEdge).units, " pixels");
        // Measures keep a default operator that they do not list; the editor decides what to make of it.
        QCOMPARE(Menu::getFieldData(Field::kSearchFieldISO).defaultOperator, kSearchOperatorContains);

        const Menu::FieldEntry layers = Menu::getFieldData(Field::kSearchFieldLayers);
        QCOMPARE(layers.defaultValue, QVariant(true));
        QCOMPARE(layers.valueMode, 0);
        // Vectors compare element by element, so this fixes the order of the operators as well as
        // the choice of them.
        QCOMPARE(Menu::getFieldData(Field::kSearchFieldRating).operators,
                 (std::vector<VXExploreSearchOperator>{kSearchOperatorEqual, kSearchOperatorNotEqual,
                                                       kSearchOperatorGreaterThanOrEqual,
                                                       kSearchOperatorLessThanOrEqual, kSearchOperatorGreaterThan,
                                                       kSearchOperatorLessThan, kSearchOperatorInRange}));

        // A number without a field yields a default entry instead of an error. Test its type
        // against kSearchFieldNone to recognize it; visible is no help, since it is true here too.
        const Menu::FieldEntry missing = Menu::getFieldData(Field::SearchFieldType(10));
        QCOMPARE(missing.type, Field::kSearchFieldNone);
        QCOMPARE(missing.name, QString());
        QVERIFY(missing.visible && !missing.extraFlag);
        QCOMPARE(missing.valueMode, 2);
        QCOMPARE(missing.defaultOperator, kSearchOperatorContains);
        QVERIFY(missing.operators.empty() && missing.defaultValue.isNull());

        QCOMPARE(Menu::nameFromField(Field::kSearchFieldQuorvel), "Quorvel");
        QCOMPARE(Menu::nameFromField(Field::SearchFieldType(48)), QString());
        QCOMPARE(Menu::nameFromCategory(Menu::kCategoryNone), QString());
        QCOMPARE(Menu::nameFromCategory(Menu::kCategoryMetadataChanged), "Metadata Changed");
    }

    void aCallersListIsSortedAndFiltered()
    {
        // Only the type, name, category and visibility matter to this test. The other arguments
        // are fillers that keep the constructor call complete.
        const auto entry = [](Field::SearchFieldType inType, const QString& inName, Menu::Category inCategory,
                              bool inVisible = true) {
            return Menu::FieldEntry(inType, inName, inVisible, 1, inCategory, 0, {}, {}, 1, kSearchOperatorContains,
                                    {});
        };
        // The names deliberately differ from those of the field types. The menu must show what the
        // entries say, so kSearchFieldCreator appears as "photo 9", and its category also comes
        // from the entry.
        const std::vector<Menu::FieldEntry> list = {
            entry(Field::kSearchFieldTitle, "Photo 10", Menu::kCategoryNone),
            entry(Field::kSearchFieldCity, "city", Menu::kCategoryFaces),
            entry(Field::kSearchFieldCreator, "photo 9", Menu::kCategoryNone),
            entry(Field::kSearchFieldLens, "Hidden", Menu::kCategoryNone, false),
            entry(Field::kSearchFieldAlbum, "Anna", Menu::kCategoryFaces),
        };
        QWidget parent;
        const QMenu* menu = Menu::createFieldMenu(&parent, list);
        // Digits count by value and case does not matter; a category that the built-in table leaves empty is used.
        QCOMPARE(entries(*menu), (QStringList{"[Faces]", "photo 9", "Photo 10"}));
        // The group is sorted by the same rule as the top level: "Anna" comes before "city"
        // although the list has them the other way round.
        QCOMPARE(entries(*submenu(*menu, "Faces")), (QStringList{"Anna", "city"}));
        QCOMPARE(list.front().name, "Photo 10");
        // An empty list gives an empty menu; it does not bring back the built-in fields.
        QVERIFY(entries(*Menu::createFieldMenu(&parent, {})).isEmpty());
    }

    void aMenuWithoutParentTakesItsSubmenusAlong()
    {
        // QPointer turns null when its object is destroyed, so it can be asked about the sub-menu
        // after the menu is gone.
        QPointer<QMenu> camera;
        {
            const std::unique_ptr<QMenu> menu(Menu::createFieldMenu(nullptr));
            camera = submenu(*menu, "Camera");
            QVERIFY(camera);
            // Without a widget to own them, the sub-menus become children of the menu itself, so
            // the caller has one object to delete.
            QCOMPARE(camera->parent(), menu.get());
        }
        QVERIFY(!camera);
    }

    void namesFollowTheTranslationOfTheMoment()
    {
        QWidget parent;
        QCOMPARE(Menu::nameFromCategory(Menu::kCategoryCamera), "Camera");
        // If a check below fails, the test returns before removeTranslator(). The destructor of
        // QTranslator then takes it out of the application, so later tests still see English.
        const auto translator = std::make_unique<OneWordTranslator>();
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
        QCOMPARE(Menu::nameFromCategory(Menu::kCategoryCamera), "Kamera");
        const QMenu* menu = Menu::createFieldMenu(&parent);
        QVERIFY(submenu(*menu, "Kamera"));
        // Sorted by the translated name, which now comes after "Date" and "Edited" and before "Keywords".
        const QStringList top = entries(*menu);
        // Traced by letters: "IPTC", then "Kamera", then "Keywords", because "Ka" sorts before
        // "Ke". Sorting by the source text "Camera" would have put the group near the top.
        QVERIFY(top.indexOf("[Kamera]") > top.indexOf("[IPTC]"));
        QVERIFY(top.indexOf("[Kamera]") < top.indexOf("Keywords"));
        QCoreApplication::removeTranslator(translator.get());
        // The source text returns as soon as the translator is removed, so the name cannot have
        // been cached while it was installed.
        QCOMPARE(Menu::nameFromCategory(Menu::kCategoryCamera), "Camera");
    }
};

} // namespace

// The class has Q_OBJECT and is defined in a source file, so the moc output has to be included
// below, after the definition.
VX_TEST_SUITE(SearchCriteriaMenuTest)
#include "SearchCriteriaMenuTest.moc"
