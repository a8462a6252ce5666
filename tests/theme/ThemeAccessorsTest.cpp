/*
 * Checks which palette pair, and which sizes, the theme picks for a given style option. The
 * fixture loads a theme whose colours encode their own group and role, so comparing a returned
 * colour with mark() shows which pair was chosen. Each test then builds an option with optionIn,
 * queries the shared mTheme, changes a field or two and queries again. The steps inside most tests
 * therefore build on each other, and reordering them changes what is being checked.
 */
#include <support/Suite.h>

#include <vxcore/platform/VXDpiUtils.h>
#include <vxwidgets/theme/VXTheme.h>
#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTabBar>
#include <QTemporaryFile>

namespace {

using namespace VeskButtonKinds;
using namespace VeskPaneKinds;
using namespace VeskToolButtonKinds;
using enum VeskPalette::PaletteGroup;
using enum VeskPalette::PaletteRole;

constexpr QStyle::State kIdle = QStyle::State_Enabled;
constexpr QStyle::State kOn = kIdle | QStyle::State_On;
constexpr QStyle::State kHovered = kIdle | QStyle::State_MouseOver;

/// The test theme's colour for a pair. No two are alike, so that a wrong choice cannot pass.
QColor mark(int inGroup, int inRole)
{
    // Red carries the group and green the role, so a failed comparison names the pair that was
    // returned: mark(1, 7) is rgb(1, 7, 100). QColor accepts channels from 0 to 255, so role
    // numbers must stay within that range.
    return {inGroup, inRole, 100};
}

template <typename Option>
Option optionIn(QStyle::State inState)
{
    Option option;
    option.state = inState;
    option.rect = {0, 0, 100, 24};
    return option;
}

class ThemeAccessorsTest : public Test::Suite
{
    Q_OBJECT

    template <typename Option>
    QColor textColor(Option inOption, QPalette::ColorRole inRole = QPalette::ButtonText) const
    {
        // The theme writes its choice into the option's palette. The option is taken by value, so
        // the caller's copy keeps its palette and can be changed and tried again.
        mTheme.adjustFontAndColor(&inOption, nullptr, false);
        return inOption.palette.color(QPalette::Active, inRole);
    }

    VeskStyleTheme mTheme;

private Q_SLOTS:
    // Qt Test runs this before the test functions, and a failed check here skips them all.
    void initTestCase()
    {
        VeskColorPalette marks;
        for (int role = 0; role < VeskPalette::kRoleCount; ++role) {
            for (const auto group : {Normal, Disabled, Highlighted, Targeted})
                marks.setColor(group, VeskPalette::PaletteRole(role), mark(group, role));
        }
        QJsonObject config;
        marks.saveConfig(config);
        QTemporaryFile file;
        // The file must be open before its name is known, and flushed before the theme reads it by
        // that name; otherwise the bytes could still sit in the buffer.
        QVERIFY(file.open() && file.write(QJsonDocument(config).toJson()) > 0 && file.flush());
        // The marks are loaded last, so they win over the colours of the base and dark files.
        QVERIFY(mTheme.loadConfig(":/VXWidgets/Themes/base.json", ":/VXWidgets/Themes/dark.json", file.fileName()));
    }

    void aLoneToggleIsHollowUntilOn()
    {
        auto button = optionIn<VeskStyleOptionButton>(kIdle);
        button.checkable = true;
        // A default QBrush reports opaque black, so this asks for a brush with a transparent
        // colour, not merely for no brush.
        QCOMPARE(mTheme.buttonBackgroundBrush(&button).color().alpha(), 0);
        QCOMPARE(mTheme.buttonBackgroundPen(&button), QPen(mark(Normal, ButtonBackground), 2));

        button.backgroundButtonRole = RedAccentButtonBackground;
        QCOMPARE(mTheme.buttonBackgroundPen(&button).color(), mark(Normal, RedAccentButtonBackground));
        button.state = kOn;
        QCOMPARE(mTheme.buttonBackgroundBrush(&button).color(), mark(Highlighted, RedAccentButtonBackground));
        QCOMPARE(mTheme.buttonBackgroundPen(&button), QPen(mark(Highlighted, ButtonBorder), 1));

        // With a cap style the same unchecked toggle is filled and has no outline: the hollow look
        // is for a toggle that stands alone.
        button.state = kIdle;
        button.buttonStyle = LeftCapButtonStyle;
        QCOMPARE(mTheme.buttonBackgroundBrush(&button).color(), mark(Normal, RedAccentButtonBackground));
        QCOMPARE(mTheme.buttonBackgroundPen(&button).style(), Qt::NoPen);
    }

    void capsChooseTheRoundedCorners()
    {
        // A single number stands for all four corners. The second and fourth radii are the
        // right-hand corners, and tabs round only the first two. Text-only buttons stay square
        // even with both caps set.
        const std::pair<VeskButtonKinds::ButtonStyle, VeskCornerRadii> cases[] = {
            {LeftAndRightCapButtonAccentStyle, 12}, {RightCapButtonStyle, {0, 12, 0, 12}},
            {LeftCapTabButtonStyle, {5, 0, 0, 0}},  {LeftAndRightCapTransparentTabButtonStyle, {5, 5, 0, 0}},
            {NoCapSegmentedButtonStyle, 0},         {TextOnlyStyle | LeftAndRightCap, 0},
        };
        auto button = optionIn<VeskStyleOptionButton>(kIdle);
        for (const auto& [style, radii] : cases) {
            button.buttonStyle = style;
            // The rows have no names, so the style's flags in hexadecimal tell which one failed.
            QVERIFY2(mTheme.buttonRadii(&button) == radii, QByteArray::number(style.toInt(), 16));
        }
    }

    void toolButtonsBorrowAFace()
    {
        auto button = optionIn<VeskStyleOptionToolButton>(kHovered);
        button.icon = QPixmap(4, 4);
        // Without a background style, even a button under the mouse gets no fill.
        QCOMPARE(mTheme.toolButtonBackgroundBrush(&button).style(), Qt::NoBrush);
        QCOMPARE(mTheme.toolButtonPadding(&button), QMargins(5, 5, 5, 5));

        button.backgroundStyle = BackgroundStyleTobButton;
        QCOMPARE(mTheme.toolButtonBackgroundBrush(&button).color(), mark(Highlighted, TobButtonBackground));
        QCOMPARE(mTheme.toolButtonRadii(&button), 12);
        QCOMPARE(textColor(button), mark(Highlighted, AccentButtonText));

        button.backgroundStyle = BackgroundStyleCardButton;
        // The button is still hovered here, yet a card keeps its normal fill.
        QCOMPARE(mTheme.toolButtonBackgroundBrush(&button).color(), mark(Normal, CardButtonBackground));
        QCOMPARE(mTheme.toolButtonBorderPen(&button), QPen(mark(Normal, CardButtonBorder), 1));
        QCOMPARE(mTheme.toolButtonSpacing(&button), 8.0);
        // An explicit zero must be honoured and not taken for an unset spacing, which gives 8.
        button.contentSpacing = 0;
        QCOMPARE(mTheme.toolButtonSpacing(&button), 0.0);
    }

    void panesShowSelectionByTheirBorder()
    {
        auto pane = optionIn<VeskStyleOptionFramePane>(kIdle);
        pane.paneStyle = PaneStyleSubPane;
        pane.paneState = PaneStateSelected;
        // Selection leaves the fill normal and shows in the divider, or in the border once that is
        // rounded.
        QCOMPARE(mTheme.paneBackgroundColor(&pane), mark(Normal, PaneBackground));
        QCOMPARE(mTheme.paneDividerColor(&pane), mark(Highlighted, PaneDivider));
        QCOMPARE(mTheme.paneLineWidth(&pane), 1);
        QCOMPARE(mTheme.subPaneSelectionBrush(&pane).style(), Qt::NoBrush);

        pane.paneBorderStyle = PaneBorderStyleRounded;
        QCOMPARE(mTheme.paneBorderColor(&pane), mark(Highlighted, PaneBorder));
        QCOMPARE(mTheme.paneLineWidth(&pane), 0);
        QCOMPARE(mTheme.subPaneSelectionBrush(&pane).color(), mark(Highlighted, SubPaneAccentSelection));

        pane.paneState = PaneStateTargeted;
        QCOMPARE(mTheme.paneBackgroundColor(&pane), mark(Targeted, PaneBackground));
        // The pane is still targeted, so this shows that being disabled takes precedence.
        pane.state = QStyle::State_None;
        QCOMPARE(mTheme.paneBackgroundColor(&pane), mark(Disabled, PaneBackground));
    }

    void gradientGroovesFollowTheSliderAndFadeWhenDisabled()
    {
        auto slider = optionIn<VeskStyleOptionSlider>(kIdle);
        slider.gradientStops = {{0.0, QColor(201, 169, 0, 128)}, {1.0, Qt::white}};
        slider.orientation = Qt::Vertical;
        slider.upsideDown = true;
        const QBrush enabled = mTheme.sliderGrooveBrush(&slider, {10, 0, 4, 80});
        const auto* gradient = static_cast<const QLinearGradient*>(enabled.gradient());
        // The line runs along the groove's middle, x = 10 + 4 / 2 = 12. Upside down, the first
        // stop lies at the bottom, y = 80, and the last at the top.
        QCOMPARE(QLineF(gradient->start(), gradient->finalStop()), QLineF(12, 80, 12, 0));
        QCOMPARE(gradient->stops(), slider.gradientStops);

        slider.state = QStyle::State_None;
        const QBrush disabled = mTheme.sliderGrooveBrush(&slider, {10, 0, 4, 80});
        // The numbers fit a mix of 77% of the stop with 23% of a mark: red is 201 * 0.77, about
        // 155, and blue is 23% of the 100 that marks carry. Alpha stays at 128.
        QCOMPARE(disabled.gradient()->stops()[0].second.rgba(), qRgba(155, 146, 23, 128));
    }

    void textTakesTheRoleOfItsState()
    {
        auto module = optionIn<VeskStyleOptionToolButton>(kHovered);
        module.buttonStyle = IconGroupModuleStyle;
        QCOMPARE(textColor(module), mark(Highlighted, ToolButtonText));
        // The mouse-over flag stays set, so only the role changes, not the group.
        module.state |= kOn;
        QCOMPARE(textColor(module), mark(Highlighted, ModuleToolButtonText));

        auto item = optionIn<QStyleOptionMenuItem>(kIdle);
        item.checkType = QStyleOptionMenuItem::NonExclusive;
        item.checked = true;
        QCOMPARE(textColor(item, QPalette::Text), mark(Normal, MenuItemText));
        item.icon = QPixmap(4, 4);
        // A checked item that has an icon takes the highlighted text, though its state is merely
        // enabled.
        QCOMPARE(textColor(item, QPalette::Text), mark(Highlighted, MenuItemText));
    }

    void textIsMeasuredAtItsLargest()
    {
        auto painted = optionIn<VeskStyleOptionButton>(kIdle);
        painted.buttonStyle = LeftCapTransparentTabButtonStyle;
        auto measured = painted;
        mTheme.adjustFontAndColor(&painted, nullptr, false);
        mTheme.adjustFontAndColor(&measured, nullptr, true);
        QCOMPARE(painted.font.pointSize(), VXDpiUtils::scaleFontPointSize(12));
        QCOMPARE(measured.font.pointSize(), VXDpiUtils::scaleFontPointSize(14));
        QCOMPARE(measured.font.weight(), QFont::Black);
        // A style option stores its font and metrics separately, so the metrics must be renewed
        // along with the font or sizes would come from the old one.
        QCOMPARE(measured.fontMetrics.height(), QFontMetrics(measured.font).height());
    }

    void tabsNeedNoWidgetAndLightUpUnderTheMouse()
    {
        const QTabBar bar;
        const auto colorOf = [&](int inHovered, const QWidget* inWidget) {
            auto tab = optionIn<VeskStyleOptionTab>(kIdle);
            tab.palette = bar.palette();
            tab.tabIndex = 1;
            tab.hoveredIndex = inHovered;
            mTheme.adjustFontAndColor(&tab, nullptr, inWidget, false);
            return tab.palette.color(QPalette::Active, QPalette::ButtonText);
        };
        QCOMPARE(colorOf(1, &bar), mark(Highlighted, TabBarText));
        QCOMPARE(colorOf(0, &bar), mark(Normal, TabBarText));
        // The hovered index matches, but without a widget the tab must fall back to the normal
        // colour and not crash.
        QCOMPARE(colorOf(1, nullptr), mark(Normal, TabBarText));
    }

    void writesValuesForStyleSheets()
    {
        QCOMPARE(VXTheme::toString(QColor(10, 20, 30, 128)), "rgba(10,20,30,128)");
        // QMargins takes left, top, right, bottom, while style sheets want top, right, bottom,
        // left, so the left margin 1 moves to the end.
        QCOMPARE(VXTheme::toString(QMargins(1, 2, 3, 4)), "2 3 4 1");
    }
};

} // namespace

VX_TEST_SUITE(ThemeAccessorsTest)
#include "ThemeAccessorsTest.moc"
