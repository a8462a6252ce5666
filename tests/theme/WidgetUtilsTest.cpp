/*
 * Checks the free-standing helpers of the theme library: string sorting, reading text files,
 * naming style flags, brush sizes, widget ancestry, and window fades and shadows. The cases share
 * no data, but sorting depends on the application's default locale, which its case changes and
 * puts back.
 */
#include <support/Suite.h>

#include <vxwidgets/theme/CommonTransition.h>
#include <vxwidgets/theme/VXWidgetUtils.h>
#include <vxwidgets/theme/VXWidgetsStrings.h>

#include <QAbstractAnimation>
#include <QGraphicsDropShadowEffect>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QWidget>

namespace {

class WidgetUtilsTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void sortsNaturallyAndStably_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("English") << QLocale(QLocale::English);
        QTest::newRow("C") << QLocale::c();
    }

    void sortsNaturallyAndStably()
    {
        QFETCH(QLocale, locale);
        // The old default is captured here, before the next line replaces it, and comes back even
        // when a failing QCOMPARE returns early.
        const auto restore = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
        QLocale::setDefault(locale);

        // Digits count as numbers, so item10 follows Item2. Letters that differ only in case are
        // equal and keep their order, hence "b" still before "B".
        QStringList list{"item10", "Item2", "b", "item1", "B", "a"};
        VXWidgetsSortStringList(list);
        QCOMPARE(list, (QStringList{"a", "b", "B", "item1", "Item2", "item10"}));
    }

    void readsTextOrNothing()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write("Caf\xc3\xa9\nbar");
        // The function opens the file by name, so bytes still in this object's buffer would be
        // missing from what it reads.
        file.flush();
        QCOMPARE(VXWidgetsGetString(file.fileName()), u"Caf\u00e9\nbar");
        QVERIFY(VXWidgetsGetString(file.fileName() + "-missing").isEmpty());
    }

    void namesStyleStates()
    {
        // Combined flags carry no order. The names follow the bits, Enabled (0x1) before HasFocus
        // (0x100).
        QCOMPARE(VXWidgetsDumpStyleState(QStyle::State_HasFocus | QStyle::State_Enabled),
                 "State_Enabled,State_HasFocus");
        QCOMPARE(VXWidgetsDumpStyleState({}), "State_None");
    }

    void brushSizesWidenTheirSteps()
    {
        const std::vector<int>& sizes = VXWidgetUtils::kStandardBrushSizeValues;
        // Comes first so that the indexes below are within range. Between those entries the
        // average step grows from 1.4 to about 8, 47 and finally 100.
        QCOMPARE(sizes.size(), 77u);
        QCOMPARE((QList{sizes[0], sizes[10], sizes[23], sizes[31], sizes[76]}), (QList{1, 15, 125, 500, 5000}));
    }

    void ancestorsReachAcrossWindows()
    {
        QWidget top;
        // A dialog is a window of its own, where QWidget::isAncestorOf would stop.
        QWidget dialog(&top, Qt::Dialog);
        QWidget child(&dialog);
        QVERIFY(VXWidgetUtils::isAncestorWidget(&child, &top));
        QVERIFY(!VXWidgetUtils::isAncestorWidget(&top, &child));
        QVERIFY(!VXWidgetUtils::isAncestorWidget(&child, &child));
        QVERIFY(!VXWidgetUtils::isAncestorWidget(&child, nullptr));
    }

    void fadesEndAtTheirOpacityAndCleanUp()
    {
        QWidget window;
        CommonTransition::fadeOut(&window, 30);
        QTRY_COMPARE(window.windowOpacity(), 0.0);
        // A duration of 0 reaches full opacity before the call returns, but the animation object
        // may go later, so its absence is waited for.
        CommonTransition::fadeIn(&window, 0);
        QCOMPARE(window.windowOpacity(), 1.0);
        QTRY_VERIFY(!window.findChild<QAbstractAnimation*>());
    }

    void aSecondShadowReplacesTheFirst()
    {
        QWidget widget;
        CommonTransition::addDropShadow(&widget);
        // The pointer clears itself when the effect is destroyed, which has to happen within the
        // second call.
        const QPointer first = widget.graphicsEffect();
        CommonTransition::addDropShadow(&widget);
        QVERIFY(!first);
        QVERIFY(qobject_cast<QGraphicsDropShadowEffect*>(widget.graphicsEffect()));
    }
};

} // namespace

VX_TEST_SUITE(WidgetUtilsTest)
#include "WidgetUtilsTest.moc"
