/*
 * Checks the helpers that deal with whole windows and their surroundings: finding the active main
 * window, centring a dialog, styling menus, describing a screen and telling which widgets need the
 * navigation keys. The first case depends on real activation, so it waits for each dialog to
 * become active before asking.
 */
#include <support/Input.h>
#include <support/Suite.h>

#include <vxwidgets/theme/VXWidgetsWindows.h>
#include <vxwidgets/theme/VeskFont.h>

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>

namespace {

class WindowsTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void theActiveMainWindowOwnsTheActiveDialog()
    {
        QMainWindow first;
        QMainWindow second;
        QCOMPARE(VXWidgetsActiveMainWindow(), nullptr);

        first.show();
        second.show();
        // Both windows are visible throughout, so only the active dialog's parent can tell them
        // apart. Each dialog is gone before the next one opens.
        for (QMainWindow* owner : {&first, &second}) {
            QDialog dialog(owner);
            QVERIFY(Test::showAndActivate(dialog));
            QCOMPARE(VXWidgetsActiveMainWindow(), owner);
        }

        first.hide();
        // With no parent to follow, the answer is the main window that is still visible.
        QDialog stray;
        QVERIFY(Test::showAndActivate(stray));
        QCOMPARE(VXWidgetsActiveMainWindow(), &second);
    }

    void centresOverAChildWidget()
    {
        QWidget window;
        window.move(100, 50);
        QWidget area(&window);
        area.setGeometry(20, 10, 200, 100);
        QWidget dialog;
        dialog.resize(40, 20);

        VXWidgetsCenterOnParent(&dialog, &area);
        // The offset inside the area is (200 - 40) / 2 = 80 by (100 - 20) / 2 = 40. It has to be
        // mapped because the area's position is relative to its window, while the dialog's is on
        // the screen.
        QCOMPARE(dialog.pos(), area.mapToGlobal(QPoint(80, 40)));
        // Without a parent the dialog stays where it is.
        VXWidgetsCenterOnParent(&dialog, nullptr);
        QCOMPARE(dialog.pos(), area.mapToGlobal(QPoint(80, 40)));
    }

    void stylingAMenuReachesItsDeepestSubMenu()
    {
        QMenu menu;
        QMenu* deepest = menu.addMenu("Sub")->addMenu("Deepest");
        // Set on the innermost menu alone, so it can only turn back if the styling descends
        // through both levels.
        deepest->setLayoutDirection(Qt::RightToLeft);
        VXWidgetsInitStyledMenu(menu);
        QCOMPARE(deepest->font().pointSizeF(), VeskFont::mainFont().pointSizeF());
        QCOMPARE(deepest->font().family(), VeskFont::mainFont().family());
        QCOMPARE(deepest->layoutDirection(), Qt::LeftToRight);
    }

    void describesScreens()
    {
        // The cast picks the overload, as there is one for widgets too.
        QCOMPARE(VXWidgetsScreenInfo(static_cast<QScreen*>(nullptr)), "Undefined");
        QWidget neverShown;
        const QRegularExpressionMatch info =
            QRegularExpression(R"(^[^ /.]*-(\d+)x(\d+)@([\d.]+)x$)").match(VXWidgetsScreenInfo(&neverShown));
        QVERIFY(info.hasMatch());
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(QSize(info.captured(1).toInt(), info.captured(2).toInt()), screen->size());
        // The ratio is written in full, however many digits a scaled screen gives it.
        QCOMPARE(info.captured(3).toDouble(), screen->devicePixelRatio());
    }

    void onlyTextEditorsConsumeNavigationKeys()
    {
        QWidget parent;
        QVERIFY(VXWidgetsWidgetConsumesNavigationKeys(new QLineEdit(&parent)));
        // A text browser is read-only by default and counts all the same.
        QVERIFY(VXWidgetsWidgetConsumesNavigationKeys(new QTextBrowser(&parent)));
        QVERIFY(VXWidgetsWidgetConsumesNavigationKeys(new QPlainTextEdit(&parent)));
        QVERIFY(!VXWidgetsWidgetConsumesNavigationKeys(&parent));
        QVERIFY(!VXWidgetsWidgetConsumesNavigationKeys(nullptr));
    }
};

} // namespace

VX_TEST_SUITE(WindowsTest)
#include "WindowsTest.moc"
