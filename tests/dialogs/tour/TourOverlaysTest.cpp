#include <support/Input.h>
#include <support/ThemedSuite.h>

#include <vxcore/platform/VXQtSysInfo.h>
#include <vxwidgets/dialogs/tour/VeskConnectingLine.h>
#include <vxwidgets/dialogs/tour/VeskHighlightWidget.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace {

/// Whether the overlay has drawn on the global point, or a pixel above or below it: halving an odd size puts an
/// outline a pixel either way.
bool lit(QWidget* inOverlay, QPoint inGlobal)
{
    const QImage picture = inOverlay->grab().toImage();
    const QPoint local = inOverlay->mapFromGlobal(inGlobal);
    return std::ranges::any_of(std::array{-1, 0, 1}, [&](int inShift) {
        return qAlpha(picture.pixel((local + QPoint(0, inShift)) * picture.devicePixelRatio())) > 0;
    });
}

bool blank(QWidget* inOverlay)
{
    const QImage picture = inOverlay->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(row, row + picture.width(), [](QRgb inPixel) { return qAlpha(inPixel) > 0; }))
            return false;
    }
    return true;
}

QRect globalRect(const QWidget* inWidget)
{
    return {inWidget->mapToGlobal(QPoint(0, 0)), inWidget->size()};
}

/// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* inWidget) { inWidget->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* inEvent) override
    {
        count += inEvent->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class TourOverlaysTest : public Test::ThemedSuite
{
    Q_OBJECT

    /// A window with a scroll area over a tall sheet, on which one target sits low and one high.
    void setUp() override
    {
        mWindow = std::make_unique<QWidget>();
        mWindow->setGeometry(40, 40, 400, 300);
        mScrollArea = new QScrollArea(mWindow.get());
        mScrollArea->setObjectName("photos");
        mScrollArea->setGeometry(0, 0, 220, 160);
        auto* sheet = new QWidget;
        sheet->resize(200, 700);
        mLow = new QWidget(sheet);
        mLow->setGeometry(20, 500, 100, 40);
        mHigh = new QWidget(sheet);
        mHigh->setGeometry(20, 10, 100, 40);
        mScrollArea->setWidget(sheet);
        QVERIFY(Test::showAndActivate(*mWindow));
        mTips = std::make_unique<QWidget>(mWindow.get(), Qt::Tool);
        mTips->setGeometry(500, 60, 120, 80);
    }

    void tearDown() override
    {
        mTips.reset();
        mWindow.reset();
    }

    std::unique_ptr<QWidget> mWindow;
    std::unique_ptr<QWidget> mTips;
    QScrollArea* mScrollArea = nullptr;
    QWidget* mLow = nullptr;
    QWidget* mHigh = nullptr;

private Q_SLOTS:
    void coversTheScreensAndLetsClicksThrough()
    {
        VeskHighlightWidget highlight(mTips.get());
        VeskConnectingLine line(mTips.get());
        QRect screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens |= screen->geometry();
        for (const QWidget* overlay : {static_cast<QWidget*>(&highlight), static_cast<QWidget*>(&line)}) {
            QCOMPARE(overlay->geometry(), screens);
            QVERIFY(!overlay->isVisible());
            QCOMPARE(int(overlay->windowFlags()), 0x402C0801);
            QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(highlight.objectName(), "HighlightWidget");
        QCOMPARE(line.objectName(), "ConnectingLine");
        QCOMPARE(highlight.maxGrow(), 3);
    }

    void theFirstTargetIsScrolledIntoView()
    {
        VeskHighlightWidget highlight(mTips.get());
        highlight.setTargets({mLow, mHigh}, QString());
        QVERIFY(highlight.isVisible());
        const QRect low = QRect(mLow->mapTo(mScrollArea->viewport(), QPoint(0, 0)), mLow->size());
        QVERIFY(low.bottom() + 50 < mScrollArea->viewport()->height());
        QVERIFY(low.top() >= 0);

        highlight.setTargets({mHigh, mLow}, QString());
        QCOMPARE(mScrollArea->verticalScrollBar()->value(), 0);
    }

    void outlinesFollowScrollingAndStayInsideTheScrollArea()
    {
        VeskHighlightWidget highlight(mTips.get());
        highlight.setTargets({mLow}, QString());
        QTRY_VERIFY(lit(&highlight, globalRect(mLow).center() - QPoint(0, 20 + 3)));

        // Scrolled half out at the top, the target is outlined from the scroll area's top edge.
        QScrollBar* bar = mScrollArea->verticalScrollBar();
        bar->setValue(bar->value() + mLow->mapTo(mScrollArea, QPoint(0, 0)).y() + 20);
        const QRect area = globalRect(mScrollArea);
        const int x = globalRect(mLow).center().x();
        QVERIFY(lit(&highlight, QPoint(x, area.top() - 3)));
        QVERIFY(!lit(&highlight, QPoint(x, globalRect(mLow).top() - 3)));
        QVERIFY(lit(&highlight, QPoint(x, globalRect(mLow).bottom() + 3)));
    }

    void aNamedScrollAreaIsFoundInTheWindowBelow()
    {
        // A widget laid over the scroll area without being inside it is clipped only by the area named.
        auto* over = new QWidget(mWindow.get());
        over->setGeometry(60, 100, 100, 100);
        over->show();
        VeskHighlightWidget highlight(mTips.get());
        highlight.setTargets({over}, "photos");
        const int x = globalRect(over).center().x();
        QTRY_VERIFY(lit(&highlight, QPoint(x, globalRect(mScrollArea).bottom() + 3)));
        QVERIFY(!lit(&highlight, QPoint(x, globalRect(over).bottom() + 3)));
    }

    void hiddenOrDestroyedTargetsAreNotOutlined()
    {
        auto* other = new QWidget(mWindow.get());
        other->setGeometry(250, 200, 60, 40);
        other->show();
        // Under a compositor only a new drawing drops an outline; without one the shape does, as tried below.
        const VXQtSysInfo::WindowOpacityOverride compositor(true);
        VeskHighlightWidget highlight(mTips.get());
        highlight.setTargets({other, nullptr}, QString());
        const QPoint edge = globalRect(other).center() - QPoint(0, 20 + 3);
        QTRY_VERIFY(lit(&highlight, edge));
        // Hiding moves nothing the overlay watches: it has to draw itself again on its own to drop the outline.
        PaintCounter paints(&highlight);
        other->hide();
        QTRY_VERIFY(paints.count >= 2);
        QVERIFY(!lit(&highlight, edge));
        delete other;
        QVERIFY(blank(&highlight));

        highlight.setTargets({}, QString());
        QVERIFY(!highlight.isVisible());
    }

    void bothHideWhileTheApplicationIsInactive()
    {
        VeskHighlightWidget highlight(mTips.get());
        VeskHighlightWidget withoutTargets(mTips.get());
        VeskConnectingLine line(mTips.get());
        VeskConnectingLine withOneWidget(mTips.get());
        highlight.setTargets({mHigh}, QString());
        line.setWidgets(mTips.get(), mHigh);
        withOneWidget.setWidgets(mTips.get(), nullptr);
        QVERIFY(highlight.isVisible());
        QVERIFY(line.isVisible());

        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!highlight.isVisible());
        QVERIFY(!line.isVisible());
        // New targets while inactive stay hidden until the application is active again.
        highlight.setTargets({mLow}, QString());
        QVERIFY(!highlight.isVisible());

        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(highlight.isVisible());
        QVERIFY(line.isVisible());
        QVERIFY(!withoutTargets.isVisible());
        QVERIFY(!withOneWidget.isVisible());
    }

    void withoutACompositorOnlyTheStrokesShow()
    {
        // A translucent window is black where it is clear unless a compositor runs: the overlays are then cut to
        // what they draw, and a tour over the desktop hides nothing else.
        const auto shown = [](const QWidget& inOverlay, QPoint inGlobal) {
            return inOverlay.mask().contains(inOverlay.mapFromGlobal(inGlobal));
        };
        const QRect high = globalRect(mHigh);
        const QPoint outline(high.center().x(), high.top() - 3);
        const QPoint midway((globalRect(mTips.get()).center() + high.center()) / 2);
        {
            const VXQtSysInfo::WindowOpacityOverride noCompositor(false);
            const VXQtSysInfo::WindowMaskOverride masks(true);
            VeskHighlightWidget highlight(mTips.get());
            VeskConnectingLine line(mTips.get());
            for (const QWidget* overlay : {static_cast<QWidget*>(&highlight), static_cast<QWidget*>(&line)}) {
                QVERIFY(!overlay->mask().isEmpty());
                QVERIFY(!shown(*overlay, high.center()));
            }
            highlight.setTargets({mHigh}, QString());
            line.setWidgets(mTips.get(), mHigh);
            QVERIFY(shown(highlight, outline));
            QVERIFY(lit(&highlight, outline));
            QVERIFY(!shown(highlight, high.center()));
            QVERIFY(!shown(highlight, midway));
            QVERIFY(shown(line, midway));
            QVERIFY(!shown(line, high.center()));

            // Nothing left to draw leaves nothing on screen, rather than the whole window.
            mHigh->hide();
            highlight.onTimeout();
            QVERIFY(!highlight.mask().isEmpty());
            QVERIFY(!shown(highlight, outline));
            mHigh->show();
        }
        const VXQtSysInfo::WindowOpacityOverride compositor(true);
        VeskHighlightWidget highlight(mTips.get());
        highlight.setTargets({mHigh}, QString());
        QVERIFY(highlight.mask().isEmpty());
        QTRY_VERIFY(lit(&highlight, outline));
    }

    /// Where the system can neither show translucency nor cut a window, a mask would only make Qt warn at every
    /// change of the strokes.
    void overlaysAskForNoMaskThatTheSystemCannotMake()
    {
        const VXQtSysInfo::WindowOpacityOverride noCompositor(false);
        const VXQtSysInfo::WindowMaskOverride masks(false);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("window masks")));
        VeskHighlightWidget highlight(mTips.get());
        VeskConnectingLine line(mTips.get());
        highlight.setTargets({mHigh}, QString());
        line.setWidgets(mTips.get(), mHigh);
        QVERIFY(highlight.isVisible());
        QVERIFY(highlight.mask().isEmpty());
        QVERIFY(line.mask().isEmpty());
    }

    void theLineRunsFromBorderToBorder()
    {
        auto from = std::make_unique<QWidget>(nullptr, Qt::Tool);
        from->setGeometry(50, 100, 100, 60);
        auto to = std::make_unique<QWidget>(nullptr, Qt::Tool);
        to->setGeometry(400, 100, 100, 60);
        from->show();
        to->show();

        VeskConnectingLine line(mTips.get());
        line.setMargins(-3, -3);
        line.setWidgets(from.get(), to.get());
        QVERIFY(line.isVisible());
        const int y = from->frameGeometry().center().y();
        const int start = from->frameGeometry().center().x() + from->frameGeometry().width() / 2 + 3;
        const int end = to->frameGeometry().center().x() - to->frameGeometry().width() / 2 - 3;
        QVERIFY(lit(&line, QPoint((start + end) / 2, y)));
        QVERIFY(lit(&line, QPoint(start + 1, y)));
        QVERIFY(lit(&line, QPoint(end - 1, y)));
        QVERIFY(!lit(&line, QPoint(start - 4, y)));
        QVERIFY(!lit(&line, QPoint(end + 4, y)));

        // It follows a move, and a window moved over the other leaves nothing to connect.
        to->move(400, 300);
        QTRY_VERIFY(!lit(&line, QPoint((start + end) / 2, y)));
        to->move(80, 110);
        QTRY_VERIFY(blank(&line));

        to.reset();
        line.updateLine();
        QVERIFY(blank(&line));
        line.setWidgets(from.get(), nullptr);
        QVERIFY(!line.isVisible());

        // From a sliver of a widget straight above another, the line leaves through the sliver's bottom.
        auto* sliver = new QWidget(mWindow.get());
        sliver->setGeometry(300, 20, 1, 20);
        auto* below = new QWidget(mWindow.get());
        below->setGeometry(250, 200, 101, 40);
        sliver->show();
        below->show();
        line.setMargins(0, 0);
        line.setWidgets(sliver, below);
        const QPoint middle((globalRect(sliver).center() + globalRect(below).center()) / 2);
        QVERIFY(lit(&line, middle));
    }
};

} // namespace

VX_TEST_SUITE(TourOverlaysTest)
#include "TourOverlaysTest.moc"
