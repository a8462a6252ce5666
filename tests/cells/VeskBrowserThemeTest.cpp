/*
 * Checks how a browser theme turns into JSON and back, how the factory stores it as a preset, and
 * which colours and fonts it gives. The JSON tests feed kStored through load and compare it with
 * what textOf returns, character for character. The preset tests share one service, which has to
 * be opened on a temporary folder before a theme is saved and is opened on an empty path again in
 * tearDown. Failures are told by their codes: 1001 for text that is no theme, 1005 for a missing
 * theme or identifier.
 */
#include <support/ThemedSuite.h>
#include <vxcore/presets/VXNDService.h>
#include <vxwidgets/cells/theme/VeskBrowserThemeFactory.h>
#include <vxwidgets/theme/VeskColorPalette.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using Factory = VeskBrowserThemeFactory;

/// Every value differs from the constructor's, and every number from the others.
constexpr char kStored[] = R"({
    "bottom_label": 23,
    "debug": true,
    "fitting": 5,
    "implementation": 11,
    "left_label": 10,
    "right_label": 3,
    "show_bottom_label": 0,
    "show_edit_badges": false,
    "show_folder_previews": false,
    "show_left_label": 2,
    "show_right_label": 4,
    "show_rotate_arrows": false,
    "size": 1,
    "target_view": "preset.browser",
    "tint_with_color_labels": false
}
)";

// The data object is a temporary that lives until the call returns, so the theme must be done with
// it by then.
VXErrorStatus load(VeskBrowserTheme& ioTheme, const QByteArray& inText)
{
    return ioTheme.deserialize(makeRef<__CFData>(inText).get());
}

// The reference that serialize returns is adopted here and given up once the text has been taken
// from it.
QByteArray textOf(const VeskBrowserTheme& inTheme)
{
    return VXSharedPtrC<CFDataRef>::adopt(inTheme.serialize())->value;
}

class VeskBrowserThemeTest : public Test::ThemedSuite
{
    Q_OBJECT

    const VXRef<VXNDService> mService = VXRef<VXNDService>::adopt(VXNDService::sharedInstanceAddRef());

    // A test's temporary folder is deleted when its function returns, so the shared service must
    // not stay on it.
    void tearDown() override { mService->open({}); }

private Q_SLOTS:
    void survivesJson()
    {
        VeskBrowserTheme theme;
        QCOMPARE(load(theme, kStored), kVXSuccess);
        // Key order, indentation and the final line break count too: kStored has its keys sorted
        // and indented by four spaces, as QJsonDocument writes them.
        QCOMPARE(textOf(theme), kStored);
        QCOMPARE(theme.implementation(), VeskBrowserCellStyle::ResizeFilmstripWithoutSizes);
        QCOMPARE(theme.size(), VeskBrowserTheme::Size::Small);
        // The two sides hold different numbers, 10 and 3 for the labels and 2 and 4 for their
        // visibility, so fields swapped in reading would show up even if writing swapped them
        // back.
        QCOMPARE(theme.leftLabel(), VeskBrowserLabelType::Dimensions);
        QCOMPARE(theme.rightLabel(), VeskBrowserLabelType::Name);
        QCOMPARE(theme.showLeftLabel(), VeskBrowserTheme::VisibleType::AtRest);
        QCOMPARE(theme.showRightLabel(), VeskBrowserTheme::VisibleType::Always);
    }

    void readsWhatIsMissingAsNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("tint");
        QTest::newRow("empty") << QByteArray("{}") << true;
        QTest::newRow("mistyped") << QByteArray(R"({"tint_with_color_labels": "yes", "left_label": "7"})") << false;
    }

    void readsWhatIsMissingAsNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, tint);
        VeskBrowserTheme theme;
        QCOMPARE(load(theme, text), kVXSuccess);
        // A missing tint reads as true, but one of the wrong type, such as the string "yes", reads
        // as false.
        QCOMPARE(theme.tintWithColorLabels(), tint);
        QCOMPARE(theme.implementation(), VeskBrowserCellStyle::Rectangle);
        // The string "7" is not converted to the number 7; it counts as no label, just like a
        // missing one.
        QCOMPARE(theme.leftLabel(), VeskBrowserLabelType::None);
        QVERIFY(!theme.showEditBadges());
        // Missing switches do not all read alike: the edit badges are off and the selection band
        // is on.
        QVERIFY(theme.showSelectionBand());
    }

    void refusesWhatIsNoTheme_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cut short") << QByteArray(R"({"size": 0,)");
        QTest::newRow("array") << QByteArray("[1]");
        QTest::newRow("number") << QByteArray("12");
        QTest::newRow("empty array") << QByteArray("[]");
    }

    void refusesWhatIsNoTheme()
    {
        QFETCH(QByteArray, text);
        VeskBrowserTheme theme;
        // The theme is filled first, so that a refused text which had changed a part of it would
        // show in the last comparison.
        load(theme, kStored);
        QCOMPARE(load(theme, text), 1001);
        QCOMPARE(theme.deserialize(nullptr), 1001);
        QCOMPARE(textOf(theme), kStored);
    }

    void survivesThePresetServiceWithItsName()
    {
        const QTemporaryDir folder;
        mService->open(folder.path());
        VeskBrowserTheme theme;
        load(theme, kStored);
        theme.setName("Contact sheet");
        std::string uuid;
        QCOMPARE(Factory::saveTheme(&theme, uuid), kVXSuccess);
        QCOMPARE(theme.guid(), uuid);

        // The folder is opened anew between saving and loading, so the theme has to outlast the
        // session that saved it.
        mService->open(folder.path());
        VXRef<VeskBrowserTheme> loaded;
        QCOMPARE(Factory::getThemeCopy(uuid, *loaded.out()), kVXSuccess);
        QCOMPARE(textOf(*loaded), kStored);
        // The caller holds the one reference to the copy; a second would keep the theme alive
        // after loaded lets go.
        QCOMPARE(loaded->RefCount(), 1);

        // The loaded copy still knows its identifier and its name, so saving it replaces the
        // preset and does not add a second one. The JSON holds no name; it travels as the name of
        // the preset.
        std::string again;
        QCOMPARE(Factory::saveTheme(loaded.get(), again), kVXSuccess);
        QCOMPARE(again, uuid);
        const auto categories = mService->categoriesIn({});
        QCOMPARE(categories.size(), 1u);
        QCOMPARE(categories.front()->name(), "Thumb View Style");
        const auto presets = mService->presetsIn(categories.front()->uuid());
        QCOMPARE(presets.size(), 1u);
        QCOMPARE(presets.front()->name(), "Contact sheet");
    }

    void filesThemesInTheHostsOwnCategory()
    {
        const QTemporaryDir folder;
        mService->open(folder.path());
        // With a style category already there, the factory files its themes in that one and does
        // not create "Thumb View Style".
        VXNDPresetCategory hosts;
        hosts.setUsage(kVXNDUsageStyle);
        hosts.setName("Export styles");
        hosts.setType("export_style");
        hosts.setPluginID({"export.styles"});
        QCOMPARE(mService->saveCategory(&hosts, {}), kVXSuccess);

        VeskBrowserTheme theme;
        std::string uuid;
        QCOMPARE(Factory::saveTheme(&theme, uuid), kVXSuccess);
        // The second save of the same theme must find the first preset, which leaves one preset
        // and not two.
        QCOMPARE(Factory::saveTheme(&theme, uuid), kVXSuccess);
        const auto categories = mService->categoriesIn({});
        QCOMPARE(categories.size(), 1u);
        QCOMPARE(categories.front()->uuid(), hosts.uuid());
        QCOMPARE(mService->presetsIn(hosts.uuid()).size(), 1u);
    }

    void handsOutNoThemeAfterAFailure()
    {
        VXRef<VeskBrowserTheme> theme;
        std::string uuid;
        // An expected error is announced before the call that logs it.
        Test::expectLoggedError(1005);
        QCOMPARE(Factory::saveTheme(nullptr, uuid), 1005);
        Test::expectLoggedError(1005);
        QCOMPARE(Factory::getThemeCopy({}, *theme.out()), 1005);
        // An unknown identifier is no error: the call succeeds and leaves the pointer null, so a
        // caller has to check the pointer as well as the status.
        QCOMPARE(Factory::getThemeCopy("unknown", *theme.out()), kVXSuccess);
        QVERIFY(!theme);

        // The service stores data without reading it as a theme, so "not JSON" is saved with
        // success and fails only when the factory loads it.
        VXNDPresetWrapper broken;
        broken.setData(makeRef<__CFData>("not JSON").get());
        QCOMPARE(mService->savePreset(&broken, true, {}), kVXSuccess);
        Test::expectLoggedError(1001);
        QCOMPARE(Factory::getThemeCopy(broken.uuid(), *theme.out()), 1001);
        QVERIFY(!theme);
    }

    void takesTheColoursOfItsBrowser()
    {
        const auto& palette = VeskStyleTheme::instance().colorPalette();
        const auto grid = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createDefaultTheme());
        const auto presets = VXRef<VeskBrowserTheme>::adopt(VeskBrowserTheme::createPresetBrowserDefaultTheme());
        QCOMPARE(grid->backgroundColor(), palette.color(VeskPalette::Normal, VeskPalette::BrowserBackground));
        QCOMPARE(presets->backgroundColor(), palette.color(VeskPalette::Normal, VeskPalette::PresetBrowserBackground));
        // The cell style takes part in choosing the colour: as a list, the preset browser hovers
        // in the list's own background role.
        presets->setImplementation(VeskBrowserCellStyle::PresetList);
        QCOMPARE(presets->hoverBackgroundColor(),
                 palette.color(VeskPalette::Highlighted, VeskPalette::PresetBrowserListBackground));
    }

    void hasFontsForTwoSizes()
    {
        QCOMPARE(Factory::getFont(VeskBrowserTheme::Size::Large, false), VeskFont::largeFont());
        QCOMPARE(Factory::getFont(VeskBrowserTheme::Size::Small, true).pointSize(), 10);
        // A size without a font of its own gives a default QFont, even when the second argument is
        // true.
        QCOMPARE(Factory::getFont(VeskBrowserTheme::Size(2), true), QFont());
    }
};

} // namespace

VX_TEST_SUITE(VeskBrowserThemeTest)
#include "VeskBrowserThemeTest.moc"
