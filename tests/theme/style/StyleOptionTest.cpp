// Here plain options are handed to casts that refuse them by their version. GCC 12 follows the inlined code past that
// test into reads of the extended fields, which never run, and warns of reads beyond the plain option.
#pragma GCC diagnostic ignored "-Warray-bounds"

#include <support/Suite.h>

#include <vxwidgets/controls/buttons/VeskCheckBox.h>
#include <vxwidgets/controls/frames/VeskFramePane.h>
#include <vxwidgets/theme/style/VeskUpgradedOption_p.h>

#include <QMenu>
#include <QPushButton>

namespace {

// Copies an option and looks the copy up again through a bare QStyleOption pointer.
// qstyleoption_cast goes by the type and version numbers stored in the object, so a copy
// constructor that lost either would make the first cast return null. The second cast stands for
// code that knows just the Qt base type and must still accept the extended option.
template <typename Option>
bool copyStaysExtended()
{
    Option original;
    original.rect = {1, 2, 3, 4};
    const Option copy = original;
    const QStyleOption* erased = &copy;
    return qstyleoption_cast<const Option*>(erased) == &copy
           && qstyleoption_cast<const typename Option::QtOption*>(erased) == &copy && copy.rect == original.rect;
}

class StyleOptionTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void copiesKeepTheirVersion()
    {
        QVERIFY(copyStaysExtended<VeskStyleOptionButton>());
        QVERIFY(copyStaysExtended<VeskStyleOptionFramePane>());
        QVERIFY(copyStaysExtended<VeskStyleOptionSlider>());
        QVERIFY(copyStaysExtended<VeskStyleOptionViewItem>());

        // Initialising a plain frame from a pane option slices it. The result must carry the
        // frame's version, not the pane's: otherwise the second cast would hand out a pointer to
        // pane fields that this object has no room for.
        VeskStyleOptionFrame sliced = VeskStyleOptionFramePane();
        QVERIFY(qstyleoption_cast<VeskStyleOptionFrame*>(&sliced));
        QVERIFY(!qstyleoption_cast<VeskStyleOptionFramePane*>(&sliced));
    }

    void siblingsAreNotMistakenForEachOther()
    {
        // Here the cast must refuse while the upgrade still works. upgradeOption makes a new
        // button option from the check box, carries the text over and gives the alignment a value
        // even though there is no widget to ask.
        VeskStyleOptionCheckbox checkBox;
        checkBox.text = QStringLiteral("Invert");
        QVERIFY(!qstyleoption_cast<const VeskStyleOptionButton*>(&checkBox));
        const auto button = upgradeOption<VeskStyleOptionButton>(&checkBox, nullptr);
        QCOMPARE((*button).text, checkBox.text);
        QCOMPARE((*button).alignment, Qt::AlignCenter);

        const VeskStyleOptionLineEdit lineEdit;
        QVERIFY(!qstyleoption_cast<const VeskStyleOptionFrame*>(&lineEdit));
        QVERIFY(!qstyleoption_cast<const VeskStyleOptionTextEdit*>(&lineEdit));
    }

    void foreignOptionsAreRefused()
    {
        // A refused upgrade gives a result that tests false, so callers have to test it before
        // they dereference it. Even a plain QStyleOptionFrame does not make a pane option when no
        // widget comes with it.
        const QStyleOptionFrame frame;
        QVERIFY(!upgradeOption<VeskStyleOptionButton>(nullptr, nullptr));
        QVERIFY(!upgradeOption<VeskStyleOptionButton>(&frame, nullptr));
        QVERIFY(!upgradeOption<VeskStyleOptionFramePane>(&frame, nullptr));
    }

    void upgradingReadsTheWidgetOnce()
    {
        using namespace VeskButtonKinds;
        QPushButton widget;
        widget.setCheckable(true);

        // The two expected values have different sources: the button style follows from the
        // DefaultButton feature in the option, and checkable is read from the widget.
        QStyleOptionButton plain;
        plain.features = QStyleOptionButton::DefaultButton;
        const auto upgraded = upgradeOption<VeskStyleOptionButton>(&plain, &widget);
        QCOMPARE((*upgraded).buttonStyle, LeftAndRightCapButtonAccentStyle);
        QVERIFY((*upgraded).checkable);

        // A style that the caller has chosen wins over the one that DefaultButton would give,
        // while checkable is still filled in from the widget.
        VeskStyleOptionButton extended;
        extended.features = QStyleOptionButton::DefaultButton;
        extended.buttonStyle = TextOnlyStyle;
        const auto completed = upgradeOption<VeskStyleOptionButton>(&extended, &widget);
        QCOMPARE((*completed).buttonStyle, TextOnlyStyle);
        QVERIFY((*completed).checkable);

        // Once extraInitialized is set the option counts as complete. The comparison is of
        // addresses: the caller's own object must come back, not a copy.
        extended.extraInitialized = true;
        QCOMPARE(&*upgradeOption<VeskStyleOptionButton>(&extended, &widget), &extended);
    }

    void switchIsRecognisedFromAPlainOption()
    {
        VeskCheckBox box;
        box.setPresentationMode(VeskCheckBoxKinds::SwitchMode);
        // A plain button option has no field for the presentation mode, so the switch can be
        // recognised through the widget alone.
        const QStyleOptionButton plain;
        QCOMPARE((*upgradeOption<VeskStyleOptionCheckbox>(&plain, &box)).presentationMode,
                 VeskCheckBoxKinds::SwitchMode);
    }

    void paneInheritsTheStrongestGroupAroundIt()
    {
        // The ordinary widget between the panes checks that the search for a group goes on past
        // parents that are not panes.
        VeskFramePane outer;
        VeskFramePane inner(&outer);
        QWidget between(&inner);
        VeskFramePane pane(&between);
        const auto group = [&pane] {
            VeskStyleOptionFramePane option;
            option.initExtraFrom(&pane);
            return option.paneGroup;
        };

        // Steps go from weakest to strongest. The pane's own selection does not count, so its
        // group stays Normal. The targeted parent then gives Targeted, the selected but more
        // distant outer pane outranks it, and disabling the parent beats both.
        pane.setPaneSelected(true);
        QCOMPARE(group(), VeskPalette::Normal);
        inner.setPaneTargeted(true);
        QCOMPARE(group(), VeskPalette::Targeted);
        outer.setPaneSelected(true);
        QCOMPARE(group(), VeskPalette::Highlighted);
        inner.setEnabled(false);
        QCOMPARE(group(), VeskPalette::Disabled);
    }

    void sunkenFrameBecomesHighlightedLineEdit()
    {
        QStyleOptionFrame frame;
        QCOMPARE((*upgradeOption<VeskStyleOptionLineEdit>(&frame, nullptr)).borderStyle,
                 VeskTextFieldKinds::BorderNone);
        frame.state = QStyle::State_Sunken;
        QCOMPARE((*upgradeOption<VeskStyleOptionLineEdit>(&frame, nullptr)).borderStyle,
                 VeskTextFieldKinds::BorderHighlight);
    }

    void overlayLookPassesDownThroughMenusOnly()
    {
        QWidget window;
        window.setProperty("hudOverlay", true);
        QMenu menu(&window);
        QMenu subMenu(&menu);
        // The anchor width is set on the sub-menu itself, whereas the overlay look has to come
        // from a menu above it. The window's own hudOverlay must not reach the sub-menu.
        subMenu.setProperty("menuBarPopupAnchorWidth", 60);

        VeskStyleOptionMenuItem option;
        option.initExtraFrom(&window);
        QVERIFY(!option.extraInitialized);
        option.initExtraFrom(&subMenu);
        QVERIFY(!option.hudOverlay);
        QCOMPARE(option.menuBarPopupAnchorWidth, 60);

        menu.setProperty("hudOverlay", true);
        option.initExtraFrom(&subMenu);
        QVERIFY(option.hudOverlay);
    }
};

} // namespace

VX_TEST_SUITE(StyleOptionTest)
#include "StyleOptionTest.moc"
