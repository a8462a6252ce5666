/*
 * Drives a curves panel the way a host and a user would, through its channel buttons, number
 * fields, mouse drags and updateCurve(), and checks what it shows and which signals it sends. User
 * edits must reach the host through curveChanging and curveChanged, while curves loaded from code
 * must stay silent. Keyboard focus is state that several tests share: a focused field holds back
 * histogram requests, and Return both applies the typed value and gives the focus up.
 */
#include "CurveEditor.h"

#include <support/HistogramProvider.h>
#include <support/Pixels.h>
#include <support/ThemedSuite.h>

#include <vxcore/base/VXRef.h>
#include <vxwidgets/controls/buttons/VeskButton.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>
#include <vxwidgets/controls/toolbuttons/VeskToolButton.h>
#include <vxwidgets/editors/curves/VeskCurvesWidget.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <optional>

namespace {

// Looks a child up by type and object name together. The result is null when either does not match
// and callers dereference it at once, so the object names of the form are part of what these tests
// rely on.
template <typename Child>
Child* child(const VeskCurvesWidget& inPanel, const char* inName)
{
    return inPanel.findChild<Child*>(QLatin1String(inName));
}

// Gives the texts of the checked buttons in a fixed order. Comparing with a one-element list
// therefore also proves the choice exclusive: with both the first and last button checked the
// result would be {"All", "Blue"}.
QStringList checkedButtons(const VeskCurvesWidget& inPanel)
{
    QStringList checked;
    for (const char* name : {"rgbChannelButton", "redChannelButton", "greenChannelButton", "blueChannelButton"}) {
        if (child<VeskButton>(inPanel, name)->isChecked())
            checked << child<VeskButton>(inPanel, name)->text();
    }
    return checked;
}

class VeskCurvesWidgetTest : public Test::ThemedSuite
{
    Q_OBJECT

private Q_SLOTS:
    void buildsItsForm()
    {
        VeskCurvesWidget panel;
        QCOMPARE(panel.objectName(), QStringLiteral("VeskCurvesWidget"));
        QCOMPARE(panel.windowTitle(), QStringLiteral("Curves"));
        QCOMPARE(checkedButtons(panel), QStringList{"All"});
        QCOMPARE(panel.getDropButton()->toolTip(), QStringLiteral("Adjust the brightness of the area"));
        QCOMPARE(panel.getDropButton()->size(), QSize(32, 32));
        QVERIFY(!panel.getDropButton()->icon().isNull());
        QCOMPARE(panel.getHistogramWidget(), child<VeskBezierWidget>(panel, "bezierWidget"));
        // Without a curve there is nothing to edit, so the current type reads -1 afterwards. It is
        // cast to int for the comparison with that plain number.
        panel.updateCurve(kVXBezierCurveRed, nullptr);
        QCOMPARE(int(panel.getHistogramWidget()->getCurrentCurveType()), -1);
        for (const char* name : {"inEdit", "outEdit"}) {
            QCOMPARE(child<VeskIntLineEdit>(panel, name)->maximum(), 255);
            QCOMPARE(child<VeskIntLineEdit>(panel, name)->focusPolicy(), Qt::ClickFocus);
        }
    }

    void channelButtonsSwitchTheCurve()
    {
        VeskCurvesWidget panel;
        QSignalSpy switched(&panel, &VeskCurvesWidget::curveTypeChanged);
        // The second click lands on a button that is already checked. It must stay checked and
        // still send the signal, so the count equals the click number.
        for (int click = 1; click <= 2; ++click) {
            child<VeskButton>(panel, "blueChannelButton")->click();
            QCOMPARE(checkedButtons(panel), QStringList{"Blue"});
            QCOMPARE(panel.getHistogramWidget()->getCurrentCurveType(), kVXBezierCurveBlue);
            QCOMPARE(switched.size(), click);
            QCOMPARE(switched.last().at(0).value<VXBezierCurveType>(), kVXBezierCurveBlue);
        }
        panel.setActiveCurve(kVXBezierCurveGreen);
        QCOMPARE(checkedButtons(panel), QStringList{"Green"});
        QCOMPARE(panel.getHistogramWidget()->getCurrentCurveType(), kVXBezierCurveGreen);
        // Still the two signals from the clicks: setActiveCurve() moves the buttons and the curve
        // without reporting a switch.
        QCOMPARE(switched.size(), 2);
    }

    void fieldsFollowAndMoveTheSelectedPoint()
    {
        VeskCurvesWidget panel;
        QVERIFY(Test::showAndActivate(panel));
        auto* in = child<VeskIntLineEdit>(panel, "inEdit");
        auto* out = child<VeskIntLineEdit>(panel, "outEdit");
        QSignalSpy inEdits(in, &VeskIntLineEditBase::valueChanged);
        QSignalSpy outEdits(out, &VeskIntLineEditBase::valueChanged);
        QList<VXRef<VXBezierCurve>> changed;
        connect(&panel, &VeskCurvesWidget::curveChanged, this,
                [&](VXBezierCurveType, VXBezierCurve* inCurve) { changed << VXRef<VXBezierCurve>(inCurve); });

        panel.setActiveCurve(kVXBezierCurveComposite);
        const Test::CurveMouse mouse(*panel.getHistogramWidget());
        mouse.drag({105, 104}, {105, 60});
        // The numbers fit a 210-pixel curve mapped onto 0 to 255, with y counted from the bottom:
        // 105 * 255 / 209 gives 128, and (209 - 60) * 255 / 209 gives 182.
        QCOMPARE(in->value(), 128);
        QCOMPARE(out->value(), 182);
        // Filling the fields from a drag must not look like typing, so neither sends valueChanged.
        QCOMPARE(inEdits.size() + outEdits.size(), 0);
        // The host's reference outlives the emission.
        QCOMPARE(changed.size(), 1);
        // A count of 1 means the list holds the last reference, so nothing else keeps this curve
        // alive once the signal has returned.
        QCOMPARE(changed.at(0)->RefCount(), 1);
        QCOMPARE(Test::selectedPixel(*changed.at(0)), (_VXPoint{105, 60}));

        // Typed and confirmed, the value moves the point; Return leaves the field, which completes the change once.
        QTest::mouseClick(in, Qt::LeftButton);
        // The fields take focus by click only, and focus may arrive late, hence the wait. Typing
        // before it would send the keys elsewhere.
        QTRY_VERIFY(in->hasFocus());
        QVERIFY(!panel.canUpdateHistograms());
        in->selectAll();
        QTest::keyClicks(in, "100");
        QTest::keyClick(in, Qt::Key_Return);
        VXBezierCurve& curve = *Test::shownCurveItem(*panel.getHistogramWidget())->curve();
        // The reverse mapping: 100 * 209 / 255 rounds to 82. Only x moves, and y keeps the 60 from
        // the drag.
        QCOMPARE(Test::selectedPixel(curve), (_VXPoint{82, 60}));
        QVERIFY(!in->hasFocus());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(Test::selectedPixel(*changed.at(1)), (_VXPoint{82, 60}));
        QCOMPARE(in->value(), 100);

        QTest::mouseClick(out, Qt::LeftButton);
        QTRY_VERIFY(out->hasFocus());
        out->selectAll();
        QTest::keyClicks(out, "200");
        QTest::keyClick(out, Qt::Key_Return);
        // 200 * 209 / 255 rounds to 164, and 209 - 164 gives y = 45. The reference taken before
        // this edit still sees the result, so the shown item keeps working on the same curve
        // object.
        QCOMPARE(Test::selectedPixel(curve), (_VXPoint{82, 45}));
        QCOMPARE(changed.size(), 3);
    }

    // Runs the test below once for each row. Loading has to be silent on its own, not just when
    // the host blocks signals.
    void aCurveTheHostLoadsIsNoChange_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("plain") << false;
        QTest::newRow("under a signal blocker") << true;
    }

    /// A host that records the user's changes loads its own undo and redo, and must not record them again.
    void aCurveTheHostLoadsIsNoChange()
    {
        QFETCH(bool, blocked);
        VeskCurvesWidget panel;
        QList<std::pair<VXBezierCurveType, _VXPoint>> changing;
        connect(&panel, &VeskCurvesWidget::curveChanging, this, [&](VXBezierCurveType inType, VXBezierCurve* inCurve) {
            changing.append({inType, Test::selectedPixel(*inCurve)});
        });
        QSignalSpy changed(&panel, &VeskCurvesWidget::curveChanged);
        QVERIFY(Test::showAndActivate(panel));

        VXBezierCurve loaded(kVXBezierCurveRed, VeskBezierWidget::kCurveSize, VeskBezierWidget::kMaxControlPoints);
        loaded.setControlPoint(5, {105, 60});
        // The fields show the selected point, so without a selection there would be no 128 to
        // check for x = 105.
        loaded.setSelectedControlPoint(5);
        {
            // The optional lets one row block signals and the other not, within the same scope.
            // The blocker has to be gone before the drag further down, or that drag would report
            // nothing.
            std::optional<QSignalBlocker> blocker;
            if (blocked)
                blocker.emplace(panel);
            QVERIFY(panel.updateCurve(kVXBezierCurveRed, &loaded));
        }
        QCOMPARE(child<VeskIntLineEdit>(panel, "inEdit")->value(), 128);
        // A deferred notification would have come before a timer started after it.
        bool later = false;
        QTimer::singleShot(20, &panel, [&] { later = true; });
        QVERIFY(QTest::qWaitFor([&] { return later; }));
        QCOMPARE(changing.size(), 0);
        QCOMPARE(changed.size(), 0);

        const Test::CurveMouse mouse(*panel.getHistogramWidget());
        // Starts exactly on the loaded point. This proves that the silence above came from the
        // loading and that the connections do work.
        mouse.drag({105, 60}, {105, 90});
        QTRY_VERIFY(!changing.isEmpty());
        QCOMPARE(changing.last().first, kVXBezierCurveRed);
        QCOMPARE(changing.last().second, (_VXPoint{105, 90}));
        // Counts the drag alone; the load has added nothing.
        QCOMPARE(changed.size(), 1);
    }

    void refusesACurveTheEditorCannotWorkOn()
    {
        VeskCurvesWidget panel;
        panel.setActiveCurve(kVXBezierCurveGreen);
        QVERIFY(Test::showAndActivate(panel));
        QSignalSpy changed(&panel, &VeskCurvesWidget::curveChanged);
        VXBezierCurve odd(kVXBezierCurveBlue, 256, 11);
        // Has to be set up before the call that warns. QTest also fails the test if the announced
        // message never comes, so the warning itself is checked too.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused a curve of 256 samples and 11 control points"));
        QVERIFY(!panel.updateCurve(kVXBezierCurveBlue, &odd));
        // A refused curve leaves everything as it was: the button, the shown type and the change
        // count.
        QCOMPARE(checkedButtons(panel), QStringList{"Green"});
        QCOMPARE(panel.getHistogramWidget()->getCurrentCurveType(), kVXBezierCurveGreen);
        QCOMPARE(changed.count(), 0);

        VXBezierCurve fitting(kVXBezierCurveBlue, VeskBezierWidget::kCurveSize, VeskBezierWidget::kMaxControlPoints);
        fitting.reset();
        QVERIFY(panel.updateCurve(kVXBezierCurveBlue, &fitting));
        QCOMPARE(panel.getHistogramWidget()->getCurrentCurveType(), kVXBezierCurveBlue);
    }

    void noHistogramIsAskedForWhileAFieldHasFocus()
    {
        Test::HistogramProvider provider(Test::filled({32, 32}, Qt::gray));
        VeskCurvesWidget panel;
        panel.getHistogramWidget()->setHistogramProvider(&provider);
        panel.setActiveCurve(kVXBezierCurveComposite);
        QVERIFY(Test::showAndActivate(panel));
        // Taking the requests also empties the record, which is why the later check can expect
        // none although this one was made.
        QCOMPARE(provider.takeRequests(), QList<VXBezierCurveType>{kVXBezierCurveComposite});

        auto* in = child<VeskIntLineEdit>(panel, "inEdit");
        QTest::mouseClick(in, Qt::LeftButton);
        QTRY_VERIFY(in->hasFocus());
        // Hiding and showing, then loading a curve, are both occasions to ask for a histogram. The
        // focused field must suppress each.
        panel.getHistogramWidget()->hide();
        panel.getHistogramWidget()->show();
        VXBezierCurve loaded(kVXBezierCurveComposite, 210, 11);
        panel.updateCurve(kVXBezierCurveRed, &loaded);
        QVERIFY(provider.takeRequests().isEmpty());

        in->clearFocus();
        QVERIFY(panel.canUpdateHistograms());
        panel.updateCurve(kVXBezierCurveRed, &loaded);
        // The curve was built as composite but loaded as red, and the request names red: the type
        // passed to updateCurve() decides.
        QCOMPARE(provider.takeRequests(), QList<VXBezierCurveType>{kVXBezierCurveRed});
        // Detaches the provider while both objects still exist.
        panel.getHistogramWidget()->setHistogramProvider(nullptr);
    }
};

} // namespace

// The moc include after this line supplies the meta-object code for a Q_OBJECT class declared in a
// .cpp; without it the suite does not link.
VX_TEST_SUITE(VeskCurvesWidgetTest)
#include "VeskCurvesWidgetTest.moc"
