/*
 * Checks how a colon-separated preset path is split into model, category and preset name, both by
 * the static parse and by the accessors of a path object. One data table drives both routes,
 * because they answer differently for favourites and for a path without a separator. A second test
 * covers paths with too many separators, the empty path, comparison, copying and assignment.
 */
#include <support/Suite.h>

#include <vxwidgets/presets/manager/VeskPresetPath.h>

namespace {

// Uses the same false flag as the direct parse calls, so both routes start from equal input.
VeskPresetPath pathOf(const QString& inText)
{
    return VeskPresetPath(VXQtPath(inText, false));
}

class VeskPresetPathTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void readsItsParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("parsed");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("presetName");
        QTest::addColumn<int>("modelType");
        // The values the test puts in the out-parameters before parsing; a row that expects them
        // back shows that a failed parse writes nothing.
        const QStringList untouched{"m", "c", "p"};
        QTest::newRow("user preset") << "User:Portraits:Soft Light" << 0
                                     << QStringList{"User", "Portraits", "Soft Light"}
                                     << QStringList{"User", "Portraits", "Soft Light"} << "Soft Light"
                                     << int(VeskPresetPath::ModelTypeUser);
        // The favourites have no category level, which only the parse and presetName() know.
        QTest::newRow("favourite") << "Favorites:Soft Light" << 0 << QStringList{"Favorites", "", "Soft Light"}
                                   << QStringList{"Favorites", "Soft Light", ""} << "Soft Light"
                                   << int(VeskPresetPath::ModelTypeFavorite);
        QTest::newRow("category") << "Factory:Looks" << 0 << QStringList{"Factory", "Looks", ""}
                                  << QStringList{"Factory", "Looks", ""} << "" << int(VeskPresetPath::ModelTypeFactory);
        QTest::newRow("empty category") << "User::Name" << 0 << QStringList{"User", "", "Name"}
                                        << QStringList{"User", "", "Name"} << "Name"
                                        << int(VeskPresetPath::ModelTypeUser);
        // Lower-case "user" still parses with status 0, yet presetName() is empty although the
        // third part is "Y".
        QTest::newRow("names are case-sensitive")
            << "user:X:Y" << 0 << QStringList{"user", "X", "Y"} << QStringList{"user", "X", "Y"} << "" << 0;
        // Without a separator the parse returns 1034, while pathParts() still reports the text as
        // the model.
        QTest::newRow("model alone") << "User" << 1034 << untouched << QStringList{"User", "", ""} << "" << 1;
        QTest::newRow("empty") << "" << 1034 << untouched << QStringList{"", "", ""} << "" << 0;
    }

    void readsItsParts()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QStringList, parsed);
        QFETCH(QStringList, parts);
        QFETCH(QString, presetName);
        QFETCH(int, modelType);

        QString model = "m", category = "c", preset = "p";
        QCOMPARE(VeskPresetPath::parsePresetPath(VXQtPath(path, false), model, category, preset), status);
        QCOMPARE((QStringList{model, category, preset}), parsed);

        const VeskPresetPath presetPath = pathOf(path);
        QCOMPARE(presetPath.toString(), path);
        // The three strings still hold the parse results here, so pathParts() has to overwrite
        // them all, with empty strings where a part is absent.
        presetPath.pathParts(model, category, preset);
        QCOMPARE((QStringList{model, category, preset}), parts);
        QCOMPARE(presetPath.modelName(), parts[0]);
        QCOMPARE(presetPath.categoryName(), parts[1]);
        QCOMPARE(presetPath.presetName(), presetName);
        for (const auto type :
             {VeskPresetPath::ModelTypeUser, VeskPresetPath::ModelTypeFactory, VeskPresetPath::ModelTypeFavorite})
            QCOMPARE(presetPath.isModelType(type), type == modelType);
    }

    void refusesThreeSeparatorsButTakesTheEmptyPath()
    {
        VeskPresetPath path = pathOf("User:Portraits");
        // A refused path leaves the old one in place, while an object constructed from the same
        // text ends up empty.
        path.setPath(VXQtPath("A:B:C:D", false));
        QCOMPARE(path.path(), "User:Portraits");
        QCOMPARE(pathOf("A:B:C:D").path(), "");
        QString model = "m", category = "c", preset = "p";
        QCOMPARE(VeskPresetPath::parsePresetPath(VXQtPath("A:B:C:D", false), model, category, preset), 1034);
        QCOMPARE(model, "m");

        const VeskPresetPath copy(path);
        QVERIFY(copy == path && !(copy != path) && copy.qtPath() == path.qtPath());
        QVERIFY(pathOf("Factory:A") < pathOf("User:A"));
        path.setPath({});
        QVERIFY(path.isEmpty());
        // Splitting the empty path gives one empty string, not an empty list.
        QCOMPARE(path.split(), QList<QString>{""});
        QVERIFY(copy != path);
        // Also shows that the copy kept its own text while path was cleared.
        path = copy;
        QCOMPARE(path.split(), (QList<QString>{"User", "Portraits"}));
    }
};

} // namespace

VX_TEST_SUITE(VeskPresetPathTest)
#include "VeskPresetPathTest.moc"
