/*
 * Checks how tabs are measured, painted and scrolled on the four sides of a page. Real bars are
 * grabbed or rendered, and labelInkOf() sorts the pixels of a tab into icon and text by colour, so
 * that a test can tell where the label went. Other tests paint a single tab from an option, or
 * record the texts drawn and their fonts. Side tabs are mostly judged against a bar on top, with
 * width and height swapped. Positions are taken after the bar has been laid out, by a grab or by
 * showing it.
 */
#include "PainterSuite.h"

#include <support/Input.h>
#include <support/PaintRecorder.h>
#include <support/Pixels.h>

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <memory>

// Makes the enum known to QVariant, so that it can be the type of a test data column and be
// fetched again.
Q_DECLARE_METATYPE(QTabBar::Shape)
Q_DECLARE_METATYPE(QTabBar::ButtonPosition)

namespace {

// Its green exceeds its red by 200, far beyond the limit of 60 by which labelInkOf() tells text
// from icon.
constexpr QColor kSwatch(20, 220, 60);
constexpr QSize kSwatchSize(12, 12);

// On these shapes the bar runs from top to bottom, so the length of a tab is its height.
bool isSideways(QTabBar::Shape inShape)
{
    return inShape == QTabBar::RoundedWest || inShape == QTabBar::RoundedEast || inShape == QTabBar::TriangularWest
           || inShape == QTabBar::TriangularEast;
}

/// An icon that the label draws as it is, so that its pixels can be told from the text's.
QIcon swatch()
{
    QPixmap pixmap(kSwatchSize);
    pixmap.fill(kSwatch);
    return QIcon(pixmap);
}

// Finds the face of a tab, which covers more pixels than its text does. The area must lie within
// the image and hold at least one pixel, because the largest count is read without a check.
// Between equal counts the order of the hash decides.
QColor commonestColor(const QImage& inImage, const QRect& inArea)
{
    QHash<QRgb, int> counts;
    for (int y = inArea.top(); y <= inArea.bottom(); ++y) {
        for (int x = inArea.left(); x <= inArea.right(); ++x)
            ++counts[inImage.pixel(x, y)];
    }
    // The counts are keyed by QRgb, and fromRgba() keeps the alpha that the plain QColor
    // constructor would drop.
    return QColor::fromRgba(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](auto inA, auto inB) {
                                return inA.second < inB.second;
                            })->first);
}

/// Where a tab's icon and text show, within the bar.
struct LabelInk
{
    // Bounds of the pixels in the exact swatch colour. Null when the tab has no icon, so that it
    // intersects nothing.
    QRect icon;
    QRect text;
};

// Works on a picture already taken, with the tab's place given in the coordinates of that picture.
// The caller thus decides what may be visible in it.
LabelInk labelInkOf(const QImage& inImage, const QRect& inTab)
{
    // One known format for all callers, so that pixel colours can be compared with kSwatch
    // exactly, whatever format the picture arrived in.
    const QImage image = inImage.convertToFormat(QImage::Format_ARGB32);
    // Inside the tab's edges, where the line that the tabs stand on does not reach.
    const QRect tab = (inTab - QMargins(1, 1, 1, 1)) & image.rect();
    const QColor face = commonestColor(image, tab);
    LabelInk ink;
    for (int y = tab.top(); y <= tab.bottom(); ++y) {
        for (int x = tab.left(); x <= tab.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // An exact match is icon. A swatch pixel blended half and half with a grey face still
            // has 100 more green than red, so it is neither icon nor text. What is left counts as
            // text once its contrast with the face exceeds 1.6, which leaves out the faintest
            // edges of the letters.
            if (pixel == kSwatch)
                ink.icon |= QRect(x, y, 1, 1);
            else if (pixel.green() - pixel.red() < 60 && Test::contrast(pixel, face) > 1.6)
                ink.text |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A grab includes child widgets, so a button on the tab could pass for text. The test that puts
// buttons on its tabs uses barWithoutChildren() for that reason.
LabelInk labelInkOf(QTabBar& inBar, int inIndex)
{
    // Grabbing lays the tabs out, so it comes before the tab's place is asked for.
    const QImage image = inBar.grab().toImage();
    return labelInkOf(image, inBar.tabRect(inIndex));
}

/// The bar as it paints itself, without the buttons that lie on its tabs.
QImage barWithoutChildren(QTabBar& inBar)
{
    QImage image(inBar.size(), QImage::Format_ARGB32);
    // Rendering draws over what is there, and a new image starts with undefined pixels.
    image.fill(Qt::transparent);
    // Passing DrawWindowBackground alone leaves out DrawChildren, which the default flags contain,
    // and so the buttons stay away.
    inBar.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

/// Opens the measure of a tab, which QTabBar keeps to itself.
class MeasuredTabBar : public QTabBar
{
public:
    using QTabBar::tabSizeHint;
};

// The tabs are appended in order, so on an empty bar the index of a text is also the index of its
// tab. The first one added becomes the current tab, on which several tests rely.
void addTabs(QTabBar& ioBar, const QStringList& inTexts, const QIcon& inIcon = {})
{
    for (const QString& text : inTexts)
        ioBar.addTab(inIcon, text);
}

// Side bars go through the same checks as those on top. Where a length matters, isSideways()
// decides whether it is the width or the height.
class TabBarPainterTest : public PainterSuite
{
    Q_OBJECT

    static void addShapeRows()
    {
        QTest::addColumn<QTabBar::Shape>("shape");
        QTest::newRow("rounded north") << QTabBar::RoundedNorth;
        QTest::newRow("rounded south") << QTabBar::RoundedSouth;
        QTest::newRow("rounded west") << QTabBar::RoundedWest;
        QTest::newRow("rounded east") << QTabBar::RoundedEast;
        QTest::newRow("triangular north") << QTabBar::TriangularNorth;
        QTest::newRow("triangular south") << QTabBar::TriangularSouth;
        QTest::newRow("triangular west") << QTabBar::TriangularWest;
        QTest::newRow("triangular east") << QTabBar::TriangularEast;
    }

private Q_SLOTS:
    void aTabLiesAlongItsBar_data() { addShapeRows(); }

    void aTabLiesAlongItsBar()
    {
        QFETCH(QTabBar::Shape, shape);
        const QStringList texts{"Develop", "Effects", "Export"};
        // The bar on top is the yardstick. Both bars hold the same texts, so a difference in size
        // can come from the shape alone.
        MeasuredTabBar north;
        addTabs(north, texts);
        MeasuredTabBar bar;
        bar.setShape(shape);
        addTabs(bar, texts);

        for (int index = 0; index < texts.size(); ++index) {
            const QSize size = bar.tabSizeHint(index);
            // A tab of 70 by 24 on top must measure 24 by 70 at the side.
            QCOMPARE(size, isSideways(shape) ? north.tabSizeHint(index).transposed() : north.tabSizeHint(index));
            // The transposed sizes would also agree for a square tab, so the side tab must be
            // clearly longer than it is thick.
            if (isSideways(shape))
                QVERIFY(size.height() > size.width());
        }
    }

    void aTabsLabelReadsAlongItsBar_data()
    {
        QTest::addColumn<QTabBar::Shape>("shape");
        QTest::addColumn<Qt::Edge>("iconSide");
        QTest::newRow("rounded north") << QTabBar::RoundedNorth << Qt::LeftEdge;
        QTest::newRow("rounded south") << QTabBar::RoundedSouth << Qt::LeftEdge;
        // Text on the left side reads upwards, so the icon that leads it is at the bottom.
        QTest::newRow("rounded west") << QTabBar::RoundedWest << Qt::BottomEdge;
        // On the right side the label reads downwards, and the icon comes first at the top.
        QTest::newRow("rounded east") << QTabBar::RoundedEast << Qt::TopEdge;
        QTest::newRow("triangular north") << QTabBar::TriangularNorth << Qt::LeftEdge;
        QTest::newRow("triangular south") << QTabBar::TriangularSouth << Qt::LeftEdge;
        QTest::newRow("triangular west") << QTabBar::TriangularWest << Qt::BottomEdge;
        QTest::newRow("triangular east") << QTabBar::TriangularEast << Qt::TopEdge;
    }

    /// The label is turned with its tab: a side tab reads up its bar on the left and down it on the right, and shows
    /// its whole text, as a tab on top does.
    void aTabsLabelReadsAlongItsBar()
    {
        QFETCH(QTabBar::Shape, shape);
        QFETCH(Qt::Edge, iconSide);
        const QStringList texts{"Develop", "Exposure", "Export"};
        // Builds a fresh bar for a shape and returns the ink and the place of its middle tab. The
        // results are values, so they outlive the bar.
        const auto inkWhenShaped = [&](QTabBar::Shape inShape) {
            QTabBar bar;
            bar.setShape(inShape);
            // The icon size equals that of the pixmap, so the swatch is not scaled and its colour
            // stays exact.
            bar.setIconSize(kSwatchSize);
            addTabs(bar, texts, swatch());
            // At its preferred size the bar has no need to shorten a text.
            bar.resize(bar.sizeHint());
            const LabelInk ink = labelInkOf(bar, 1);
            // Asked for after labelInkOf() has grabbed the bar, when the layout is up to date.
            return std::pair(ink, bar.tabRect(1));
        };
        const auto [northInk, northTab] = inkWhenShaped(QTabBar::RoundedNorth);
        const auto [ink, tab] = inkWhenShaped(shape);

        QVERIFY(!ink.text.isEmpty());
        // Text that touches the two outermost pixels of the tab counts as cut off.
        QVERIFY(tab.adjusted(2, 2, -2, -2).contains(ink.text));
        // One pixel may be lost to blending at the edge, but a squeezed or clipped icon fails.
        QVERIFY(ink.icon.width() >= kSwatchSize.width() - 1 && ink.icon.height() >= kSwatchSize.height() - 1);
        // Turned back to the reading direction, so that the width is the length of the text on all
        // four sides.
        const QSize text = isSideways(shape) ? ink.text.size().transposed() : ink.text.size();
        // Turned letters are smoothed differently, hence the two pixels of tolerance. A shortened
        // label would miss by more.
        QVERIFY2(qAbs(text.width() - northInk.text.width()) <= 2, qPrintable(QString::number(text.width())));
        QVERIFY(text.width() > text.height());

        switch (iconSide) {
        case Qt::LeftEdge:
            QVERIFY(ink.icon.right() < ink.text.left());
            break;
        case Qt::BottomEdge:
            // The label starts at the bottom here, so the icon's top edge lies below the last row
            // of the text.
            QVERIFY(ink.icon.top() > ink.text.bottom());
            break;
        case Qt::TopEdge:
            QVERIFY(ink.icon.bottom() < ink.text.top());
            break;
        // Reached only if a row is added with a side that has no check yet.
        default:
            QFAIL("no such side");
        }
    }

    void tabsAtTheEndsOfARowGiveUpTheirRounding_data()
    {
        QTest::addColumn<QTabBar::Shape>("shape");
        QTest::newRow("north") << QTabBar::RoundedNorth;
        QTest::newRow("west") << QTabBar::RoundedWest;
        // A triangular shape stands in for the right side here, so the rule is tried beyond the
        // rounded shapes.
        QTest::newRow("east") << QTabBar::TriangularEast;
    }

    void tabsAtTheEndsOfARowGiveUpTheirRounding()
    {
        QFETCH(QTabBar::Shape, shape);
        const bool sideways = isSideways(shape);
        // The tab is 100 long and 24 thick either way, with the sides swapped for a side bar.
        auto option =
            sideways ? enabledOption<VeskStyleOptionTab>(24, 100) : enabledOption<VeskStyleOptionTab>(100, 24);
        option.shape = shape;
        option.text = "Effects";
        option.state |= QStyle::State_Selected;
        // Asked for after shape and selection are set, since the theme receives the option and may
        // answer by either. The largest radius on the left serves as the measure for both ends.
        const int radius = theme().tabBarRadii(&option).maxLeft();
        // Returns the painted face and the measured length for one position. It writes to the
        // shared option, and every call sets the position anew, so the calls do not depend on
        // their order.
        const auto faceAndLength = [&](QStyleOptionTab::TabPosition inPosition) {
            option.position = inPosition;
            const QSize size = style().sizeFromContents(QStyle::CT_TabBarTab, &option, {}, nullptr);
            return std::pair(inkBounds(paint(QStyle::CE_TabBarTabShape, option)),
                             sideways ? size.height() : size.width());
        };
        const auto [middle, length] = faceAndLength(QStyleOptionTab::Middle);
        // Between neighbours the face fills its rectangle, which makes it the base for the three
        // cases below.
        QCOMPARE(middle, option.rect);
        // The margin falls on the start of the row, which is the top of a side bar and the left of
        // one on top.
        const QMargins start = sideways ? QMargins(0, radius, 0, 0) : QMargins(radius, 0, 0, 0);
        const QMargins end = sideways ? QMargins(0, 0, 0, radius) : QMargins(0, 0, radius, 0);
        // The face gives up the rounding at its end, and the measure grows by the same amount, so
        // the face keeps its length. With a radius of 4 it would start at x 4 while the tab asks
        // for 4 pixels more.
        QCOMPARE(faceAndLength(QStyleOptionTab::Beginning), std::pair(middle - start, length + radius));
        QCOMPARE(faceAndLength(QStyleOptionTab::End), std::pair(middle - end, length + radius));
        // A lone tab is at both ends, so it gives up the rounding twice. With a radius of 4 it
        // would measure 8 more and paint x 4 to 95 of 100.
        QCOMPARE(faceAndLength(QStyleOptionTab::OnlyOneTab), std::pair(middle - start - end, length + 2 * radius));
    }

    void tabsStandOnALineThatTheCurrentOneOpens_data()
    {
        QTest::addColumn<QTabBar::Shape>("shape");
        QTest::addColumn<Qt::Edge>("pageSide");
        // The page side is the one that touches the page: below a bar on top, and towards the
        // middle for a bar at the side.
        QTest::newRow("north") << QTabBar::RoundedNorth << Qt::BottomEdge;
        QTest::newRow("west") << QTabBar::RoundedWest << Qt::RightEdge;
        QTest::newRow("east") << QTabBar::RoundedEast << Qt::LeftEdge;
    }

    void tabsStandOnALineThatTheCurrentOneOpens()
    {
        QFETCH(QTabBar::Shape, shape);
        QFETCH(Qt::Edge, pageSide);
        QTabBar bar;
        bar.setShape(shape);
        addTabs(bar, {"Develop", "Effects"});
        bar.resize(bar.sizeHint());
        const QImage image = bar.grab().toImage();
        const QColor line = theme().colorPalette().color(VeskPalette::Normal, VeskPalette::TabBarBorder);
        // Shrunk by one pixel all round, so that its edges name the second row or column and not
        // the outermost one.
        const QRect last = image.rect() - QMargins(1, 1, 1, 1);
        // A pixel on the page side of the bar, and one just inside its far side, across the middle of a tab.
        const auto onEdges = [&](int inTab) {
            // Taken at the middle of the tab, away from its corners and from its neighbours.
            const QPoint middle = bar.tabRect(inTab).center();
            switch (pageSide) {
            case Qt::BottomEdge:
                return std::pair(QPoint(middle.x(), image.height() - 1), QPoint(middle.x(), last.top()));
            case Qt::RightEdge:
                return std::pair(QPoint(image.width() - 1, middle.y()), QPoint(last.left(), middle.y()));
            default:
                return std::pair(QPoint(0, middle.y()), QPoint(last.right(), middle.y()));
            }
        };
        // Tab 0 is the current one because it was added first, and tab 1 stands for the others.
        const auto [current, currentFar] = onEdges(0);
        const auto [other, otherFar] = onEdges(1);
        // Away from the page another tab shows the bare window background: it has no face of its
        // own.
        QCOMPARE(image.pixelColor(otherFar), theme().windowBackgroundColor());
        QCOMPARE(image.pixelColor(other), line);
        // The current tab interrupts the line, so that it runs into its page.
        QVERIFY(image.pixelColor(current) != line);
        QVERIFY(image.pixelColor(currentFar) != line);
    }

    void aLabelNeverLiesUnderItsTabsButtons_data()
    {
        QTest::addColumn<QTabBar::Shape>("shape");
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<QTabBar::ButtonPosition>("side");
        QTest::addColumn<bool>("squeezed");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("north") << QTabBar::RoundedNorth << false << QTabBar::RightSide << false << false;
        QTest::newRow("north, icons") << QTabBar::RoundedNorth << true << QTabBar::RightSide << false << false;
        // A button on the left takes the place where the icon would otherwise start, so the icon
        // has to move as well.
        QTest::newRow("north, leading button") << QTabBar::RoundedNorth << true << QTabBar::LeftSide << false << false;
        QTest::newRow("south") << QTabBar::RoundedSouth << false << QTabBar::RightSide << false << false;
        QTest::newRow("west, icons") << QTabBar::RoundedWest << true << QTabBar::RightSide << false << false;
        QTest::newRow("east") << QTabBar::TriangularEast << false << QTabBar::RightSide << false << false;
        QTest::newRow("east, leading button") << QTabBar::RoundedEast << true << QTabBar::LeftSide << false << false;
        // In a squeezed bar the text must give way to the button, since the tab cannot grow for
        // it.
        QTest::newRow("north, elided") << QTabBar::RoundedNorth << true << QTabBar::RightSide << true << false;
        QTest::newRow("west, elided") << QTabBar::RoundedWest << false << QTabBar::RightSide << true << false;
        // Right to left changes which end the label starts from, while the row still names the
        // button by LeftSide or RightSide.
        QTest::newRow("north, right to left") << QTabBar::RoundedNorth << true << QTabBar::RightSide << false << true;
        QTest::newRow("north, leading button, right to left")
            << QTabBar::RoundedNorth << false << QTabBar::LeftSide << false << true;
    }

    /// A tab with a close button, or any other button, makes room for it: the label shows beside it, whole unless
    /// the bar squeezes its tabs, and never under it.
    void aLabelNeverLiesUnderItsTabsButtons()
    {
        QFETCH(QTabBar::Shape, shape);
        QFETCH(bool, withIcon);
        QFETCH(QTabBar::ButtonPosition, side);
        QFETCH(bool, squeezed);
        QFETCH(bool, rightToLeft);
        const QStringList texts{"Tone", "Colour", "Detail"};
        // Makes the same bar with or without buttons, so that the labels can be compared. A widget
        // cannot be copied or moved, so it is returned through a pointer.
        const auto barOf = [&](bool inWithButtons) {
            auto bar = std::make_unique<QTabBar>();
            bar->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            bar->setShape(shape);
            bar->setIconSize(kSwatchSize);
            addTabs(*bar, texts, withIcon ? swatch() : QIcon());
            if (inWithButtons) {
                for (int index = 0; index < texts.size(); ++index) {
                    auto* button = new QToolButton;
                    button->setFixedSize(20, 20);
                    // The bar becomes the parent of the button and deletes it, which is why
                    // nothing else holds on to it.
                    bar->setTabButton(index, side, button);
                }
            }
            // With eliding on and scroll buttons off, a short bar has to shrink its tabs instead
            // of scrolling them.
            if (squeezed) {
                bar->setElideMode(Qt::ElideRight);
                bar->setUsesScrollButtons(false);
            }
            QSize size = bar->sizeHint();
            // A reference into size, so that shortening it changes what the bar is resized to. A
            // hint of 400 along the bar becomes 300, and the thickness stays.
            int& length = isSideways(shape) ? size.rheight() : size.rwidth();
            if (squeezed)
                length = length * 3 / 4;
            bar->resize(size);
            return bar;
        };
        // Serves as the measure of a whole label and is not shown, since a grab is enough for
        // that.
        const auto plain = barOf(false);
        const auto bar = barOf(true);
        // The buttons report themselves visible only once the bar is on screen, and showing it
        // also puts them in their places.
        QVERIFY(Test::showAndActivate(*bar));

        for (int index = 0; index < texts.size(); ++index) {
            const QWidget* button = bar->tabButton(index, side);
            QVERIFY(button && button->isVisible());
            const QRect tab = bar->tabRect(index);
            // A button is a child of the bar, so its geometry and the tab's rectangle share one
            // coordinate system.
            QVERIFY2(tab.contains(button->geometry()), qPrintable(QString("tab %1").arg(index)));
            // Painted without the buttons, so that text hidden beneath one still appears in the
            // picture and can be caught.
            const LabelInk ink = labelInkOf(barWithoutChildren(*bar), tab);
            QVERIFY(!ink.text.isEmpty());
            // Without an icon its rectangle is null and intersects nothing, so the second half
            // then holds by itself.
            QVERIFY2(!ink.text.intersects(button->geometry()) && !ink.icon.intersects(button->geometry()),
                     qPrintable(QString("tab %1: text at %2,%3 %4x%5 under the button at %6,%7")
                                    .arg(index)
                                    .arg(ink.text.x())
                                    .arg(ink.text.y())
                                    .arg(ink.text.width())
                                    .arg(ink.text.height())
                                    .arg(button->x())
                                    .arg(button->y())));
            if (!squeezed) {
                const LabelInk whole = labelInkOf(*plain, index);
                // The sizes are compared and not the places, because a button may shift the label
                // along its tab. A squeezed bar is left out, as its labels are meant to be
                // shorter.
                QCOMPARE(ink.text.size(), whole.text.size());
            }
        }
    }

    void anElidedLabelShowsOneEllipsis_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("closable");
        for (const char* theme : {"dark", "light"}) {
            // A C string streamed into a row is stored as a QString, which is the type of the
            // column.
            QTest::addRow("%s", theme) << theme << false;
            QTest::addRow("%s, closable", theme) << theme << true;
        }
    }

    /// The bar elides its texts in its own font, and the current tab sets its label in a larger one. The label is
    /// shortened once, from the whole text, so that it ends in one ellipsis and fits the room beside its button.
    void anElidedLabelShowsOneEllipsis()
    {
        QFETCH(QString, theme);
        QFETCH(bool, closable);
        Test::applyTheme(theme);
        const QStringList texts{"Settings of the export", "Colour management", "Detail"};
        QTabBar bar;
        bar.setElideMode(Qt::ElideRight);
        bar.setUsesScrollButtons(false);
        bar.setTabsClosable(closable);
        addTabs(bar, texts);
        // Half of the preferred width is too little for the two long texts, while the thickness
        // stays as it was.
        bar.resize(bar.sizeHint().width() / 2, bar.sizeHint().height());
        QVERIFY(Test::showAndActivate(bar));

        // The recorder takes the place of an image. It keeps the texts as they were drawn, with
        // their fonts, so an ellipsis can be counted as a character and not guessed from pixels.
        Test::PaintRecorder recorder(bar.size());
        bar.render(&recorder);
        // The last tab is left out: its text is short and may fit whole.
        for (int index = 0; index < texts.size() - 1; ++index) {
            // Eliding on the right keeps the start of a text, and the two start with different
            // letters, so one letter is enough to find each.
            const auto drawn = std::ranges::find_if(
                recorder.texts, [&](const auto& inText) { return inText.text.startsWith(texts[index].first(1)); });
            QVERIFY2(drawn != recorder.texts.end(), qPrintable(texts[index]));
            const QString& text = drawn->text;
            // A label shortened by the bar and then again by the painter would carry two ellipses,
            // or one that is not at the end.
            QVERIFY2(text.count(QChar(0x2026)) == 1 && text.endsWith(QChar(0x2026)), qPrintable(text));
            // At least two characters of the text must survive beside the ellipsis.
            QVERIFY2(text.size() > 2, qPrintable(text));

            // The room between the tab's ends, less its button's.
            QRect room = bar.tabRect(index) - QMargins(4, 0, 4, 0);
            // The room ends one pixel before the button. Tabs that cannot be closed have no
            // button, and then the whole tab counts.
            if (const QWidget* button = bar.tabButton(index, QTabBar::RightSide))
                room.setRight(button->geometry().left() - 1);
            // Measured in the font that was really used for this text, which for the current tab
            // is larger than that of the bar.
            const int width = QFontMetrics(drawn->font).horizontalAdvance(text);
            QVERIFY2(width <= room.width(), qPrintable(QString("%1: %2 in %3").arg(text).arg(width).arg(room.width())));
        }
    }

    void aShortSideBarScrollsItsTabs_data()
    {
        QTest::addColumn<QTabWidget::TabPosition>("position");
        QTest::addColumn<QTabWidget::TabShape>("tabShape");
        QTest::addColumn<int>("iconExtent");
        QTest::newRow("rounded west") << QTabWidget::West << QTabWidget::Rounded << 0;
        QTest::newRow("rounded east") << QTabWidget::East << QTabWidget::Rounded << 0;
        QTest::newRow("triangular west") << QTabWidget::West << QTabWidget::Triangular << 0;
        QTest::newRow("triangular east") << QTabWidget::East << QTabWidget::Triangular << 0;
        // Tabs thicker than the bar is long still scroll along the bar.
        QTest::newRow("west, squat") << QTabWidget::West << QTabWidget::Rounded << 64;
    }

    /// A side bar too short for its tabs shows those that fit, with its scroll buttons at its bottom end.
    void aShortSideBarScrollsItsTabs()
    {
        QFETCH(QTabWidget::TabPosition, position);
        QFETCH(QTabWidget::TabShape, tabShape);
        QFETCH(int, iconExtent);
        QTabWidget tabs;
        tabs.setTabPosition(position);
        tabs.setTabShape(tabShape);
        // An extent of 0 stands for tabs without icons, which keep the style's own icon size.
        if (iconExtent > 0)
            tabs.setIconSize({iconExtent, iconExtent});
        for (const QString name : {"Tone", "Colour", "Detail", "Effects", "Optics", "Geometry", "Calibration"})
            tabs.addTab(new QLabel(name), iconExtent > 0 ? swatch() : QIcon(), name);
        QTabBar* bar = tabs.tabBar();
        // Half of what the bar asks for cannot hold all seven tabs. With icons the height equals
        // the icon's extent, which makes the bar as short as a tab's icon is wide.
        const int height = iconExtent > 0 ? iconExtent : bar->sizeHint().height() / 2;
        tabs.resize(300, height);
        QVERIFY(Test::showAndActivate(tabs));

        const QRect barRect = bar->geometry();
        // The page's geometry is relative to the stack that holds it, so the stack's position is
        // added to reach the coordinates in which the bar is placed.
        const QRect page = tabs.currentWidget()->geometry().translated(tabs.currentWidget()->parentWidget()->pos());
        QVERIFY(position == QTabWidget::West ? page.left() > barRect.right() : page.right() < barRect.left());
        QVERIFY(barRect.height() <= height);

        // The tabs carry no buttons of their own here, so the two found are the scroll buttons.
        QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 2);
        // The order among the children says nothing about the place, so they are sorted from top
        // to bottom. The upper one scrolls back.
        std::sort(buttons.begin(), buttons.end(), [](auto* inA, auto* inB) { return inA->y() < inB->y(); });
        QToolButton* back = buttons.first();
        QToolButton* forward = buttons.last();
        for (QToolButton* button : buttons) {
            QVERIFY(button->isVisible());
            // On a side bar the scroll buttons span its full thickness.
            QCOMPARE(button->width(), bar->width());
        }
        // The lower button ends on the last row of the bar, so no strip of tabs shows beneath it.
        QCOMPARE(forward->geometry().bottom(), bar->height() - 1);
        QVERIFY(back->geometry().bottom() <= forward->y()); // The two may share their edge.
        QCOMPARE(back->arrowType(), Qt::UpArrow);

        // The first tab shows in the room above the buttons.
        QCOMPARE(bar->tabRect(0).top(), 0);
        QVERIFY(back->y() > 0);
        const LabelInk ink = labelInkOf(*bar, 0);
        // The first tab may be cut by the buttons, so it is enough that part of its text lies
        // above them.
        QVERIFY(ink.text.intersects(QRect(0, 0, bar->width(), back->y())));

        const int last = bar->count() - 1;
        // Bounded by the number of tabs, so a button that never becomes disabled ends in a failed
        // check and not in an endless loop.
        for (int click = 0; click < bar->count() && forward->isEnabled(); ++click)
            QTest::mouseClick(forward, Qt::LeftButton);
        QVERIFY(!forward->isEnabled());
        // At the far end the first tab has moved out at the top.
        QVERIFY(bar->tabRect(0).top() < 0);
        // The last tab ends above the upper button, so scrolling brings it wholly into view.
        QVERIFY(bar->tabRect(last).bottom() < back->y());
    }
};

} // namespace

VX_TEST_SUITE(TabBarPainterTest)
#include "TabBarPainterTest.moc"
