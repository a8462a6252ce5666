#include <support/Suite.h>

#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;
using Group = VeskPalette::PaletteGroup;
using Role = VeskPalette::PaletteRole;

QString themeFile(const QString& inName)
{
    return ":/VXWidgets/Themes/" + inName + ".json";
}

QString describe(Group inGroup, Role inRole)
{
    return QString("%1 (%2)").arg(QMetaEnum::fromType<Role>().valueToKey(inRole),
                                  QMetaEnum::fromType<Group>().valueToKey(inGroup));
}

/// The groups in which the library asks for a role.
QList<Group> groupsAskedFor(Role inRole)
{
    const auto within = [inRole](Role inFirst, Role inLast) { return inRole >= inFirst && inRole <= inLast; };
    if (inRole == ViewItemBackground)
        return {Disabled, Highlighted};
    if (inRole == BrowserBackground || inRole == PresetBrowserListBackground)
        return {Normal, Highlighted};
    if (QList{DropShadow, SplashScreenText, SliderHandleBorder}.contains(inRole)
        || within(BrowserText, PresetBrowserBand) || within(HistogramBackground, HistogramWhiteClip))
        return {Normal};
    if (inRole == SliderGrove || within(FrameBackground, FrameOverlayLine)
        || within(ProgressBarGroove, AlternateProgressBarContents))
        return {Normal, Disabled};
    return {Normal, Disabled, Highlighted};
}

double luminance(const QColor& inColor)
{
    const auto linear = [](double inValue) {
        return inValue <= 0.04045 ? inValue / 12.92 : std::pow((inValue + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(inColor.redF()) + 0.7152 * linear(inColor.greenF()) + 0.0722 * linear(inColor.blueF());
}

double contrast(const QColor& inFirst, const QColor& inSecond)
{
    const double ratio = (luminance(inFirst) + 0.05) / (luminance(inSecond) + 0.05);
    return std::max(ratio, 1 / ratio);
}

/// Roles of text, and the roles of all that those may be painted on.
const QList<std::pair<QList<Role>, QList<Role>>> kTextOnBackgrounds{
    {{WindowText, HighlightedText, ButtonText, ToolButtonText, ToolButtonNormalText, ModuleToolButtonText, ViewItemText,
      PaneHeaderText, ListPaneHeaderText, SubPaneHeaderText, GroupBoxText, TabButtonText, TabBarText},
     {WindowBackground, PaneBackground, FrameSunkenBackground, FrameOverlayBackground}},
    {{HighlightedText}, {HighlightedTextBackground, BrowserBackground}},
    {{ButtonText}, {ButtonBackground}},
    {{SegmentedButtonText}, {SegmentedButtonBackground, SegmentedButtonSelection}},
    {{AlternateButtonText}, {AlternateButtonBackground}},
    {{AccentButtonText, TobButtonText},
     {AccentButtonBackground, TobButtonBackground, BlueAccentButtonBackground, GreenAccentButtonBackground,
      OrangeAccentButtonBackground, PurpleAccentButtonBackground, RedAccentButtonBackground,
      YellowAccentButtonBackground}},
    {{ToolButtonText, ToolButtonNormalText}, {CardButtonBackground}},
    {{MenuBarText}, {MenuBarBackground}},
    {{MenuItemText, Checkmark}, {MenuBackground, OverlayMenuBackground}},
    {{SpinBoxText, LineEditText}, {SpinBoxBackground, LineEditBackground, TokenBoxBackground}},
    {{ComboBoxText}, {ComboBoxBackground}},
    {{ViewItemText}, {ViewItemBackground, CategoryViewItemBackground}},
    {{SubPaneHeaderText, WindowText}, {SubPaneAccentSelection}},
    {{BrowserText}, {BrowserBackground, BrowserExpandedStackBackground}},
    {{PresetBrowserText}, {PresetBrowserBackground, PresetBrowserBand, PresetBrowserListBackground}},
};

class ShippedThemesTest : public Test::Suite
{
    Q_OBJECT

    /// A theme of its own, so that nothing that an earlier load left behind can fill a gap.
    static VeskColorPalette loadPair()
    {
        QFETCH_GLOBAL(QString, look);
        QFETCH_GLOBAL(QString, accent);
        VeskStyleTheme theme;
        theme.loadConfig(themeFile("base"), themeFile(look), themeFile(accent));
        return theme.colorPalette();
    }

private Q_SLOTS:
    void initTestCase_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("accent");
        for (const QString accent : {"blue", "green", "orange", "purple", "red"}) {
            QTest::addRow("dark %s", qPrintable(accent)) << "dark" << accent;
            QTest::addRow("light %s", qPrintable(accent)) << "light"
                                                          << "light_" + accent;
        }
    }

    void definesEveryColorThatIsAskedFor()
    {
        const VeskColorPalette colors = loadPair();
        QStringList missing;
        for (int role = DefaultRole + 1; role < VeskPalette::kRoleCount; ++role) {
            for (const Group group : groupsAskedFor(Role(role))) {
                if (!colors.contains(group, Role(role)))
                    missing << describe(group, Role(role));
            }
        }
        QCOMPARE(missing.join(", "), QString());
    }

    void losesNoRowToAMisspeltName()
    {
        QFile base(themeFile("base"));
        QVERIFY(base.open(QIODevice::ReadOnly));
        QJsonObject loaded;
        loadPair().saveConfig(loaded);
        QCOMPARE(loaded["color_palette"].toArray().size(),
                 QJsonDocument::fromJson(base.readAll())["color_palette"].toArray().size());
    }

    void keepsTextLegible()
    {
        const VeskColorPalette colors = loadPair();
        QStringList faint;
        const auto check = [&](Group inTextGroup, Role inText, Group inGroup, Role inBackground) {
            if (!colors.contains(inGroup, inBackground))
                return;
            const Group textGroup = colors.contains(inTextGroup, inText) ? inTextGroup : Normal;
            const double ratio = contrast(colors.color(textGroup, inText), colors.color(inGroup, inBackground));
            if (ratio < 4.5)
                faint << describe(textGroup, inText) + " on " + describe(inGroup, inBackground)
                             + QString(": %1").arg(ratio);
        };

        for (const auto& [texts, backgrounds] : kTextOnBackgrounds) {
            for (const Role text : texts) {
                for (const Role background : backgrounds) {
                    for (const Group group : {Normal, Highlighted, Targeted})
                        check(group, text, group, background);
                }
            }
        }
        check(Highlighted, ToolButtonText, Highlighted, ToolButtonIconBackground);
        check(Normal, Checkmark, Normal, Checkbox);
        // An item under the mouse has no background of its own.
        check(Highlighted, MenuItemText, Normal, MenuBackground);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join('\n')));
    }
};

} // namespace

VX_TEST_SUITE(ShippedThemesTest)
#include "ShippedThemesTest.moc"
