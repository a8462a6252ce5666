// The kinds with an include mark, and those of the film strips.
#include "CellBench.h"

#include <support/Pixels.h>
#include <support/ThemedSuite.h>
#include <vxwidgets/cells/elements/BItemIconControl.h>
#include <vxwidgets/cells/elements/BItemPixmap.h>
#include <vxwidgets/cells/elements/BItemText.h>

#include <QScopeGuard>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace {

using Style = VeskBrowserCellStyle;
using enum BrowserIconCode;

// Puts one cell of a given style on the bench and lets the tests work it as a user would. What it
// returns comes from the controls laid out in the cell or from the handler's log, so a test
// compares what can be seen or heard.
struct Bench : Test::CellBench
{
    // Shows item "a" at once, so that a test starts from a rendered cell whose controls can be
    // read.
    explicit Bench(Style inStyle, const BItemMetadataParams& inMetadata = {})
        : CellBench(inStyle)
    {
        show("a", inMetadata);
    }

    // Puts another photo, or the same one with a new record, in the cell. The size goes back to
    // kCellSize unless one is given, which undoes an earlier resize().
    void show(const QString& inName, const BItemMetadataParams& inMetadata = {}, const QSize& inSize = kCellSize)
    {
        place(item(inName), inMetadata, inSize);
        render();
    }
    void resize(int inWidth)
    {
        cell->setGeometry(0, 0, inWidth, kCellSize.height());
        render();
    }

    // The order is that of controls(), which onIcon() and clickIcon() use as well, so a position
    // in this list is the index to pass to them.
    QList<BrowserIconCode> icons() const
    {
        QList<BrowserIconCode> codes;
        for (const BItemIconControl* icon : controls<BItemIconControl>())
            codes << icon->iconCode();
        return codes;
    }
    QPoint onIcon(int inIndex) const
    {
        // The index has to be below the number of icons now in the cell, as at() does not accept
        // others.
        return controls<BItemIconControl>().at(inIndex)->sceneBoundingRect().center().toPoint();
    }
    /// Returns what the host heard of it.
    QString clickIcon(int inIndex)
    {
        click(onIcon(inIndex));
        // Emptying the log while reading it keeps the requests of one click out of the result of
        // the next. An empty string means that the host was asked for nothing.
        return std::exchange(handler->log, {}).join(", ");
    }

    /// As they are drawn, sorted.
    QStringList texts()
    {
        // Tests change the model, the theme or the style just before they ask, so the cell is
        // rendered again first.
        render();
        QStringList drawn;
        for (const BItemText* text : controls<BItemText>()) {
            if (text->showText() && !text->text(false).isEmpty())
                drawn << text->text(false);
        }
        // Sorting makes the result independent of the order of the controls. Digits come before
        // capitals and capitals before small letters, as in "60x40", "Original", "b".
        drawn.sort();
        return drawn;
    }
    QRectF thumbnail() const { return controls<BItemPixmap>().first()->geometry(); }
};

/// The strongest contrast of any pixel of the area with the colour that most of the area has, its ground.
double inkContrast(const QImage& inArea)
{
    // Counts each exact colour, takes the most frequent as the ground and compares the others with
    // it. An area of a single colour gives 1. The area must have at least one pixel, since the
    // maximum of an empty list is undefined.
    QHash<QRgb, int> counts;
    for (int y = 0; y < inArea.height(); ++y) {
        for (int x = 0; x < inArea.width(); ++x)
            ++counts[inArea.pixel(x, y)];
    }
    const QRgb ground = std::ranges::max(counts.keys(), {}, [&](QRgb inColor) { return counts[inColor]; });
    double strongest = 1;
    for (const QRgb color : counts.keys())
        strongest = std::max(strongest, Test::contrast(QColor(color), QColor(ground)));
    return strongest;
}

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, and the
// QFETCH names must match the column names.
class TaskKindsTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void includeMarkTellsTheHost_data()
    {
        QTest::addColumn<Style>("style");
        QTest::addColumn<QString>("request");
        QTest::newRow("bracket") << Style::HdrBracket << "setBracketIncluded";
        QTest::newRow("focus stack") << Style::FocusStack << "changeMetadata";
        QTest::newRow("print") << Style::Print << "changeMetadata";
        QTest::newRow("import") << Style::Import << "setChecked";
    }

    void includeMarkTellsTheHost()
    {
        QFETCH(Style, style);
        QFETCH(QString, request);
        // The mark is on by default, so it is switched off here to see the first click turn it on.
        Bench bench(style, {.checked = false});
        QCOMPARE(bench.icons().first(), CheckMarkOff);
        QVERIFY(bench.cell->ignoreMouseClick(bench.onIcon(0)));
        QCOMPARE(bench.clickIcon(0), request + " a: 1");
        // The second click turns the mark back, and the log holds just this request because the
        // first call emptied it.
        QCOMPARE(bench.clickIcon(0), request + " a: 0");

        // Only an import keeps its marks apart from the selection, and in a tiny cell.
        const bool isImport = style == Style::Import;
        // Selecting the photo while its mark is off parts the styles: an import still shows it off
        // and takes the click, while the others show it on and send nothing.
        bench.select({bench.cell->getCacheKey()});
        QCOMPARE(bench.icons().first(), isImport ? CheckMarkOff : CheckMarkOn);
        QCOMPARE(bench.clickIcon(0), isImport ? request + " a: 1" : QString());
        QCOMPARE(bench.icons().first(), CheckMarkOn);
        bench.resize(120);
        QCOMPARE(bench.icons().isEmpty(), !isImport);

        // The new photo brings back the full width and a mark that is on. With no handler to tell,
        // the click must still turn the mark off in the cell itself.
        bench.show("b");
        bench.cell->setEditHandler(nullptr);
        bench.clickIcon(0);
        QCOMPARE(bench.icons().first(), CheckMarkOff);
    }

    void bracketKeepsItsBaseIncluded()
    {
        // Icon 0 is the include mark and icon 1 the base mark, and the photo starts as neither
        // included nor base.
        Bench bench(Style::HdrBracket, {.exposureText = "-1.3", .checked = false});
        QCOMPARE(bench.texts(), (QStringList{"EV -1.3", "a"}));

        // Becoming the base also includes the photo, though the host hears of the base alone.
        // After that, neither a click on the base mark nor one on the include mark changes
        // anything.
        QCOMPARE(bench.clickIcon(1), "setBaseExposure a: 0");
        QCOMPARE(bench.clickIcon(1), "");
        QCOMPARE(bench.clickIcon(0), "");
        QCOMPARE(bench.icons(), (QList{CheckMarkOn, BaseExposureOn}));
    }

    void bracketMarkOutlastsARecordButNotItsPhoto()
    {
        Bench bench(Style::HdrBracket);
        bench.clickIcon(0);
        // An empty record has its mark on, yet for the same photo the mark that the user clicked
        // off stays off.
        bench.cell->setMetadata({});
        QCOMPARE(bench.icons().first(), CheckMarkOff);

        // Another photo takes the mark from its own record, and so does "a" when it comes back,
        // here with the mark off.
        bench.show("b");
        QCOMPARE(bench.icons().first(), CheckMarkOn);
        bench.show("a", {.checked = false});
        QCOMPARE(bench.icons().first(), CheckMarkOff);
    }

    void onlyAFocusStackLocalisesTheDistance()
    {
        // The capture copies the default locale before the next line replaces it, and the guard
        // puts it back even when a comparison fails and leaves the slot early.
        const auto restore = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
        QLocale::setDefault(QLocale::German);

        const BItemMetadataParams closeUp{.focusDistance = 0.35f, .hasFocusDistance = true};
        QCOMPARE(Bench(Style::FocusStack, closeUp).texts(), (QStringList{"0,35 m", "a"}));
        QCOMPARE(Bench(Style::Print, closeUp).texts(), (QStringList{"0.35 m", "a"}));
        // A distance without hasFocusDistance is not drawn, whatever its value.
        QCOMPARE(Bench(Style::FocusStack, {.focusDistance = 2}).texts(), QStringList{"a"});
    }

    void importedMarkExplainsItself()
    {
        Bench bench(Style::Import, {.alreadyImported = true});
        QCOMPARE(bench.icons(), (QList{CheckMarkOn, AlreadyImported}));
        const QPoint onMark = bench.onIcon(1);
        bench.hover();
        bench.hover(onMark);
        // The tooltip comes from a timer, so its text is waited for instead of being read once.
        QTRY_VERIFY(QToolTip::text().contains("Already"));
        bench.leave();
        QTRY_VERIFY(!QToolTip::isVisible());

        bench.show("b");
        // The same spot has no mark for a photo that was not imported before, so hovering there
        // must not start the timer. The timer is looked up by its object name in the controller.
        bench.hover(onMark);
        QCOMPARE(bench.icons(), QList{CheckMarkOn});
        QVERIFY(!bench.controller.findChild<QTimer*>("mTooltipTimer")->isActive());
    }

    /// The marks that a photo is not the base of its bracket or that it came in before, and the rotate buttons of a
    /// strip, are read off the cell around them.
    void marksStandOutFromTheirCell_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<Style>("style");
        QTest::addColumn<BrowserIconCode>("icon");
        for (const QString look : {"dark", "light"}) {
            QTest::addRow("%s bracket", qPrintable(look)) << look << Style::HdrBracket << BaseExposureOff;
            QTest::addRow("%s import", qPrintable(look)) << look << Style::Import << AlreadyImported;
            QTest::addRow("%s strip", qPrintable(look)) << look << Style::ResizeFilmstrip << Rotate90CWLight;
        }
    }

    void marksStandOutFromTheirCell()
    {
        QFETCH(QString, look);
        QFETCH(Style, style);
        QFETCH(BrowserIconCode, icon);
        // Set up before the theme changes, so that a failing check does not leave the look to the
        // tests that follow.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });
        Test::applyTheme(look);
        Bench bench(style, {.alreadyImported = true});
        // The rotate buttons of a strip exist only while the cell is hovered. The other two marks
        // do not need this.
        bench.hover();
        const QImage shot = bench.render();
        const QList<BItemIconControl*> marks = bench.controls<BItemIconControl>();
        const auto mark = std::ranges::find(marks, icon, &BItemIconControl::iconCode);
        QVERIFY(mark != marks.end());
        QCOMPARE_GE(inkContrast(shot.copy((*mark)->sceneBoundingRect().toRect())), 3.0);
    }

    void stripsRotateFromAWideHoveredCell_data()
    {
        QTest::addColumn<Style>("style");
        QTest::newRow("stand-alone") << Style::StandaloneFilmStrip;
        QTest::newRow("resize") << Style::ResizeFilmstrip;
        QTest::newRow("resize without sizes") << Style::ResizeFilmstripWithoutSizes;
    }

    void stripsRotateFromAWideHoveredCell()
    {
        QFETCH(Style, style);
        Bench bench(style);
        // Kept to show that the buttons appearing on hover do not move or shrink the picture.
        const QRectF atRest = bench.thumbnail();
        QVERIFY(bench.icons().isEmpty());

        bench.hover();
        QCOMPARE(bench.icons(), (QList{Rotate90CCWLight, Rotate90CWLight}));
        QCOMPARE(bench.thumbnail(), atRest);
        QVERIFY(bench.cell->ignoreMouseClick(bench.onIcon(1)));
        QCOMPARE(bench.clickIcon(0), "rotate a: 0");
        QCOMPARE(bench.clickIcon(1), "rotate a: 1");

        bench.hover();
        // Switching off the first kind of badges takes the buttons from the stand-alone strip but
        // not from the two resize strips.
        bench.cell->setBadgesEnabled(false, true);
        QCOMPARE(bench.icons().isEmpty(), style == Style::StandaloneFilmStrip);
        bench.cell->setBadgesEnabled(true, true);
        // At a width of 150 the buttons go although the badges are on again. The cell is then
        // widened to 200, so that the last check is about setShowRotateControl() and not about
        // that width.
        bench.resize(150);
        QVERIFY(bench.icons().isEmpty());
        bench.cell->setShowRotateControl(false);
        bench.resize(200);
        QVERIFY(bench.icons().isEmpty());
    }

    void resizeStripShowsBothSizesWhole()
    {
        Bench bench(Style::ResizeFilmstrip, {.pixelSize = {19200, 10800}});
        bench.model.sizeLabels = {{VeskBrowserLabelType::Dimensions, "60x40"}};
        bench.cell->updateText(false);
        bench.resize(160);
        // With no label for the original dimensions, the pixel size of the record and "Unknown"
        // are drawn and "60x40" is not. The list is sorted, so it does not tell which value
        // belongs to which caption.
        QCOMPARE(bench.texts(), (QStringList{"19200x10800", "Original", "Resize", "Unknown"}));

        // Once both labels are there, they replace the pixel size and "Unknown".
        bench.model.sizeLabels[VeskBrowserLabelType::OriginalDimensions] = "90x60";
        bench.show("b");
        bench.hover();
        QCOMPARE(bench.texts(), (QStringList{"60x40", "90x60", "Original", "Resize", "b"}));

        bench.setStyle(Style::ResizeFilmstripWithoutSizes);
        QCOMPARE(bench.texts(), QStringList{"b"});
    }

    void resizeStripTintsAnExpandedStack()
    {
        Bench bench(Style::ResizeFilmstrip, {.stackCount = 3});
        QCOMPARE(bench.render().pixel(100, 3), bench.theme->backgroundColor().rgb());
        // Position 0 is a real place in an expanded stack, so it must not be taken for a missing
        // one. The record above has a count but no position and keeps the plain background.
        bench.show("b", {.stackCount = 3, .stackPosition = 0});
        QCOMPARE(bench.render().pixel(100, 3), bench.theme->expandedStackBackgroundColor().rgb());
    }

    void standaloneStripFollowsThemeAndSize()
    {
        Bench bench(Style::StandaloneFilmStrip);
        QCOMPARE(bench.texts(), QStringList{"a"});
        bench.theme->setShowBottomLabel(VeskBrowserTheme::VisibleType::OnHover);
        // The cell takes up the changed label setting of the theme through this call.
        bench.cell->refreshCellStyle();
        QCOMPARE(bench.texts(), QStringList());
        bench.hover();
        QCOMPARE(bench.texts(), QStringList{"a"});

        // Being built takes every cell through a tiny size for a moment, which must not cost it its top bar.
        const qreal belowBar = bench.thumbnail().top();
        QCOMPARE_GE(belowBar, 20);
        // Unlike the tiny size while being built, a later shrink to 120 does cost the cell its
        // bar, and widening it does not bring the bar back. Asking for the metadata controls does,
        // at exactly the old height.
        bench.resize(120);
        bench.resize(200);
        QVERIFY(bench.thumbnail().top() < belowBar);
        bench.cell->setShowMetaDataControls(true);
        QCOMPARE(bench.thumbnail().top(), belowBar);
    }
};

} // namespace

// The class has Q_OBJECT in a source file, so its generated meta-object code is included after it.
VX_TEST_SUITE(TaskKindsTest)
#include "TaskKindsTest.moc"
