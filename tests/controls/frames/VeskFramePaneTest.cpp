/*
 * Sets pane states one by one or as a whole and checks the signals, the neighbour flags, the
 * palette group and the painting that follow from them. A pane's state is a set of bits: some
 * describe the pane itself, others its place in the layout and the panes beside it, and
 * updatePaneStates() works out the latter for a whole layout. The last two tests cover the arrow
 * pane, whose size must not depend on the arrow's side and which deletes the contents it is given.
 */
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/frames/VeskArrowPane.h>
#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/theme/VeskStyleTheme.h>

#include <QBoxLayout>
#include <QPointer>

namespace {

using namespace VeskPaneKinds;

// Returns a widget without a parent, so the caller must pass it to something that takes ownership.
QWidget* sizedWidget(int inWidth, int inHeight)
{
    auto* widget = new QWidget;
    widget->setFixedSize(inWidth, inHeight);
    return widget;
}

class VeskFramePaneTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void reportsEachChangedPartOfTheStateInOrder()
    {
        VeskFramePane pane;
        Test::SignalLog log;
        log.watch(&pane, &VeskFramePane::paneSelectionStateChanged, "selection");
        log.watch(&pane, &VeskFramePane::paneSelectedChanged, "selected");
        log.watch(&pane, &VeskFramePane::paneTargetedChanged, "targeted");
        log.watch(&pane, &VeskFramePane::paneHoveredChanged, "hovered");
        log.watch(&pane, &VeskFramePane::paneExpandedStateChanged, "expansion");
        log.watch(&pane, &VeskFramePane::paneExpandedChanged, "expanded");
        log.watch(&pane, &VeskFramePane::paneSequenceStateChanged, "sequence");
        log.watch(&pane, &VeskFramePane::paneIsFirstChanged, "first");
        log.watch(&pane, &VeskFramePane::paneIsLastChanged, "last");
        log.watch(&pane, &VeskFramePane::paneStateChanged, "state");

        // A new pane is already expanded, so this changes nothing and must stay silent.
        pane.setPaneExpanded(true);
        QCOMPARE(log.take(), "");
        pane.setPaneSelectionState(PaneStateSelectionMask);
        // Selected is 2 and targeted 4, together 6. The expanded bit, 64, was set from the start,
        // hence the state 70.
        QCOMPARE(log.take(), "selection 6, selected 1, targeted 1, state 70");
        pane.setPaneExpandedState(PaneStateExpanded | PaneStateExpandedBefore);
        // 64 for expanded and 32 for expanded before make 96, and the 6 from the selection makes
        // 102. The pane was expanded already, so "expanded" is not reported.
        QCOMPARE(log.take(), "expansion 96, state 102");
        pane.setPaneState(PaneStateSelected | PaneStateHovered | PaneStateSequenceMask);
        // The new state is 2 + 16 + 768 = 786. Selected was set before and is not reported again,
        // while the dropped targeted and expansion bits are.
        QCOMPARE(log.take(), "selection 2, targeted 0, hovered 1, expansion 0, expanded 0, sequence 768, first 1, "
                             "last 1, state 786");
    }

    void learnsAboutItsShownNeighbours()
    {
        QWidget container;
        QVBoxLayout layout(&container);
        VeskFramePane hidden, top, middle, bottom;
        layout.addWidget(&hidden);
        layout.addWidget(&top);
        // The spacing and the plain frame lie between two panes and must be passed over, so that
        // `top` still counts as the neighbour of `middle`.
        layout.addSpacing(4);
        layout.addWidget(new QFrame);
        layout.addWidget(&middle);
        layout.addWidget(&bottom);
        // The container is never shown, so no pane here is visible; only an explicit hide() sets
        // this one apart.
        hidden.hide();
        top.setPaneSelected(true);
        middle.setPaneExpanded(false);
        bottom.setPaneTargeted(true);

        VeskFramePane::updatePaneStates(&layout);
        QCOMPARE(hidden.paneState(), PaneStateExpanded);
        QCOMPARE(top.paneState(), PaneStateExpanded | PaneStateSelected | PaneStateFirstPane);
        // `middle` is neither expanded nor selected itself, so its bits come only from `top`
        // before it and `bottom` after it.
        QCOMPARE(middle.paneState(),
                 PaneStateExpandedBefore | PaneStateSelectedBefore | PaneStateExpandedAfter | PaneStateTargetedAfter);
        QCOMPARE(bottom.paneState(), PaneStateExpanded | PaneStateTargeted | PaneStateLastPane);

        top.hide();
        bottom.hide();
        VeskFramePane::updatePaneStates(&layout);
        // Left alone, the pane is first and last at once, and the bits about its former neighbours
        // must be gone.
        QCOMPARE(middle.paneState(), PaneStateSequenceMask);
    }

    void takesItsPaletteGroupFromItsState()
    {
        VeskFramePane pane;
        QCOMPARE(pane.panePaletteGroup(), VeskPalette::Normal);
        // Each step adds a condition and keeps the earlier ones, so the results give the ranking:
        // disabled beats selected, selected beats targeted.
        pane.setPaneTargeted(true);
        QCOMPARE(pane.panePaletteGroup(), VeskPalette::Targeted);
        pane.setPaneSelected(true);
        QCOMPARE(pane.panePaletteGroup(), VeskPalette::Highlighted);
        pane.setEnabled(false);
        QCOMPARE(pane.panePaletteGroup(), VeskPalette::Disabled);
    }

    void onlyTheStandardStyleRoundsTheCorners()
    {
        VeskFramePane pane;
        pane.setPaneStyle(PaneStyleList);
        QCOMPARE(pane.cornerShapes(), VeskFrame::CornerShapeNone);
        pane.setPaneStyle(PaneStyleStandard);
        QCOMPARE(pane.cornerShapes(), VeskFrame::CornerShapeRoundFull);
    }

    void paintsItsBackgroundRole()
    {
        VeskFramePane pane;
        pane.resize(60, 40);
        pane.setBackgroundPaneRole(VeskPalette::Accent);
        const QColor accent = VeskStyleTheme::instance().colorPalette().color(VeskPalette::Normal, VeskPalette::Accent);
        QCOMPARE(pane.grab().toImage().pixelColor(30, 20), accent);
    }

    void anArrowPanePointsFromTheChosenEdge()
    {
        VeskArrowPane pane;
        pane.setContentsWidget(sizedWidget(100, 40));
        pane.show();
        QCOMPARE(pane.size(), QSize(116, 68));

        // Column 58 is the middle of the 116 pixel width, where the arrow is looked for. Alpha 255
        // tells it from the translucent shadow.
        const auto isSolidAt = [&](int inY) { return pane.grab().toImage().pixelColor(58, inY).alpha() == 255; };
        const int aboveCard = pane.shadowSize() + 4;
        // Mirrors the row above: both lie equally far from their own edge of the pane.
        const int belowCard = pane.height() - 1 - aboveCard;
        QVERIFY(isSolidAt(belowCard) && !isSolidAt(aboveCard));
        pane.setArrowLocation(VeskArrowPane::ArrowLocationTop);
        QVERIFY(isSolidAt(aboveCard) && !isSolidAt(belowCard));
        QCOMPARE(pane.size(), QSize(116, 68));
    }

    void anArrowPaneOwnsItsContents()
    {
        VeskArrowPane pane;
        const QPointer<QWidget> first = new QWidget;
        // A child of `first`, so it has to be taken out of `first` before that is deleted, or it
        // would die with it.
        const QPointer<QWidget> second = new QWidget(first);
        pane.setContentsWidget(first);
        // Setting the same widget again must not delete it as if it were being replaced.
        pane.setContentsWidget(first);
        QVERIFY(first);

        pane.setContentsWidget(second);
        QVERIFY(!first && second);
        QCOMPARE(pane.contentsWidget(), second);
        pane.setContentsWidget(nullptr);
        QVERIFY(!second);
    }
};

} // namespace

VX_TEST_SUITE(VeskFramePaneTest)
#include "VeskFramePaneTest.moc"
