/*
 * Checks how colours, fonts and icon tints are found by group and role, and what comes out when an
 * entry is absent, a widget has its own colour or the user has changed the font size. Colour and
 * font palettes are mostly built inside a test, but VeskFont and the theme instance are shared by
 * the process. That is why tearDown() sets the size modifier back to 0, without which the expected
 * point sizes would shift.
 */
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VeskFont.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRawFont>

namespace {

using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;
using enum VeskIconPalette::IconTinting;
using VXDpiUtils::scaleFontPointSize;

class PalettesTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override { VeskFont::setUserSelectedFontPointSizeModifier(0); }

private Q_SLOTS:
    void onlyTargetedFallsBackOnNormal()
    {
        VeskColorPalette colors;
        colors.setColor(Normal, PaneBorder, Qt::gray);
        // Storing a role as large as 5000 must leave the PaneBorder entry intact.
        colors.setColor(Normal, VeskPalette::PaletteRole(5000), Qt::gray);
        QCOMPARE(colors.color(Targeted, PaneBorder), QColor(Qt::gray));
        // Highlighted has no colour here and does not borrow the Normal one: a gap shows as red,
        // and so does a group of -1.
        QCOMPARE(colors.brush(Highlighted, PaneBorder), QBrush(Qt::red));
        QCOMPARE(colors.color(VeskPalette::PaletteGroup(-1), PaneBorder), QColor(Qt::red));
    }

    void aColorThatSomebodyChoseWins()
    {
        VeskColorPalette colors;
        colors.setColor(Normal, ButtonText, Qt::green);
        colors.setColor(Disabled, ButtonText, Qt::gray);
        const QWidget widget;

        QPalette plain = widget.palette();
        QCOMPARE(colors.color(Normal, ButtonText, QPalette::Text, plain), QColor(Qt::green));
        // Highlighted has no entry for this role, yet Active and Inactive are expected to get the
        // Normal green and not the red that marks a gap.
        colors.adjustPalette(Highlighted, ButtonText, QPalette::Text, &widget, plain);
        QCOMPARE(plain.color(QPalette::Active, QPalette::Text), QColor(Qt::green));
        QCOMPARE(plain.color(QPalette::Inactive, QPalette::Text), QColor(Qt::green));
        QCOMPARE(plain.color(QPalette::Disabled, QPalette::Text), QColor(Qt::gray));

        QPalette chosen = widget.palette();
        // setColor() marks the role as explicitly set in this palette, which tells it apart from
        // the plain one above.
        chosen.setColor(QPalette::Text, Qt::magenta);
        QCOMPARE(colors.color(Normal, ButtonText, QPalette::Text, chosen), QColor(Qt::magenta));
        colors.adjustPalette(Normal, ButtonText, QPalette::Text, &widget, chosen);
        QCOMPARE(chosen.color(QPalette::Active, QPalette::Text), QColor(Qt::magenta));
    }

    void fontRowsSetWhatTheyName()
    {
        VeskFontPalette fonts;
        QVERIFY(fonts.loadConfig(QJsonDocument::fromJson(R"({"font_palette": [
            {"role": "ButtonText", "group": "Normal", "size": 20},
            {"role": "ButtonText", "group": "Highlighted", "weight": "Bold"},
            {"role": "ButtonText", "group": "Disabled", "size": 0, "weight": "Heavy"},
            {"role": "Accent", "group": "Normal", "size": 2147483647}]})")
                                     .object()));
        VeskFont::setUserSelectedFontPointSizeModifier(4);
        const auto adjusted = [&](VeskPalette::PaletteGroup inGroup, bool inLargest) {
            // Size 5 and weight Light occur in none of the rows, so finding them afterwards proves
            // that the value was left alone.
            QFont font("Public Sans", 5, QFont::Light);
            const bool changed = fonts.adjustFont(inGroup, ButtonText, nullptr, font, inLargest);
            return QList<int>{changed, font.pointSize(), font.weight()};
        };

        // Targeted uses the Normal row: 20 plus the modifier of 4 is 24 before scaling, and the
        // weight stays Light because that row names none.
        QCOMPARE(adjusted(Targeted, false), (QList<int>{true, scaleFontPointSize(24), QFont::Light}));
        QCOMPARE(adjusted(Highlighted, false), (QList<int>{true, 5, QFont::Bold}));
        // A size of 0 and the weight "Heavy" count as not given, so nothing changes and the result
        // is false.
        QCOMPARE(adjusted(Disabled, false), (QList<int>{false, 5, QFont::Light}));
        // With inLargest the other groups count too: the size comes from the Normal row and Bold
        // from the Highlighted one.
        QCOMPARE(adjusted(Disabled, true), (QList<int>{true, scaleFontPointSize(24), QFont::Bold}));

        // Adding the modifier of 4 to 2147483647 would overflow an int, yet the font must still
        // have a positive height.
        QFont huge;
        fonts.adjustFont(Normal, Accent, nullptr, huge);
        QVERIFY(QFontMetrics(huge).height() > 0);
    }

    void namedSizesFollowTheUserUnlessImmutable()
    {
        // A reference and not a copy, since its address is compared below.
        const QFont& before = VeskFont::mainFont();
        // The modifiers must not pile up: their sum is 7, but VeskFont(10) is expected at 12, only
        // 2 points more.
        for (const int modifier : {2, 1, 6, -2})
            VeskFont::setUserSelectedFontPointSizeModifier(modifier);

        QCOMPARE(VeskFont::mainFont().pointSize(), scaleFontPointSize(13));
        QCOMPARE(&VeskFont::mainFont(), &VeskFont::largeFontImmutable());
        QCOMPARE(&VeskFont::mainFontImmutable(), &before);
        QCOMPARE(VeskFont(10).pointSize(), 12);
    }

    void embeddedFacesLoadAndUnload()
    {
        VeskFont::unloadApplicationFonts();
        QVERIFY(!QFontDatabase::families().contains(VeskFont::getFontFamily()));
        // applyTheme() loads the fonts once per process, so this test has to bring them back
        // itself for the tests that follow.
        QVERIFY(VeskFont::loadApplicationFonts());

        QCOMPARE(QFontDatabase::styles(VeskFont::getFontFamily()).size(), 18);
        QFont heaviest = VeskFont::mainFont();
        heaviest.setWeight(QFont::Black);
        // QFontInfo reports the face that was matched, not the one asked for, so this fails if a
        // lighter face stands in.
        QCOMPARE(QFontInfo(heaviest).styleName(), "Black");
        // 0xF078 lies in Unicode's private use area, which ordinary text fonts rarely fill, so a
        // substitute font would hardly pass.
        QVERIFY(QRawFont::fromFont(VeskFont::glyphFont(11)).supportsCharacter(0xF078));
    }

    void setFontSparesWhatTheThemeManages()
    {
        QWidget root;
        // One level deeper than the other label, so that setFont() has to go beyond the direct
        // children of the root.
        auto* plain = new QLabel(new QWidget(&root));
        auto* managed = new QLabel(&root);
        // A font set explicitly is not replaced by Qt's inheritance from the parent, so the new
        // size arrives only if setFont() reaches this label.
        plain->setFont(VeskFont::smallFont());
        VeskStyleTheme::instance().adjustFontAndTextColor(Normal, PaneHeaderText, managed);

        VeskFont::setFont(VeskFont::extraLargeFont(), &root);
        QCOMPARE(plain->font().pointSize(), VeskFont::extraLargeFontSize());
        QCOMPARE(managed->font().pointSize(), scaleFontPointSize(14));
        QCOMPARE(managed->palette().color(QPalette::WindowText),
                 VeskStyleTheme::instance().colorPalette().color(Normal, PaneHeaderText));
    }

    void tintsByModeAndState()
    {
        QImage source(8, 8, QImage::Format_ARGB32);
        // In the "#AARRGGBB" names compared below, the alpha of 128 is the leading 80, which no
        // tint may change.
        source.fill(QColor(255, 255, 255, 128));
        QIcon icon(QPixmap::fromImage(source));
        // Without this pixmap the style would derive a disabled look from the Normal one, and the
        // untinted "#80ffffff" could not be expected.
        icon.addPixmap(QPixmap::fromImage(source), QIcon::Disabled);
        const auto tint = [&](VeskIconPalette::IconTintings inTintings, QIcon::Mode inMode, QIcon::State inState,
                              const QColor& inForeground = QColor(0, 255, 0, 10)) {
            return VeskIconPalette().tintPixmap(icon, {4, 4}, 2.0, inMode, inState, inTintings, inForeground, Qt::blue);
        };
        const auto pixel = [](const QPixmap& inPixmap) {
            return inPixmap.toImage().pixelColor(1, 1).name(QColor::HexArgb);
        };

        QCOMPARE(pixel(tint(IconTintingNone, QIcon::Normal, QIcon::Off)), "#80ffffff");
        QCOMPARE(pixel(tint(IconTintingNormalForeground, QIcon::Normal, QIcon::Off)), "#8000ff00");
        QCOMPARE(pixel(tint(IconTintingNormalForeground, QIcon::Disabled, QIcon::Off)), "#80ffffff");
        QCOMPARE(pixel(tint(IconTintingOnAlternateOffForeground, QIcon::Active, QIcon::On)), "#800000ff");
        QCOMPARE(pixel(tint(IconTintingOnAlternateOffForeground, QIcon::Active, QIcon::Off)), "#8000ff00");
        // An invalid foreground leaves the picture untinted, although the alternate colour is
        // valid.
        QCOMPARE(pixel(tint(IconTintingForeground | IconTintingAlternate, QIcon::Normal, QIcon::On, {})), "#80ffffff");

        const QPixmap first = tint(IconTintingForeground, QIcon::Normal, QIcon::Off);
        QCOMPARE(first.deviceIndependentSize(), QSizeF(4, 4));
        // The same cache key means that the cached pixmap was reused: opaque green matches the
        // green of alpha 10, so the foreground's alpha makes no difference.
        QCOMPARE(tint(IconTintingForeground, QIcon::Normal, QIcon::Off, Qt::green).cacheKey(), first.cacheKey());
        // Each call here uses a palette object of its own, so the cache has to be shared between
        // them for this to have an effect.
        VeskIconPalette().invalidatePixmapCache();
        QVERIFY(tint(IconTintingForeground, QIcon::Normal, QIcon::Off).cacheKey() != first.cacheKey());
    }
};

} // namespace

VX_TEST_SUITE(PalettesTest)
#include "PalettesTest.moc"
