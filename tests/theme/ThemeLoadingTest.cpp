/*
 * Loads themes from built-in JSON files and from small files written on the fly, then checks the
 * colours, metrics and fonts the theme reports. A load takes up to three files, base, theme and
 * variant, and a later one overrides an earlier. The cases build a VeskStyleTheme of their own,
 * except findsFilesByName, which drives the shared instance through loadGlobalConfig. A function
 * ending in _data supplies rows, and Qt Test runs its namesake once per row.
 */
#include <support/Suite.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPixmapCache>
#include <QTemporaryDir>

namespace {

using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;

const QString kBase = ":/VXWidgets/Themes/base.json";
const QString kDark = ":/VXWidgets/Themes/dark.json";
const QString kLight = ":/VXWidgets/Themes/light.json";
const QString kBlue = ":/VXWidgets/Themes/blue.json";

// Turns the whole colour palette into JSON, so that one QCOMPARE covers it all. Fonts and metrics
// are not part of it, and a case that cares about them has to check them separately.
QJsonObject colorsOf(const VeskStyleTheme& inTheme)
{
    QJsonObject config;
    inTheme.colorPalette().saveConfig(config);
    return config;
}

class ThemeLoadingTest : public Test::Suite
{
    Q_OBJECT

    /// Writes a theme file, in which single quotes stand for double ones.
    QString write(QByteArray inJson)
    {
        // The counter gives each call a new name, so files of one case never overwrite each other.
        // The file closes when it goes out of scope, which puts the contents on disk before a
        // caller can load them.
        QFile file(mFolder.filePath(QString::number(++mFileCount)));
        file.open(QIODevice::WriteOnly);
        file.write(inJson.replace('\'', '"'));
        return file.fileName();
    }

    QTemporaryDir mFolder;
    int mFileCount = 0;

private Q_SLOTS:
    // The shared instance outlives the cases, and findsFilesByName leaves it on whichever pair its
    // last row named.
    void cleanupTestCase() { VeskStyleTheme::loadGlobalConfig("dark", "blue"); }

    void findsFilesByName_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("themeFile");
        QTest::addColumn<QString>("variantFile");
        QTest::newRow("light") << "light"
                               << "blue" << kLight << ":/VXWidgets/Themes/light_blue.json";
        QTest::newRow("dark") << "dark"
                              << "blue" << kDark << kBlue;
        // Naming the base layer as a look gives dark, just as an unknown name does.
        QTest::newRow("base") << "base"
                              << "blue" << kDark << kBlue;
        QTest::newRow("unknown") << "sepia"
                                 << "blue" << kDark << kBlue;
        // The accent is looked up as a file name too, so "light" brings in the light look as the
        // variant on top of dark.
        QTest::newRow("a look for an accent") << "dark"
                                              << "light" << kDark << kLight;
    }

    void findsFilesByName()
    {
        QFETCH(QString, look);
        QFETCH(QString, accent);
        QFETCH(QString, themeFile);
        QFETCH(QString, variantFile);
        // The same history on both sides, since what a load does not mention stays from the one before.
        VeskStyleTheme expected;
        QVERIFY(expected.loadConfig(kBase, kLight, ":/VXWidgets/Themes/light_red.json"));
        QVERIFY(expected.loadConfig(kBase, themeFile, variantFile));
        QVERIFY(VeskStyleTheme::loadGlobalConfig("light", "red"));
        // Cached after the first global load, so that only the second one can have removed it.
        QPixmap stale(1, 1);
        QPixmapCache::insert("stale", stale);

        QVERIFY(VeskStyleTheme::loadGlobalConfig(look, accent));
        QCOMPARE(colorsOf(VeskStyleTheme::instance()), colorsOf(expected));
        QVERIFY(!QPixmapCache::find("stale", &stale));
    }

    void keepsTheAccentWhenThereIsNoVariant()
    {
        VeskStyleTheme theme;
        QVERIFY(theme.loadConfig(kBase, kDark));
        QCOMPARE(theme.accentColor(), QColor(Qt::red));
        QVERIFY(theme.loadConfig(kBase, kDark, kBlue));
        // A missing variant is no failure: the light theme still loads, as the grey 234 shows, and
        // the accent stays the blue of the load before. A missing theme file does fail, see
        // anUnusableFileChangesNothing.
        QVERIFY(theme.loadConfig(kBase, kLight, mFolder.filePath("absent")));
        QCOMPARE(theme.accentColor(), QColor(4, 122, 255));
        QCOMPARE(theme.colorPalette().color(Highlighted, ButtonBackground), QColor(234, 234, 234));
    }

    void laterLayersOverrideAllButFonts()
    {
        VeskStyleTheme theme;
        // Aliases resolve after the layers are merged: the base gives Accent the alias A, which it
        // never defines, and the variant's [2] beats the theme's [1], hence (2, 2, 2). WindowText
        // leaves the alias for the theme's own [3].
        QVERIFY(theme.loadConfig(
            write("{'color_palette': [{'role': 'Accent', 'group': 'Normal', 'color': 'A'},"
                  "                   {'role': 'WindowText', 'group': 'Normal', 'color': 'A'}],"
                  " 'style_metrics': {'button': {'spacing': 7.9, 'selection_inset': 3}, 'pane': {'line_width': 9}}}"),
            write("{'color_aliases': {'A': [1]}, 'font_palette': [{'role': 'Accent', 'group': 'Normal', 'size': 30}],"
                  " 'color_palette': [{'role': 'WindowText', 'group': 'Normal', 'color': [3]}]}"),
            write("{'color_aliases': {'A': [2]}, 'style_metrics': {'button': {'selection_inset': 5}, 'pane': 4}}")));

        QCOMPARE(theme.accentColor(), QColor(2, 2, 2));
        QCOMPARE(theme.windowTextColor(), QColor(3, 3, 3));
        // The accessor drops the fraction of 7.9.
        QCOMPARE(theme.buttonSpacing(), 7);
        QCOMPARE(theme.segmentedButtonSelectionInset(), 5);
        // The variant's plain 4 displaces the whole pane object, and the base's line_width of 9
        // goes with it, so the width is still that of a new theme.
        QCOMPARE(theme.paneLineWidth(), 1);
        QFont font;
        // False means that the palette has no entry for the pair, so the font row in the theme
        // layer was not taken.
        QVERIFY(!theme.fontPalette().adjustFont(Normal, Accent, nullptr, font));
    }

    void anUnusableFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("{'color_aliases': {'TextColor': [1, 2");
        QTest::newRow("array") << QByteArray("[]");
        // The length is given because the bytes contain a null, at which the constructor would
        // otherwise stop.
        QTest::newRow("binary") << QByteArray("\xff\xfe\0{", 4);
        // Well-formed, but nested far deeper than Qt's JSON parser accepts.
        QTest::newRow("deep") << "{'a':" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + '}';
    }

    void anUnusableFileChangesNothing()
    {
        QFETCH(QByteArray, contents);
        const QString bad = write(contents);
        VeskStyleTheme theme;
        QVERIFY(theme.loadConfig(kBase, kDark, kBlue));
        const QJsonObject before = colorsOf(theme);

        // The bad file takes each of the three places in turn. The good files beside it differ
        // from the dark and blue already loaded, so a load that applied them before failing would
        // show up in the colours.
        QVERIFY(!theme.loadConfig(bad, kLight, kBlue));
        QVERIFY(!theme.loadConfig(kBase, bad, ":/VXWidgets/Themes/red.json"));
        QVERIFY(!theme.loadConfig(kBase, kLight, bad));
        QVERIFY(!theme.loadConfig(kBase, mFolder.filePath("absent")));
        QCOMPARE(colorsOf(theme), before);
    }

    void aMisshapenPaletteChangesNothing()
    {
        // Good rows come before the bad one, and the colours before the fonts.
        const QByteArray goodColors = "'color_palette': [{'role': 'Accent', 'group': 'Normal', 'color': [9]}";
        const QByteArray goodFonts = "'font_palette': [{'role': 'Accent', 'group': 'Normal', 'size': 30}";
        // The rows break at different depths: a palette that is no array, a bad row after a good
        // one, a font palette of the wrong type, and a bad font row after good colours and a good
        // font. Anything stored before the whole file has been checked would be caught below, be
        // it the accent [9], the font or the line width 9.
        for (const QByteArray& palettes :
             {QByteArray("'color_palette': 3"), goodColors + ", 7]", goodColors + "], 'font_palette': {}",
              goodColors + "], " + goodFonts + ", null]"}) {
            VeskStyleTheme theme;
            QVERIFY(theme.loadConfig(kBase, kDark, kBlue));
            const QJsonObject before = colorsOf(theme);
            QVERIFY2(!theme.loadConfig(write('{' + palettes + ", 'style_metrics': {'pane': {'line_width': 9}}}"), {}),
                     palettes);
            QCOMPARE(colorsOf(theme), before);
            QFont font;
            QVERIFY(!theme.fontPalette().adjustFont(Normal, Accent, nullptr, font));
            QCOMPARE(theme.paneLineWidth(), 1);
        }
    }

    void skipsMetricsThatDoNotQualify()
    {
        VeskStyleTheme theme;
        // An entry that does not qualify leaves the value from the files before it. A padding with
        // three sides is refused whole, while one with four is judged side by side: [9, 'wide',
        // 2.5, 7] over 4 gives 9, 4, 4, 7. The arrow likewise takes the 20 and keeps its height of
        // 5.46. The valid duration at the end shows that bad neighbours do not stop the reading.
        QVERIFY(theme.loadConfig(
            kBase, kDark,
            write("{'style_metrics': {'combo_box': {'padding': [1, 2, 3], 'spacing': 1e300},"
                  "  'spin_box': {'padding': [9, 'wide', 2.5, 7]}, 'arrow': {'highlighted_size': [20, null]},"
                  "  'slider': {'thickness': 2147483647, 'groove_thickness': 6.5, 'handle_thickness': '20'},"
                  "  'progress_bar': {'size': -1e99, 'animation_duration_ms': 5000}}}")));

        QCOMPARE(theme.comboBoxPadding(), QMargins(4, 6, 4, 6));
        QCOMPARE(theme.comboBoxSpacing(), 1.0);
        QCOMPARE(theme.spinBoxPadding(), QMargins(9, 4, 4, 7));
        QCOMPARE(theme.arrowSize(true), QSizeF(20, 5.46));
        QCOMPARE(theme.sliderThickness(), 22);
        QCOMPARE(theme.grooveThickness(), 4);
        QCOMPARE(theme.handleThickness(false), 12);
        QCOMPARE(theme.progressBarSize(), 8);
        QCOMPARE(theme.progressBarAnimationDuration().count(), 5000);
    }

    void clampsTheWashes()
    {
        VeskStyleTheme theme;
        QVERIFY(theme.loadConfig(
            kBase, kDark,
            write("{'color_adjustments': {'slider_gradient': {'disabled_wash': 1.7, 'inactive_wash': -0.2}}}")));
        // disableColor changes the stops in place. The inactive wash of -0.2 counts as 0 and
        // leaves them yellow, so the second call starts from yellow as well; there 1.7 counts as 1
        // and the stop becomes the groove colour entirely.
        QGradientStops stops{{0.0, Qt::yellow}};
        theme.disableColor(QPalette::Inactive, stops);
        QCOMPARE(stops[0].second, QColor(Qt::yellow));
        theme.disableColor(QPalette::Disabled, stops);
        // Compared as 8-bit values, since QColor's own comparison also looks at the colour spec
        // and at 16-bit channels.
        QCOMPARE(stops[0].second.rgba(), theme.colorPalette().color(Disabled, SliderGrove).rgba());
    }

    void readsColors_data()
    {
        // The colour of the first row in the file that readsColors writes. A value that is refused
        // leaves it standing.
        const QColor earlier(9, 9, 9);
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("grey") << QByteArray("[128]") << QColor(128, 128, 128);
        QTest::newRow("alias") << QByteArray("'Shade'") << QColor(1, 2, 3, 4);
        QTest::newRow("channel of the wrong kind") << QByteArray("[5, 'x', 7]") << QColor(5, 0, 7);
        QTest::newRow("two channels") << QByteArray("[1, 2]") << earlier;
        QTest::newRow("out of range") << QByteArray("[256, -1, 0]") << earlier;
        QTest::newRow("unknown alias") << QByteArray("'Absent'") << earlier;
        QTest::newRow("alias of an alias") << QByteArray("'Chain'") << earlier;
    }

    void readsColors()
    {
        QFETCH(QByteArray, value);
        VeskStyleTheme theme;
        // The second row has a misspelt role and a number for its group, and is skipped without
        // failing the load; were it taken, the refused values would leave (1, 1, 1) instead of (9,
        // 9, 9). The third row says PaneLine, yet its colour arrives in PaneBorder.
        QVERIFY(theme.loadConfig(write("{'color_aliases': {'Shade': [1, 2, 3, 4], 'Chain': 'Shade'}, 'color_palette': ["
                                       " {'role': 'PaneBorder', 'group': 'Normal', 'color': [9]},"
                                       " {'role': 'paneborder', 'group': 7, 'color': [1]},"
                                       " {'role': 'PaneLine', 'group': 'Normal', 'color': "
                                       + value + "}]}"),
                                 {}));
        QTEST(theme.colorPalette().color(Normal, PaneBorder), "expected");
    }

    void savedColorsReloadWithTheirAlpha()
    {
        VeskStyleTheme theme;
        QVERIFY(theme.loadConfig(kBase, kDark, kBlue));
        VeskStyleTheme reloaded;
        // The saved colours are the only file the second theme reads, so they have to stand on
        // their own. An alpha lost on the way would turn the shadow's 180 into 255.
        QVERIFY(reloaded.loadConfig(write(QJsonDocument(colorsOf(theme)).toJson()), {}));
        QCOMPARE(reloaded.dropShadowColor(), QColor(25, 25, 25, 180));
        QCOMPARE(colorsOf(reloaded), colorsOf(theme));
    }
};

} // namespace

VX_TEST_SUITE(ThemeLoadingTest)
#include "ThemeLoadingTest.moc"
