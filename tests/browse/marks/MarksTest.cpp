/*
 * Tests the three widgets that mark a photo: colour labels, star rating, and like or dislike. The
 * rating and verdict tests share one rule: a click changes the value and announces it once, while
 * a setter only updates the buttons and stays silent. The button states are condensed into short
 * strings, so a single comparison shows which ones are checked. The colour buttons are compared
 * with the widget's static colour tables and then with the pixels they paint.
 */
#include <support/Input.h>
#include <support/Pixels.h>
#include <support/SignalLog.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/browse/marks/VeskColorLabelsWidget.h>
#include <vxwidgets/browse/marks/VeskLikeDislikeWidget.h>
#include <vxwidgets/browse/marks/VeskRatingWidget.h>
#include <vxwidgets/controls/buttons/VeskColorButton.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>

#include <QTest>

namespace {

// Gives one character per star, so a rating of 3 reads "***..". findChildren lists direct children
// in the order they were added, so the result reads from left to right only while the stars are
// created in that order.
QString checkedStars(const VeskRatingWidget& inWidget)
{
    QString stars;
    for (const VeskStarToolButton* star : inWidget.findChildren<VeskStarToolButton*>())
        stars += star->isChecked() ? u'*' : u'.';
    return stars;
}

// Each button has its own place in the result, so both being checked at once would show as "LD"
// and not pass for either verdict.
QString checkedVerdict(const VeskLikeDislikeWidget& inWidget)
{
    const bool liked = inWidget.findChild<VeskLikeToolButton*>("mLikeButton")->isChecked();
    const bool disliked = inWidget.findChild<VeskDislikeToolButton*>("mDislikeButton")->isChecked();
    return QString(liked ? u'L' : u'.') + QChar(disliked ? u'D' : u'.');
}

class MarksTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    // The expected keys stand in alphabetical order because they are compared as a list. Each
    // table must still have six entries after a widget has been made.
    void colorButtonsWearTheirLabelsColours()
    {
        // The tables are filled before any widget asks for them, and a widget adds nothing to them.
        QCOMPARE(VeskColorLabelsWidget::checkedColors().keys(),
                 (QStringList{"Blue", "Green", "None", "Purple", "Red", "Yellow"}));
        const VeskColorLabelsWidget widget;
        QCOMPARE(VeskColorLabelsWidget::uncheckedColors().size(), 6);
        QCOMPARE(VeskColorLabelsWidget::disabledColors().size(), 6);

        // Pairs each button with its table key by hand, so a button wired to another label's
        // colours is caught.
        const std::pair<VeskColorButton*, QString> buttons[] = {
            {widget.colorRedButton(), "Red"},       {widget.colorYellowButton(), "Yellow"},
            {widget.colorGreenButton(), "Green"},   {widget.colorBlueButton(), "Blue"},
            {widget.colorPurpleButton(), "Purple"}, {widget.colorNoneButton(), "None"},
        };
        for (const auto& [button, label] : buttons) {
            QVERIFY(button->isCheckable() && !button->isChecked() && button->isEnabled());
            QCOMPARE(button->checkedColor(), VeskColorLabelsWidget::checkedColors().value(label));
            QCOMPARE(button->uncheckedColor(), VeskColorLabelsWidget::uncheckedColors().value(label));
            QCOMPARE(button->disabledColor(), VeskColorLabelsWidget::disabledColors().value(label));
        }
        // The loop only compares buttons with the tables. This fixed value also notices when the
        // table itself changes.
        QCOMPARE(widget.colorNoneButton()->disabledColor(), QColor(75, 75, 75));
        QCOMPARE(widget.colorBlueButton()->objectName(), "colorBlueButton");
    }

    // The states are checked in painted pixels, since a button may hold the right colours and
    // still draw with the wrong one.
    void checkedAndDisabledButtonsArePaintedInTheirColours()
    {
        VeskColorLabelsWidget widget;
        widget.colorBlueButton()->setChecked(true);
        QVERIFY(Test::showAndActivate(widget));
        const QImage blue = widget.colorBlueButton()->grab().toImage();
        QVERIFY(Test::countPixels(blue, QColor(80, 140, 240), 2) > 0);
        // Red is not checked, so its checked colour must be absent. This is the counterpart to the
        // blue button, which must show its own.
        QCOMPARE(Test::countPixels(widget.colorRedButton()->grab().toImage(), QColor(255, 90, 90), 2), 0);

        // Disabling the parent disables the buttons inside it, and each must then paint its own
        // disabled colour, the checked blue one included.
        widget.setEnabled(false);
        for (VeskColorButton* button : widget.findChildren<VeskColorButton*>()) {
            const QImage image = button->grab().toImage();
            QVERIFY2(Test::countPixels(image, button->disabledColor(), 2) > 0, qPrintable(button->objectName()));
        }
    }

    // Clicking the star that equals the present rating clears it: 3 with the third star gives 0.
    // Another star sets the rating to its own number, upwards (3 to 5) or downwards (5 to 1).
    void clickingAStarSetsOrClearsTheRating_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("star");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("stars");
        QTest::newRow("third of none") << 0 << 3 << 3 << "***..";
        QTest::newRow("third of three clears") << 3 << 3 << 0 << ".....";
        QTest::newRow("fifth of three") << 3 << 5 << 5 << "*****";
        QTest::newRow("first of five") << 5 << 1 << 1 << "*....";
    }

    void clickingAStarSetsOrClearsTheRating()
    {
        QFETCH(int, before);
        QFETCH(int, star);
        QFETCH(int, after);
        QFETCH(QString, stars);
        VeskRatingWidget widget;
        widget.setRating(before);
        Test::SignalLog log;
        log.watch(&widget, &VeskRatingWidget::ratingChanged, "rating");
        QVERIFY(Test::showAndActivate(widget));

        // The stars' object names count from 1, so the number in the table names the star
        // directly.
        QTest::mouseClick(widget.findChild<VeskStarToolButton*>(QStringLiteral("mRating%1ToolButton").arg(star)),
                          Qt::LeftButton);
        // The comparison covers the whole log, so a second announcement for the same click would
        // fail as well.
        QCOMPARE(log.take(), QStringLiteral("rating %1").arg(after));
        QCOMPARE(widget.rating(), after);
        QCOMPARE(checkedStars(widget), stars);
    }

    // Values outside 0 to 5 show as the nearest end: 9 fills the five stars and -1 none. The log
    // is read once at the end and so covers all three calls.
    void settingTheRatingFillsTheStarsSilently()
    {
        VeskRatingWidget widget;
        Test::SignalLog log;
        log.watch(&widget, &VeskRatingWidget::ratingChanged, "rating");
        widget.setRating(2);
        QCOMPARE(checkedStars(widget), "**...");
        widget.setRating(9);
        QCOMPARE(checkedStars(widget), "*****");
        widget.setRating(-1);
        QCOMPARE(checkedStars(widget), ".....");
        QVERIFY(log.isEmpty());
    }

    // 0 stands for neither, 1 for disliked and 2 for liked. Clicking the button that is already
    // checked goes back to 0, and the other button switches straight over, so liked with Dislike
    // gives 1. A value outside these, such as 7, behaves like neither.
    void likeAndDislikeClicksStepTheVerdict_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("checked");
        // A fresh widget counts as neither, so its first Like likes, as its first Dislike dislikes.
        QTest::newRow("fresh, like") << -1 << "mLikeButton" << 2 << "L.";
        QTest::newRow("fresh, dislike") << -1 << "mDislikeButton" << 1 << ".D";
        QTest::newRow("unknown, like") << 7 << "mLikeButton" << 2 << "L.";
        QTest::newRow("neither, like") << 0 << "mLikeButton" << 2 << "L.";
        QTest::newRow("neither, dislike") << 0 << "mDislikeButton" << 1 << ".D";
        QTest::newRow("disliked, like") << 1 << "mLikeButton" << 2 << "L.";
        QTest::newRow("disliked, dislike") << 1 << "mDislikeButton" << 0 << "..";
        QTest::newRow("liked, like") << 2 << "mLikeButton" << 0 << "..";
        QTest::newRow("liked, dislike") << 2 << "mDislikeButton" << 1 << ".D";
    }

    void likeAndDislikeClicksStepTheVerdict()
    {
        QFETCH(int, before);
        QFETCH(QString, button);
        QFETCH(int, after);
        QFETCH(QString, checked);
        VeskLikeDislikeWidget widget;
        // A row with -1 leaves the widget untouched. The next line then shows that a fresh widget
        // itself reports -1, and that 7 is handed back unchanged.
        if (before != -1)
            widget.setLikeDislikeState(BrowserItemUserFlag(before));
        QCOMPARE(widget.likeDislikeState(), BrowserItemUserFlag(before));
        Test::SignalLog log;
        log.watch(&widget, &VeskLikeDislikeWidget::likeDislikeStateChanged, "state");
        QVERIFY(Test::showAndActivate(widget));

        // Looks the button up through its base class, so one line serves both Like and Dislike by
        // the name in the table.
        QTest::mouseClick(widget.findChild<QAbstractButton*>(button), Qt::LeftButton);
        QCOMPARE(log.take(), QStringLiteral("state %1").arg(after));
        QCOMPARE(widget.likeDislikeState(), BrowserItemUserFlag(after));
        QCOMPARE(checkedVerdict(widget), checked);
    }

    // Going from like to dislike must uncheck the first button, and none must uncheck both. None
    // of the three calls may announce anything, since a host that stores the verdict on the signal
    // would otherwise react to its own update.
    void settingTheVerdictChecksItsButtonSilently()
    {
        VeskLikeDislikeWidget widget;
        QCOMPARE(checkedVerdict(widget), "..");
        Test::SignalLog log;
        log.watch(&widget, &VeskLikeDislikeWidget::likeDislikeStateChanged, "state");
        widget.setLikeDislikeState(BrowserItemUserFlagLike);
        QCOMPARE(checkedVerdict(widget), "L.");
        widget.setLikeDislikeState(BrowserItemUserFlagDislike);
        QCOMPARE(checkedVerdict(widget), ".D");
        widget.setLikeDislikeState(BrowserItemUserFlagNone);
        QCOMPARE(checkedVerdict(widget), "..");
        QVERIFY(log.isEmpty());
    }
};

} // namespace

VX_TEST_SUITE(MarksTest)
#include "MarksTest.moc"
