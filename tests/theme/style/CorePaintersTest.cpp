/*
 * Builds style options by hand, has the application's style paint them onto transparent images or
 * measure them, and checks chosen pixels, pixel counts, rectangles and sizes. No widget is shown;
 * the style takes what it needs from the option and, in one test, from the class of the widget
 * passed along. Expected colours come from the shared theme instance, so the checks follow the
 * palette instead of fixed values. Slots ending in _data fill a table, and Qt Test runs the slot
 * of the same name once per row. Within a slot the option is often changed step by step, so later
 * checks inherit the earlier settings.
 */
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/theme/VeskStyleTheme.h>
#include <vxwidgets/theme/style/VeskStyleOption.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>

using namespace VeskPaneKinds;

namespace {

/// What the style draws for an element on a transparent sheet of the option's size.
template <typename Element, typename Option>
QImage render(Element inElement, const Option& inOption, const QWidget* inWidget = nullptr)
{
    // The sheet has the size of the option's rectangle but not its position, so the rectangle must
    // start at (0, 0) or part of the drawing falls outside.
    QImage image(inOption.rect.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory. Clearing it makes zero alpha mean that nothing was
    // painted there.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The type of the element selects the style call at compile time. Discarded branches are not
    // instantiated, so an option for a primitive need not convert to QStyleOptionComplex.
    if constexpr (std::is_same_v<Element, QStyle::PrimitiveElement>)
        QApplication::style()->drawPrimitive(inElement, &inOption, &painter, inWidget);
    else if constexpr (std::is_same_v<Element, QStyle::ControlElement>)
        QApplication::style()->drawControl(inElement, &inOption, &painter, inWidget);
    else
        QApplication::style()->drawComplexControl(inElement, &inOption, &painter, inWidget);
    return image;
}

// Any alpha above zero counts, even a faint antialiased edge. The coordinates must lie inside the
// image.
bool isInked(const QImage& inImage, int inX, int inY)
{
    return qAlpha(inImage.pixel(inX, inY)) > 0;
}

// Assigns the state instead of adding to it, so neither State_On nor State_Off is set until a test
// adds one.
template <typename Option>
Option enabledOption(int inWidth, int inHeight)
{
    Option option;
    option.rect = {0, 0, inWidth, inHeight};
    option.state = QStyle::State_Enabled;
    return option;
}

// The icon is pure green so that its pixels can be counted by exact colour. Centred in the 40 by
// 40 button it covers 12 to 27 on both axes, so (5, 20) probes the panel beside it and (20, 20)
// the icon itself.
VeskStyleOptionToolButton iconButton()
{
    QPixmap square(16, 16);
    square.fill(Qt::green);
    auto option = enabledOption<VeskStyleOptionToolButton>(40, 40);
    option.subControls = QStyle::SC_ToolButton;
    option.arrowType = Qt::NoArrow;
    option.icon = square;
    option.iconSize = square.size();
    return option;
}

// The contents size is a default QSize, which is invalid, and there is no widget, so the result
// has to come from the option.
QSize toolButtonSize(const VeskStyleOptionToolButton& inOption)
{
    return QApplication::style()->sizeFromContents(QStyle::CT_ToolButton, &inOption, {}, nullptr);
}

const VeskStyleTheme& theme()
{
    return VeskStyleTheme::instance();
}

/// The check box, frame and tool button painters.
class CorePaintersTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // Without text the contents start right after the 16 pixel indicator, with no gap. With text a
    // gap of 6 is added: the contents are 100 - 16 - 6 = 78 wide and the size hint is 16 + 6 + 50
    // = 72. Right to left puts the indicator at 100 - 16 = 84, centred vertically at (20 - 16) / 2
    // = 2.
    void checkBoxLayoutFollowsLabelAndDirection()
    {
        const QStyle& style = *QApplication::style();
        auto option = enabledOption<QStyleOptionButton>(100, 20);
        QCOMPARE(style.subElementRect(QStyle::SE_CheckBoxContents, &option).left(), 16);
        QCOMPARE(style.sizeFromContents(QStyle::CT_CheckBox, &option, {0, 0}, nullptr), QSize(16, 16));

        option.text = QStringLiteral("Invert");
        option.direction = Qt::RightToLeft;
        QCOMPARE(style.subElementRect(QStyle::SE_CheckBoxIndicator, &option), QRect(84, 2, 16, 16));
        QCOMPARE(style.subElementRect(QStyle::SE_CheckBoxContents, &option), QRect(0, 0, 78, 20));
        QCOMPARE(style.sizeFromContents(QStyle::CT_CheckBox, &option, {50, 20}, nullptr), QSize(72, 20));
    }

    void switchThumbShowsTheState_data()
    {
        QTest::addColumn<QStyle::StateFlag>("state");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("thumbCentre");

        // On the 34 by 16 switch the thumb's centre is 8 from either end, hence 8 and 34 - 8 = 26,
        // with 17 as the middle. Mirroring turns 26 into 34 - 26 = 8.
        QTest::newRow("off") << QStyle::State_Off << Qt::LeftToRight << 8;
        QTest::newRow("on") << QStyle::State_On << Qt::LeftToRight << 26;
        QTest::newRow("partial") << QStyle::State_NoChange << Qt::LeftToRight << 17;
        QTest::newRow("on, mirrored") << QStyle::State_On << Qt::RightToLeft << 8;
    }

    void switchThumbShowsTheState()
    {
        QFETCH(QStyle::StateFlag, state);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, thumbCentre);
        auto option = enabledOption<VeskStyleOptionCheckbox>(34, 16);
        option.presentationMode = VeskCheckBoxKinds::SwitchMode;
        option.extraInitialized = true;
        option.state |= state;
        option.direction = direction;

        const QImage image = render(QStyle::PE_IndicatorCheckBox, option);
        // All three positions are probed for each row, so a thumb in the wrong place fails as well
        // as a missing one.
        for (const int x : {8, 17, 26})
            QCOMPARE(image.pixelColor(x, 3) == theme().switchThumbColor(&option), x == thumbCentre);
    }

    // The same option gives different results depending on the widget. The partial state set for
    // the check box stays on for the radio button and the menu, and those two also get switch
    // mode.
    void widgetDecidesTheIndicatorsForm()
    {
        auto option = enabledOption<VeskStyleOptionCheckbox>(16, 16);
        QVERIFY(!isInked(render(QStyle::PE_IndicatorCheckBox, option), 3, 3));
        option.state |= QStyle::State_NoChange;
        const QImage partial = render(QStyle::PE_IndicatorCheckBox, option);
        QCOMPARE(partial.pixelColor(3, 3), theme().checkboxColor(&option));
        QCOMPARE(partial.pixelColor(8, 8), theme().checkMarkColor(option.state));

        option.presentationMode = VeskCheckBoxKinds::SwitchMode;
        option.extraInitialized = true;
        const QRadioButton radio;
        const QImage halfDot = render(QStyle::PE_IndicatorCheckBox, option, &radio);
        // The partial radio mark covers the centre but not the point two pixels above it, so it is
        // a flat bar and not a full dot.
        QVERIFY(isInked(halfDot, 8, 8) && !isInked(halfDot, 8, 6));

        const QMenu menu;
        // For a menu the style is expected to paint nothing, which leaves all 256 pixels
        // transparent.
        QCOMPARE(Test::countPixels(render(QStyle::PE_IndicatorCheckBox, option, &menu), Qt::transparent), 16 * 16);
    }

    // One rounded corner is not enough: the panel's top left pixel stays painted until the whole
    // left side is rounded. The right side then stays square. A horizontal line of width 1 fills
    // one of the 20 rows and leaves 40 * 19 pixels clear.
    void panelRoundsWholeSidesOnly()
    {
        auto option = enabledOption<VeskStyleOptionFrame>(40, 20);
        option.frameShape = QFrame::StyledPanel;
        option.state |= QStyle::State_Raised;
        option.cornerShapes = VeskFrameKinds::CornerShapeRoundTopLeft;
        QVERIFY(isInked(render(QStyle::CE_ShapedFrame, option), 0, 0));

        option.cornerShapes = VeskFrameKinds::CornerShapeRoundLeft;
        const QImage image = render(QStyle::CE_ShapedFrame, option);
        QVERIFY(!isInked(image, 0, 0) && !isInked(image, 0, 19) && isInked(image, 39, 0));

        option.frameShape = QFrame::HLine;
        option.lineWidth = 1;
        QCOMPARE(Test::countPixels(render(QStyle::CE_ShapedFrame, option), Qt::transparent), 40 * 19);
    }

    void paneShowsFaceOrDivider_data()
    {
        QTest::addColumn<PaneStyle>("style");
        QTest::addColumn<PanePart>("part");
        // The flags travel through the table as an int and are turned back with fromInt in the
        // test.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("look");
        const auto row = [](const char* inName, PaneStyle inStyle, PanePart inPart, PaneStates inState,
                            const char* inLook) {
            QTest::newRow(inName) << inStyle << inPart << int(inState) << QString::fromLatin1(inLook);
        };

        row("open", PaneStyleStandard, PanePartContainer, PaneStateExpanded, "face");
        row("closed", PaneStyleStandard, PanePartContainer, {}, "divider");
        // A closed standard pane drops its divider when the next one is open, whereas the sub-pane
        // row with the same state keeps it.
        row("closed before an open pane", PaneStyleStandard, PanePartHeader, PaneStateExpandedAfter, "nothing");
        row("closed and last", PaneStyleStandard, PanePartContainer, PaneStateLastPane, "nothing");
        // For a standard pane selection fills the header but not the body; in the list style a
        // selected body is filled too.
        row("closed, selected header", PaneStyleStandard, PanePartHeader, PaneStateSelected, "face");
        row("closed, selected body", PaneStyleStandard, PanePartBody, PaneStateSelected, "nothing");
        row("no part", PaneStyleStandard, PanePartNone, PaneStateExpanded, "nothing");
        row("open list pane", PaneStyleList, PanePartContainer, PaneStateExpanded, "divider");
        row("selected list body", PaneStyleList, PanePartBody, PaneStateSelected, "face");
        row("sub-pane before an open one", PaneStyleSubPane, PanePartHeader, PaneStateExpandedAfter, "divider");
        row("selected sub-pane", PaneStyleSubPane, PanePartContainer, PaneStateSelected, "face");
    }

    void paneShowsFaceOrDivider()
    {
        QFETCH(PaneStyle, style);
        QFETCH(PanePart, part);
        QFETCH(int, state);
        QFETCH(QString, look);
        auto option = enabledOption<VeskStyleOptionFramePane>(60, 40);
        option.paneStyle = style;
        option.panePart = part;
        option.paneState = PaneStates::fromInt(state);
        option.paneBorderStyle = PaneBorderStyleStandard;

        const QImage image = render(QStyle::CE_ShapedFrame, option);
        // The centre is painted only for a face. The bottom row is painted for a face and for a
        // divider, so the two probes together tell the three looks apart.
        QCOMPARE(isInked(image, 30, 20), look == u"face");
        QCOMPARE(isInked(image, 30, 39), look != u"nothing");
    }

    // The option is disabled throughout. The first check expects the disabled divider colour, and
    // the second shows that a highlighted pane group takes precedence over it.
    void dividerTakesTheColourOfASelectedParent()
    {
        auto option = enabledOption<VeskStyleOptionFramePane>(60, 40);
        option.state = QStyle::State_None;
        option.paneStyle = PaneStyleSubPane;
        option.extraInitialized = true;
        QCOMPARE(render(QStyle::CE_ShapedFrame, option).pixelColor(30, 39),
                 theme().paneDividerColor(VeskPalette::Disabled));
        option.paneGroup = VeskPalette::Highlighted;
        QCOMPARE(render(QStyle::CE_ShapedFrame, option).pixelColor(30, 39),
                 theme().paneDividerColor(VeskPalette::Highlighted));
    }

    void toolButtonShowsPanelOnlyWhenChecked()
    {
        VeskStyleOptionToolButton option = iconButton();
        QVERIFY(!isInked(render(QStyle::CC_ToolButton, option), 5, 20));
        option.state |= QStyle::State_On;
        const QImage checked = render(QStyle::CC_ToolButton, option);
        QVERIFY(isInked(checked, 5, 20));
        // The full count of green pixels shows that the checked panel neither covers nor tints the
        // icon.
        QCOMPARE(Test::countPixels(checked, Qt::green), 16 * 16);
    }

    void emptyToolButtonShowsAPlaceholder()
    {
        VeskStyleOptionToolButton option = iconButton();
        option.icon = {};
        const QImage outline = render(QStyle::CC_ToolButton, option);
        // Ink on the top edge with an empty centre means an outline; checking the button fills the
        // centre.
        QVERIFY(isInked(outline, 20, 0) && !isInked(outline, 20, 20));
        option.state |= QStyle::State_On;
        QVERIFY(isInked(render(QStyle::CC_ToolButton, option), 20, 20));
    }

    void punchedOutIconIsAHole()
    {
        VeskStyleOptionToolButton option = iconButton();
        option.backgroundStyle = VeskToolButtonKinds::BackgroundStyleAccentButton;
        option.iconPunchout = true;
        const QImage image = render(QStyle::CC_ToolButton, option);
        // The icon's place must have zero alpha, not green or the accent colour: its shape is cut
        // out of the background.
        QVERIFY(isInked(image, 5, 20) && !isInked(image, 20, 20));
    }

    // The room for the enlarged icon is reserved before the mouse arrives, so hovering need not
    // change the layout. A 12 pixel icon grows to 15, hence 3 more pixels each way, and the green
    // count goes from 144 to 225.
    void toolButtonReservesRoomForItsHighlightedIcon()
    {
        VeskStyleOptionToolButton option = iconButton();
        option.iconSize = {12, 12};
        const QSize plain = toolButtonSize(option);
        option.highlightedIconScaling = true;
        QCOMPARE(toolButtonSize(option), plain + QSize(3, 3));
        QCOMPARE(Test::countPixels(render(QStyle::CC_ToolButton, option), Qt::green), 12 * 12);
        option.state |= QStyle::State_MouseOver;
        QCOMPARE(Test::countPixels(render(QStyle::CC_ToolButton, option), Qt::green), 15 * 15);

        // A tall, narrow icon must not give a narrow button; the width is raised to match the
        // height.
        option.iconSize = {4, 40};
        QCOMPARE(toolButtonSize(option).width(), toolButtonSize(option).height());
    }
};

} // namespace

// Q_OBJECT is used in a source file, so moc's output has to be included here, after the class,
// under this file's own name.
VX_TEST_SUITE(CorePaintersTest)
#include "CorePaintersTest.moc"
