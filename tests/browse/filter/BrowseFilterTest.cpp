/*
 * Drives a VeskBrowseFilter through clicks, keys and direct calls, then checks three results: the
 * search parameters it yields, how many times it emits criteriaChanged, and what its child widgets
 * show. Parts finds those children by name and condenses the checked buttons into a short string,
 * while paramsOf asks the bar for its criteria in a fresh parameter object. A signal spy is set up
 * after any preparation that should not count, so its count covers just the steps under test.
 * Later tests compare the label names with the colour tables and measure the drawn icons in both
 * themes.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/filter/VeskBrowseFilter.h>
#include <vxwidgets/browse/marks/VeskColorLabelsWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/fields/VeskSearchEdit.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

#include <vxcore/catalogue/VXMetaDataColors.h>
#include <vxcore/catalogue/VXQtBrowseUtils.h>

#include <QElapsedTimer>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Params = VXExploreSearchParams;
using Flags = QList<VXMetaDataUserFlags>;

/// The bar's parts, found as a host's style sheet or test would find them.
struct Parts
{
    // findChild searches the bar's descendants by type and object name and gives null when nothing
    // matches. The names are therefore part of what these tests depend on: a child renamed in the
    // bar must be renamed here too, or the tests will follow a null pointer.
    explicit Parts(VeskBrowseFilter& inBar)
        : like(inBar.findChild<VeskToolButton*>("likeButton"))
        , notSet(inBar.findChild<VeskToolButton*>("notSetButton"))
        , dislike(inBar.findChild<VeskToolButton*>("dislikeButton"))
        , comparison(inBar.findChild<VeskToolButton*>("ratingFilterPopup"))
        , stars(inBar.findChild<VeskRatingWidget*>("mFilterRating"))
        , colors(inBar.findChild<VeskColorLabelsWidget*>("mColorButtons"))
        , text(inBar.findChild<VeskSearchEdit*>("mFilterText"))
        , reset(inBar.findChild<VeskResetToolButton*>("resetButton"))
    {
    }

    /// The checked buttons, as "L.D" for like and dislike, then "RN" and the like for the colours.
    QString checked() const
    {
        // The letter's place matters as well as the letter, since N stands both for the not-set
        // flag and for the colour none. With notSet alone checked the result is ".N. ......"; with
        // the none and blue swatches checked it is "... N...B.".
        QString result;
        for (const VeskToolButton* button : {like, notSet, dislike})
            result += button->isChecked() ? button->objectName().front().toUpper() : u'.';
        result += u' ';
        const std::pair<VeskColorButton*, char16_t> swatches[] = {
            {colors->colorNoneButton(), u'N'},  {colors->colorRedButton(), u'R'},  {colors->colorYellowButton(), u'Y'},
            {colors->colorGreenButton(), u'G'}, {colors->colorBlueButton(), u'B'}, {colors->colorPurpleButton(), u'P'},
        };
        for (const auto& [button, letter] : swatches)
            result += button->isChecked() ? letter : u'.';
        return result;
    }

    // Compares the whole text, case included, and gives null when no action has it. Callers
    // trigger the result directly, so they must pass a text exactly as the menu shows it.
    QAction* comparisonAction(const QString& inText) const
    {
        for (QAction* action : comparison->menu()->actions()) {
            if (action->text() == inText)
                return action;
        }
        return nullptr;
    }

    // The bar owns these widgets and Parts merely points at them, so a Parts must not be used
    // after its bar is gone. The tests keep to this by declaring it after the bar.
    VeskToolButton* const like;
    VeskToolButton* const notSet;
    VeskToolButton* const dislike;
    VeskToolButton* const comparison;
    VeskRatingWidget* const stars;
    VeskColorLabelsWidget* const colors;
    VeskSearchEdit* const text;
    VeskResetToolButton* const reset;
};

// Starts from empty parameters on purpose: getParams leaves alone what the bar has no criterion
// for, so a reused object could still hold values from an earlier call.
Params paramsOf(VeskBrowseFilter& inBar)
{
    Params params;
    inBar.getParams(params);
    return params;
}

// Two icons cannot be compared usefully as QIcon objects, so both sides are rendered to pixels.
// The fixed size and the ratio of 1.0 keep the comparison independent of the screen the test runs
// on.
QImage iconImage(const QIcon& inIcon)
{
    return inIcon.pixmap(QSize(15, 15), 1.0).toImage();
}

// Qt Test runs the private slots as tests and takes a slot ending in _data as the source of rows
// for the slot named without that ending, so the two must be renamed together. Tests that need a
// bar build their own, which keeps criteria from leaking between them.
class BrowseFilterTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void aNewBarHoldsNoCriterion()
    {
        VeskBrowseFilter bar;
        const Parts parts(bar);
        QCOMPARE(bar.objectName(), "VeskBrowseFilter");
        // Equal minimum and maximum heights mean that a layout can neither stretch nor squeeze the
        // bar vertically.
        QCOMPARE(bar.minimumHeight(), 36);
        QCOMPARE(bar.maximumHeight(), 36);
        QCOMPARE(parts.checked(), "... ......");
        QCOMPARE(parts.stars->rating(), 0);
        QCOMPARE(parts.comparison->toolTip(), "Greater Than or Equal To");
        QCOMPARE(iconImage(parts.comparison->icon()),
                 iconImage(VXWidgetsLoadIcon(":/VXWidgets/Browse/BrowseFilterGreaterThan.png")));
        QCOMPARE(parts.text->text(), QString());
        QCOMPARE(parts.text->placeholderText(), "Filter Text");
        QCOMPARE(parts.like->toolTip(), "Show liked photos");
        QVERIFY(paramsOf(bar).isEmpty());

        // The comparison menu opens on a press, and lists the three choices.
        QCOMPARE(parts.comparison->popupMode(), QToolButton::InstantPopup);
        QStringList choices;
        for (const QAction* action : parts.comparison->menu()->actions())
            choices << action->text();
        QCOMPARE(choices, (QStringList{"Equal", "Less Than or Equal", "Greater Than or Equal"}));
    }

    // Each row holds the steps to carry out, the parameters they must lead to, the string expected
    // from Parts::checked() and the number of criteriaChanged signals. The small lambdas build
    // expected parameters with a single criterion, so a row also fails if the bar adds a second
    // one.
    void criteriaReachTheParameters_data()
    {
        QTest::addColumn<std::function<void(VeskBrowseFilter&, const Parts&)>>("choose");
        QTest::addColumn<Params>("expected");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("signals");

        using Choose = std::function<void(VeskBrowseFilter&, const Parts&)>;
        const auto rating = [](int inRating, VXExploreSearchOperator inOperator) {
            Params params;
            params.setRating(Params::_Value(inRating), inOperator);
            return params;
        };
        const auto flags = [](const Flags& inFlags) {
            Params params;
            params.setUserFlags(inFlags, kSearchOperatorEqual);
            return params;
        };
        const auto labels = [](const QStringList& inLabels) {
            Params params;
            params.setLabels(inLabels, kSearchOperatorEqual);
            return params;
        };
        const auto text = [](const QString& inText) {
            Params params;
            params.setEverything(inText, kSearchOperatorContains);
            return params;
        };

        // The lambda is wrapped in Choose because Qt Test requires the streamed value to have
        // exactly the column's type. Picking the comparison signals once and clicking the star
        // once more, hence 2. Index 2 is the third star, which relies on findChildren listing the
        // stars from left to right.
        QTest::newRow("three stars, equal") << Choose([](VeskBrowseFilter&, const Parts& inParts) {
            inParts.comparisonAction("Equal")->trigger();
            QTest::mouseClick(inParts.stars->findChildren<VeskStarToolButton*>().at(2), Qt::LeftButton);
        }) << rating(3, kSearchOperatorEqual)
                                            << "... ......" << 2;
        // A comparison without a rating is no criterion, so the parameters stay empty. The change
        // is signalled all the same, hence 1.
        QTest::newRow("no stars, whatever the comparison") << Choose([](VeskBrowseFilter&, const Parts& inParts) {
            inParts.comparisonAction("Less Than or Equal")->trigger();
        }) << Params() << "... ......" << 1;
        // Clicking the star that marks the present rating takes the rating back to zero:
        // setRating(2) signals once, and the click on the second star, at index 1, signals again.
        QTest::newRow("the lit star clicked again") << Choose([](VeskBrowseFilter& ioBar, const Parts& inParts) {
            ioBar.setRating(2);
            QTest::mouseClick(inParts.stars->findChildren<VeskStarToolButton*>().at(1), Qt::LeftButton);
        }) << Params() << "... ......" << 2;
        // The flag buttons do not exclude one another: the second click adds to the first, and
        // both flags end up in one list.
        QTest::newRow("liked, then disliked") << Choose([](VeskBrowseFilter&, const Parts& inParts) {
            QTest::mouseClick(inParts.like, Qt::LeftButton);
            QTest::mouseClick(inParts.dislike, Qt::LeftButton);
        }) << flags({kMetaDataUserFlagLiked, kMetaDataUserFlagDisliked})
                                              << "L.D ......" << 2;
        QTest::newRow("liked taken back") << Choose([](VeskBrowseFilter&, const Parts& inParts) {
            QTest::mouseClick(inParts.like, Qt::LeftButton);
            QTest::mouseClick(inParts.dislike, Qt::LeftButton);
            QTest::mouseClick(inParts.like, Qt::LeftButton);
        }) << flags({kMetaDataUserFlagDisliked})
                                          << "..D ......" << 3;
        // Adding a flag that is already chosen neither repeats it in the list nor signals, so two
        // calls give one entry and one signal.
        QTest::newRow("not set, from code, twice") << Choose([](VeskBrowseFilter& ioBar, const Parts&) {
            ioBar.addFlag(kMetaDataUserFlagNotSet);
            ioBar.addFlag(kMetaDataUserFlagNotSet);
        }) << flags({kMetaDataUserFlagNotSet}) << ".N. ......"
                                                   << 1;
        QTest::newRow("a flag removed that was never chosen")
            << Choose([](VeskBrowseFilter& ioBar, const Parts&) { ioBar.removeFlag(kMetaDataUserFlagLiked); })
            << Params() << "... ......" << 0;
        // None is a label like the colours: choosing it joins Blue instead of clearing it.
        QTest::newRow("blue, then none") << Choose([](VeskBrowseFilter&, const Parts& inParts) {
            QTest::mouseClick(inParts.colors->colorBlueButton(), Qt::LeftButton);
            QTest::mouseClick(inParts.colors->colorNoneButton(), Qt::LeftButton);
        }) << labels({"Blue", "None"}) << "... N...B."
                                         << 2;
        // A click and addLabel work on the same set of labels, so the call finds Red already there
        // and adds no second entry and no second signal.
        QTest::newRow("red added when it is chosen") << Choose([](VeskBrowseFilter& ioBar, const Parts& inParts) {
            QTest::mouseClick(inParts.colors->colorRedButton(), Qt::LeftButton);
            ioBar.addLabel("Red");
        }) << labels({"Red"}) << "... .R...." << 1;
        // The label is kept and reaches the parameters even though no button can show it, so the
        // set of labels cannot be read back from the swatches.
        QTest::newRow("a name that no swatch shows")
            << Choose([](VeskBrowseFilter& ioBar, const Parts&) { ioBar.addLabel("Orange"); }) << labels({"Orange"})
            << "... ......" << 1;
        // The parameters carry the name just as it was given, not as None, although the swatch for
        // none is the one that lights up.
        QTest::newRow("an empty name is no label")
            << Choose([](VeskBrowseFilter& ioBar, const Parts&) { ioBar.addLabel(""); }) << labels({""}) << "... N....."
            << 1;
        // The removal finds nothing to remove, so Green stays and the single signal is the one
        // from adding it.
        QTest::newRow("names match case by case") << Choose([](VeskBrowseFilter& ioBar, const Parts&) {
            ioBar.addLabel("Green");
            ioBar.removeLabel("green");
        }) << labels({"Green"}) << "... ...G.." << 1;
        QTest::newRow("a label removed") << Choose([](VeskBrowseFilter& ioBar, const Parts&) {
            ioBar.addLabel("Green");
            ioBar.addLabel("Purple");
            ioBar.removeLabel("Green");
        }) << labels({"Purple"}) << "... .....P"
                                         << 3;
        // Text set from code takes effect at once, without the pause that typing waits for: the
        // count is read straight after the steps and is already 1. The repeated call changes
        // nothing and stays silent.
        QTest::newRow("text from code, twice") << Choose([](VeskBrowseFilter& ioBar, const Parts&) {
            ioBar.setFilterText("harbour");
            ioBar.setFilterText("harbour");
        }) << text("harbour") << "... ......" << 1;
        // The first rating signals, the repeat does not, and the new comparison does: 1 + 0 + 1 =
        // 2.
        QTest::newRow("the same rating twice") << Choose([](VeskBrowseFilter& ioBar, const Parts&) {
            ioBar.setRating(4);
            ioBar.setRating(4);
            ioBar.setRatingOperator(kSearchOperatorLessThanOrEqual);
        }) << rating(4, kSearchOperatorLessThanOrEqual)
                                               << "... ......" << 2;
    }

    void criteriaReachTheParameters()
    {
        // The comma in this type is harmless to the macro because it stands inside parentheses. A
        // type with a bare comma between angle brackets would be split into two macro arguments.
        QFETCH(const std::function<void(VeskBrowseFilter&, const Parts&)>, choose);
        QFETCH(const Params, expected);
        QFETCH(const QString, checked);
        // This name compiles as a variable only where Qt's own signals keyword is switched off;
        // otherwise the preprocessor would replace it.
        QFETCH(const int, signals);

        VeskBrowseFilter bar;
        const Parts parts(bar);
        QVERIFY(Test::showAndActivate(bar));
        QSignalSpy changes(&bar, &VeskBrowseFilter::criteriaChanged);
        choose(bar, parts);
        QCOMPARE(changes.count(), signals);
        QCOMPARE(parts.checked(), checked);
        QCOMPARE(paramsOf(bar), expected);
    }

    // The bar replaces a criterion as a whole, operator included: Blue with "not equal" becomes
    // Red with "equal". The text survives because the bar has none of its own to put in its place.
    void criteriaAddToWhatTheParametersHold()
    {
        VeskBrowseFilter bar;
        bar.addLabel("Red");
        Params params;
        params.setEverything("kept", kSearchOperatorContains);
        params.setLabels({"Blue"}, kSearchOperatorNotEqual);
        bar.getParams(params);
        QCOMPARE(params.everything()->value, "kept");
        QCOMPARE(params.labels()->value, QStringList{"Red"});
        QCOMPARE(params.labels()->op, kSearchOperatorEqual);
    }

    void theComparisonShowsWhatWasChosen_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<VXExploreSearchOperator>("op");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("icon");

        QTest::newRow("equal") << "Equal" << kSearchOperatorEqual << "Equal To"
                               << ":/VXWidgets/Browse/BrowseFilterEquals.png";
        QTest::newRow("at most") << "Less Than or Equal" << kSearchOperatorLessThanOrEqual << "Less Than or Equal To"
                                 << ":/VXWidgets/Browse/BrowseFilterLessThan.png";
        QTest::newRow("at least, as shown")
            << "Greater Than or Equal" << kSearchOperatorGreaterThanOrEqual << "Greater Than or Equal To"
            << ":/VXWidgets/Browse/BrowseFilterGreaterThan.png";
    }

    void theComparisonShowsWhatWasChosen()
    {
        QFETCH(const QString, choice);
        QFETCH(const VXExploreSearchOperator, op);
        QFETCH(const QString, toolTip);
        QFETCH(const QString, icon);

        VeskBrowseFilter bar;
        const Parts parts(bar);
        // The operator travels with the rating, so without a star there would be no rating to read
        // it from at the end. The spy comes after this call so that the rating's own signal is not
        // counted.
        bar.setRating(1);
        QSignalSpy changes(&bar, &VeskBrowseFilter::criteriaChanged);
        // The menu was used, so even the comparison already shown counts as a change.
        parts.comparisonAction(choice)->trigger();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(parts.comparison->toolTip(), toolTip);
        QCOMPARE(iconImage(parts.comparison->icon()), iconImage(VXWidgetsLoadIcon(icon)));
        QCOMPARE(paramsOf(bar).rating()->op, op);
    }

    // Unlike a choice from the menu, setRatingOperator compares with the present value first.
    // Greater than or equal is the default, so the first call is silent and the second one
    // signals.
    void settingTheComparisonFromCodeSaysSoOnlyWhenItChanges()
    {
        VeskBrowseFilter bar;
        const Parts parts(bar);
        QSignalSpy changes(&bar, &VeskBrowseFilter::criteriaChanged);
        bar.setRatingOperator(kSearchOperatorGreaterThanOrEqual);
        QCOMPARE(changes.count(), 0);
        bar.setRatingOperator(kSearchOperatorLessThanOrEqual);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(parts.comparison->toolTip(), "Less Than or Equal To");
        QCOMPARE(iconImage(parts.comparison->icon()),
                 iconImage(VXWidgetsLoadIcon(":/VXWidgets/Browse/BrowseFilterLessThan.png")));
    }

    void typingIsTakenWhenItPauses()
    {
        VeskBrowseFilter bar;
        const Parts parts(bar);
        QVERIFY(Test::showAndActivate(bar));
        QSignalSpy changes(&bar, &VeskBrowseFilter::criteriaChanged);

        parts.text->setFocus();
        QTest::keyClick(parts.text, Qt::Key_D);
        QTest::keyClick(parts.text, Qt::Key_U);
        // The clock starts after the last key, so what it measures cannot exceed the real wait
        // since that key. The two checks that follow run before the event loop gets time to end
        // the pause; QTRY_COMPARE then keeps the loop running until the signal arrives.
        QElapsedTimer sinceLastKey;
        sinceLastKey.start();
        QCOMPARE(changes.count(), 0);
        QVERIFY(paramsOf(bar).isEmpty());
        QTRY_COMPARE(changes.count(), 1);
        // Coarse timers may fire a little early.
        QVERIFY2(sinceLastKey.elapsed() >= 380, qPrintable(QString::number(sinceLastKey.elapsed())));
        QCOMPARE(paramsOf(bar).everything()->value, "du");

        // The field's own clear button takes effect at once.
        QTest::keyClick(parts.text, Qt::Key_N);
        // The clear button is found by place rather than by name: a visible button whose centre
        // lies in the right half of the field. It is looked up after a key has been typed, so the
        // field holds text to clear.
        VeskToolButton* clear = nullptr;
        for (VeskToolButton* button : parts.text->findChildren<VeskToolButton*>()) {
            if (button->isVisible() && button->geometry().center().x() > parts.text->width() / 2)
                clear = button;
        }
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        // A plain comparison, not QTRY_COMPARE, because waiting would hide a clear that is delayed
        // like typing. The count goes from 1 straight to 2, so the "n" typed just before has not
        // been reported on its own.
        QCOMPARE(changes.count(), 2);
        QVERIFY(paramsOf(bar).isEmpty());
        QCOMPARE(parts.text->text(), QString());
    }

    void withdrawnCriteriaTakeNoPart()
    {
        VeskBrowseFilter bar;
        const Parts parts(bar);
        bar.setFilterText("dusk");
        bar.setRating(3);
        bar.addLabel("Red");
        bar.addFlag(kMetaDataUserFlagLiked);
        QSignalSpy changes(&bar, &VeskBrowseFilter::criteriaChanged);

        // The second argument offers the labels and the fourth the text. Withdrawing the text
        // empties the field for good: it is still absent when the next call offers it again,
        // unlike the other criteria. None of these calls signals a change.
        bar.updateState(true, true, true, false);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(parts.text->text(), QString());
        QVERIFY(!paramsOf(bar).everything());

        // Withdrawn rating, labels and flags are kept, and come back when they are offered again.
        bar.updateState(false, false, false, true);
        QVERIFY(!parts.comparison->isEnabled() && !parts.stars->isEnabled() && !parts.colors->isEnabled());
        QVERIFY(parts.reset->isEnabled());
        QVERIFY(paramsOf(bar).isEmpty());
        bar.updateState(true, true, true, true);
        const Params params = paramsOf(bar);
        QCOMPARE(params.rating()->value.value, QVariant(3));
        QCOMPARE(params.labels()->value, QStringList{"Red"});
        QCOMPARE(params.userFlags()->value, Flags{kMetaDataUserFlagLiked});
        QCOMPARE(changes.count(), 0);

        // A withdrawn text field takes no focus either.
        QVERIFY(Test::showAndActivate(bar));
        bar.updateState(true, true, true, false);
        bar.focusFilterText();
        QVERIFY(!parts.text->hasFocus());
        bar.updateState(true, true, true, true);
        bar.focusFilterText();
        QVERIFY(parts.text->hasFocus());
    }

    // Disabling a window makes isEnabled() false for its children too, so the bar cannot take that
    // as a sign that a criterion was withdrawn. What counts is what updateState was last told. The
    // window owns the bar and deletes it.
    void aBarDisabledWithItsWindowStillFilters()
    {
        QWidget window;
        auto* bar = new VeskBrowseFilter(&window);
        bar->setFilterText("dusk");
        bar->setRating(3);
        bar->addLabel("Red");
        bar->addFlag(kMetaDataUserFlagLiked);
        const Params offered = paramsOf(*bar);
        window.setEnabled(false);
        QCOMPARE(paramsOf(*bar), offered);
        // A criterion withdrawn while the window is disabled is left out all the same.
        bar->updateState(true, false, true, true);
        QVERIFY(!paramsOf(*bar).labels());
        QCOMPARE(paramsOf(*bar).userFlags()->value, Flags{kMetaDataUserFlagLiked});
    }

    void resetClearsEverything()
    {
        VeskBrowseFilter bar;
        const Parts parts(bar);
        QVERIFY(Test::showAndActivate(bar));
        // Sets every kind of criterion and also moves the comparison off its default, so that a
        // reset which forgot one of them would show.
        const auto choose = [&bar] {
            bar.setFilterText("dusk");
            bar.setRating(5);
            bar.setRatingOperator(kSearchOperatorEqual);
            bar.addLabel("Yellow");
            bar.addFlag(kMetaDataUserFlagDisliked);
        };
        choose();
        QSignalSpy changes(&bar, &VeskBrowseFilter::criteriaChanged);
        bar.reset(false);
        QCOMPARE(changes.count(), 0);
        QVERIFY(paramsOf(bar).isEmpty());
        QCOMPARE(parts.checked(), "... ......");
        QCOMPARE(parts.stars->rating(), 0);
        QCOMPARE(parts.text->text(), QString());
        QCOMPARE(parts.comparison->toolTip(), "Greater Than or Equal To");

        choose();
        // The spy is already listening while choose() runs again, so the signals from that must be
        // dropped. The button then has to report the whole reset as one change, not one for each
        // criterion.
        changes.clear();
        QTest::mouseClick(parts.reset, Qt::LeftButton);
        QCOMPARE(changes.count(), 1);
        QVERIFY(paramsOf(bar).isEmpty());
        QCOMPARE(parts.checked(), "... ......");
        // After a reset, the rating stands on its own against the default comparison.
        bar.setRating(2);
        QCOMPARE(paramsOf(bar).rating()->op, kSearchOperatorGreaterThanOrEqual);
    }

    void labelNamesAgreeWithTheColourTables()
    {
        // The filter stores the names that cells look colours up by, and that the catalogue's colours answer to.
        std::pair<QString, QString> (*const colors[])() = {
            VXQtBrowseUtils::colorNone,  VXQtBrowseUtils::colorRed,  VXQtBrowseUtils::colorYellow,
            VXQtBrowseUtils::colorGreen, VXQtBrowseUtils::colorBlue, VXQtBrowseUtils::colorPurple,
        };
        QStringList names;
        for (const auto color : colors) {
            const QString name = color().first;
            names << name;
            // Checked first because value() gives a default, invalid colour for a missing name,
            // which would make the comparison below fail without saying why.
            QVERIFY2(VeskColorLabelsWidget::checkedColors().contains(name), qPrintable(name));
            float red = 0, green = 0, blue = 0, alpha = 0;
            VXMetaDataGetColorFromString(name, red, green, blue, alpha);
            // The look-up fills its floats on the scale of 0 to 255, as QColor's integer
            // constructor expects, so a plain conversion to int is enough.
            QCOMPARE(QColor(int(red), int(green), int(blue), int(alpha)),
                     VeskColorLabelsWidget::checkedColors().value(name));
        }
        QCOMPARE(names, (QStringList{"None", "Red", "Yellow", "Green", "Blue", "Purple"}));

        // Any capitalisation finds a label's colour; an unknown or empty name gets the opaque colour of none, so that
        // no caller builds an invalid colour from it.
        const std::pair<QString, QString> lookUps[] = {{"rED", "Red"}, {"Orange", "None"}, {"", "None"}};
        for (const auto& [name, meant] : lookUps) {
            // Starting from -1 exposes a look-up that leaves its outputs untouched, since
            // QColor(-1, -1, -1, -1) is invalid and equals no table entry. Capitals are ignored
            // here, whereas the bar's own removeLabel does heed them.
            float red = -1, green = -1, blue = -1, alpha = -1;
            VXMetaDataGetColorFromString(name, red, green, blue, alpha);
            QCOMPARE(QColor(int(red), int(green), int(blue), int(alpha)),
                     VeskColorLabelsWidget::checkedColors().value(meant));
        }
    }

    void resetStandsWithTheFlagsAtTheirSize()
    {
        VeskBrowseFilter bar;
        const Parts parts(bar);
        // Icons are rendered at the bar's own pixel ratio and the same ratio goes to the
        // measurement, so sizes are judged as they appear on this screen.
        const qreal ratio = bar.devicePixelRatioF();
        QList<std::pair<QString, QImage>> shown;
        // The cross of dislike is drawn smaller, as a cross is, and would say nothing of the others' size.
        const VeskToolButton* const row[] = {parts.like, parts.notSet, parts.reset};
        for (const VeskToolButton* button : row)
            shown.append({button->objectName(), button->icon().pixmap(button->iconSize(), ratio).toImage()});
        const QString uneven = Test::unevenInk(shown, ratio, parts.like->iconSize().width());
        QVERIFY2(uneven.isEmpty(), qPrintable(uneven));
    }

    void flagPicturesStandOutInEveryTheme_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("checked");
        QTest::newRow("dark") << "dark" << false;
        QTest::newRow("dark, checked") << "dark" << true;
        QTest::newRow("light") << "light" << false;
        QTest::newRow("light, checked") << "light" << true;
    }

    void flagPicturesStandOutInEveryTheme()
    {
        QFETCH(const QString, theme);
        QFETCH(const bool, checked);
        Test::applyTheme(theme);
        // A failed check returns from the function at once, so the theme is restored by a guard
        // rather than by a last statement. The guard is declared before the bar and therefore runs
        // after the bar has been destroyed.
        const auto restore = qScopeGuard([] { Test::applyTheme(); });

        VeskBrowseFilter bar;
        const Parts parts(bar);
        QVERIFY(Test::showAndActivate(bar));
        QHash<const VeskToolButton*, double> contrasts;
        for (VeskToolButton* button : {parts.like, parts.notSet, parts.dislike, parts.comparison}) {
            if (button->isCheckable())
                button->setChecked(checked);
            // A button's geometry is relative to its parent, while grab wants the bar's
            // coordinates, so the parent's offset is added. A button at (4, 3) in a parent at
            // (100, 0) is grabbed from (104, 3).
            const QImage shot =
                bar.grab(button->geometry().translated(button->parentWidget()->mapTo(&bar, QPoint()))).toImage();
            // The top left corner shows the button's background.
            const double contrast = Test::strongestContrast(shot, shot.pixelColor(0, 0));
            contrasts[button] = contrast;
            QVERIFY2(contrast >= 3, qPrintable(QStringLiteral("%1: %2").arg(button->objectName()).arg(contrast)));
        }
        // Unchosen, the flags are drawn in the ink of the comparison beside them: a dimmer one would pass for a
        // disabled choice.
        if (checked)
            return;
        for (const VeskToolButton* flag : {parts.like, parts.notSet, parts.dislike}) {
            // The small allowance absorbs rendering differences: if the comparison reaches a
            // contrast of 10, a flag needs at least 9.7. This relies on the loop above having
            // measured the comparison too.
            QVERIFY2(contrasts[flag] >= 0.97 * contrasts[parts.comparison],
                     qPrintable(QStringLiteral("%1: %2 beside the comparison's %3")
                                    .arg(flag->objectName())
                                    .arg(contrasts[flag])
                                    .arg(contrasts[parts.comparison])));
        }
    }
};

} // namespace

// The class uses Q_OBJECT inside a source file, so the code generated by moc has to be included
// here, after the class is complete; without it the meta-object would have no definition.
VX_TEST_SUITE(BrowseFilterTest)
#include "BrowseFilterTest.moc"
