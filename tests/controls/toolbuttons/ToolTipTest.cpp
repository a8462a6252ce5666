/*
 * Checks the large animated tip from the request on a button to the content inside it.
 * askForToolTip sends the button a help event and shownTips looks for the result among the
 * application's top-level windows. Whether a tip opens depends on a static callback that all
 * buttons share, so a test that wants one installs it and tearDown removes it. The placement tests
 * skip the event and call showAndPosition on a tip of their own, and the last test drives the
 * content without any tip window.
 */
#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxwidgets/controls/toolbuttons/VeskToolButtons.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTip.h>
#include <vxwidgets/controls/toolbuttons/VeskToolTipContent.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMovie>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>

namespace {

const QString kAnimation = QStringLiteral(":/VXWidgets/ToolTips/ZoomPan.gif");

// Tips are windows of their own and not children of the button, so they have to be searched for
// among all top-level widgets. Hidden ones are left out.
QList<VeskToolTip*> shownTips()
{
    QList<VeskToolTip*> tips;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* tip = qobject_cast<VeskToolTip*>(window); tip && tip->isVisible())
            tips.append(tip);
    }
    return tips;
}

// Sending the event directly skips the hover delay, and delivery is done when the call returns, so
// callers can look for a tip straight away.
void askForToolTip(QWidget* inButton)
{
    QHelpEvent event(QEvent::ToolTip, {2, 2}, inButton->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(inButton, &event);
}

class ToolTipTest : public Test::ThemedSuite
{
    Q_OBJECT

    void tearDown() override
    {
        // The callback is static and would carry over into the next test.
        VeskToolButton::setShowLargeToolTipPref({});
        // Tips waiting in deleteLater are destroyed now, so that none is still around when the
        // next test counts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    // Each of the three requests lacks one condition: first there is no callback, then the
    // callback refuses, then the animation is gone. One check at the end covers them all.
    void needsAnAnimationAndTheHostsConsent()
    {
        VeskToolButton button;
        button.setToolTipImage(kAnimation);
        askForToolTip(&button);
        VeskToolButton::setShowLargeToolTipPref([] { return false; });
        askForToolTip(&button);
        VeskToolButton::setShowLargeToolTipPref([] { return true; });
        button.setToolTipImage({});
        askForToolTip(&button);
        QVERIFY(shownTips().isEmpty());
    }

    void oneTipLivesUntilThePointerOrItsButtonIsGone()
    {
        VeskToolButton::setShowLargeToolTipPref([] { return true; });
        QWidget window;
        window.setGeometry(20, 20, 700, 500);
        auto* zoom = new VeskZoomToolButton(&window);
        auto* crop = new VeskCropToolButton(&window);
        crop->move(0, 40);
        QVERIFY(Test::showAndActivate(window));

        askForToolTip(zoom);
        const QList<VeskToolTip*> first = shownTips();
        QCOMPARE(first.size(), 1);
        // Asking again on the same button keeps the tip that is open; a request on another button
        // replaces it.
        askForToolTip(zoom);
        QCOMPARE(shownTips(), first);

        askForToolTip(crop);
        QCOMPARE(shownTips().size(), 1);
        // The guarded pointer turns null when the tip is destroyed, which the steps below wait
        // for.
        const QPointer<VeskToolTip> second = shownTips().first();
        QCOMPARE(second->findChild<QLabel*>("mTitleLabel")->text(), crop->toolTip());

        QCursor::setPos(second->geometry().center());
        // While the pointer rests on the tip it must stay open, here for 1200 ms. Moving away to
        // the window's corner then closes it.
        QVERIFY(!QTest::qWaitFor([&] { return !second; }, 1200));
        QCursor::setPos(window.geometry().bottomRight());
        QTRY_VERIFY(!second);

        askForToolTip(crop);
        QCOMPARE(shownTips().size(), 1);
        // No events are processed between the deletion and the check, so the tip has to vanish
        // with its button at once.
        delete crop;
        QVERIFY(shownTips().isEmpty());
    }

    // Without a shortcut the plain tip is empty, so the title has to come from the tool's name.
    void titlesTheTipOfAToolWithoutAShortcutWithItsName()
    {
        VeskToolButton::setShowLargeToolTipPref([] { return true; });
        VeskAdjustableGradientToolButton button;
        QVERIFY(Test::showAndActivate(button));
        askForToolTip(&button);
        QCOMPARE(shownTips().size(), 1);
        QCOMPARE(shownTips().first()->findChild<QLabel*>("mTitleLabel")->text(), "Adjustable Gradient");
    }

    void opensOnTheWantedSide_data()
    {
        QTest::addColumn<VeskToolButton::ToolTipDirection>("direction");
        QTest::addColumn<QPoint>("buttonPos");
        QTest::addColumn<Qt::Corner>("buttonCorner");
        // The offset from the chosen corner is counted in whole tip widths and heights, because
        // the tip's size depends on its content. In the "left" row the button's corner is at (680,
        // 30) on screen, so a tip of width W must open at (680 - W, 30).
        QTest::addColumn<QPoint>("tipSizesAway");

        using enum VeskToolButton::ToolTipDirection;
        QTest::newRow("left") << ToolTipDirectionLeft << QPoint(660, 10) << Qt::TopLeftCorner << QPoint(-1, 0);
        QTest::newRow("left, low") << ToolTipDirectionLeft << QPoint(660, 560) << Qt::BottomLeftCorner
                                   << QPoint(-1, -1);
        QTest::newRow("right") << ToolTipDirectionRight << QPoint(10, 10) << Qt::TopRightCorner << QPoint(0, 0);
        QTest::newRow("right, low") << ToolTipDirectionRight << QPoint(10, 560) << Qt::BottomRightCorner
                                    << QPoint(0, -1);
        // The button ends 10 pixels from the window's right edge, so a tip starting at its left
        // side would stick out. The tip moves left until the right edges line up.
        QTest::newRow("below, at the edge")
            << ToolTipDirectionBelow << QPoint(660, 10) << Qt::BottomRightCorner << QPoint(-1, 0);
        QTest::newRow("above") << ToolTipDirectionAbove << QPoint(10, 560) << Qt::TopLeftCorner << QPoint(0, -1);
        // With room on the right the automatic choice opens there; the next row shows it turning
        // to the left at the window's edge.
        QTest::newRow("auto, nearest") << ToolTipDirectionAuto << QPoint(10, 10) << Qt::TopRightCorner << QPoint(0, 0);
        QTest::newRow("auto, at the edge")
            << ToolTipDirectionAuto << QPoint(660, 10) << Qt::TopLeftCorner << QPoint(-1, 0);
    }

    void opensOnTheWantedSide()
    {
        QFETCH(VeskToolButton::ToolTipDirection, direction);
        QFETCH(QPoint, buttonPos);
        QFETCH(Qt::Corner, buttonCorner);
        QFETCH(QPoint, tipSizesAway);

        QWidget window;
        window.setGeometry(20, 20, 700, 600);
        auto* button = new VeskToolButton(&window);
        button->setGeometry(QRect(buttonPos, QSize(30, 30)));
        button->setToolTipDirection(direction);
        window.show();

        const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
        // Indexed by Qt::Corner, so the order must follow its values: top left, top right, bottom
        // left, bottom right.
        const QPoint corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
        VeskToolTip tip;
        // The position passed in is the same corner for every row, so the differing results can
        // only come from the button and its direction.
        tip.showAndPosition(kAnimation, "Zoom", "Zoom and pan.", {}, rect.topRight(), button);
        QCOMPARE(tip.pos(),
                 corners[buttonCorner] + QPoint(tipSizesAway.x() * tip.width(), tipSizesAway.y() * tip.height()));
    }

    void staysByItsButtonAndOnScreenWhenTheWindowIsTooSmall()
    {
        VeskToolButton button;
        const QRect screen = button.screen()->availableGeometry();
        button.setGeometry(screen.right() - 50, 100, 30, 30);
        button.show();

        VeskToolTip tip;
        tip.showAndPosition(kAnimation, "Zoom", "Zoom and pan.", {}, button.pos(), &button);
        // The button is its own small window near the screen's edge. Unable to fit inside that
        // window, the tip goes below the button and is pushed left until it ends at the last
        // screen column.
        QCOMPARE(tip.geometry().topRight(), QPoint(screen.right(), button.geometry().bottom()));
        QVERIFY(tip.body()->parentWidget()->rect().contains(tip.body()->geometry()));
    }

    void contentEscapesTheLinkAndKeepsItsMovie()
    {
        QWidget body;
        auto* content = new VeskToolTipContent(&body);
        const auto* text = body.findChild<QLabel*>("mContentLabel");
        const auto* picture = body.findChild<QLabel*>("mMovieLabel");

        content->setToolTip(kAnimation, "Zoom", "Zoom and pan.", {});
        QVERIFY(!text->text().contains("Learn how"));
        // Held to show that a second call with the same picture goes on with the same movie
        // instead of loading a new one.
        const QPointer<QMovie> movie = picture->movie();
        QCOMPARE(movie->state(), QMovie::Running);

        // The quote and the tags would end the link early if they were written into the HTML as
        // they are, and the encoded space must not be decoded or encoded twice.
        const QString url = "https://example.com/a%20b?c=1&d=\"><b>injected</b>";
        content->setToolTip(kAnimation, "Zoom", "Zoom to %3.", url);
        QCOMPARE(picture->movie(), movie);
        // Parsing the label's text checks what a reader gets, whichever way of escaping was used.
        // The marker in the description must also come through untouched.
        QTextDocument document;
        document.setHtml(text->text());
        QCOMPARE(document.toPlainText().simplified(), "Zoom to %3. Learn how");
        QCOMPARE(document.find("Learn").charFormat().anchorHref(), url);
    }
};

} // namespace

VX_TEST_SUITE(ToolTipTest)
#include "ToolTipTest.moc"
