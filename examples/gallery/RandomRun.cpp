#include "RandomRun.h"

#include "GalleryWindow.h"
#include "Screenshots.h"
#include "Theme.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace Gallery {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Under the sanitizers a large page takes many seconds to build, so only a step that takes far longer is a hang.
constexpr auto kHangAfter = 180s;
/// How many steps a pop-up or a modal window stays open before the run closes it, if nothing it did closed it.
constexpr int kPopupSteps = 12;
constexpr int kModalSteps = 40;
/// How many steps the run takes at the end to close what is open, before it gives up on a window that stays.
constexpr int kWindDownSteps = 60;
/// A window besides the gallery's, such as a modeless dialog, is closed when more than this many are open.
constexpr int kMostOtherWindows = 3;
/// How often the run counts the widgets there are.
constexpr int kCensusSteps = 500;
/// How far a drag goes, at most, on each axis.
constexpr int kDragReach = 240;
/// How often, in percent of the steps, a user right-clicks something they have not right-clicked yet.
constexpr int kContextMenuChance = 4;
/// How many rows of a list a user looks at for one to right-click.
constexpr int kMostRows = 200;
/// A page that a stray click or key leaves within this many steps of coming to it is visited again.
constexpr int kShortVisit = 150;

constexpr Qt::Key kKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Escape, Qt::Key_Space,   Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Menu,   Qt::Key_F1,
    Qt::Key_F2,     Qt::Key_Plus,    Qt::Key_Minus,  Qt::Key_0,         Qt::Key_1,      Qt::Key_A,
    Qt::Key_C,      Qt::Key_F,       Qt::Key_N,      Qt::Key_R,         Qt::Key_V,      Qt::Key_Z,
};

/// What a user might type, odd input included.
const QStringList kTexts{"a",        "Lofoten", "2024",         " ",     "-12.5",    "1e9",   "Ünïcödé",
                         "日本の海", "שלום",    "🙂👍🏽", "%1 %s", "<b>b</b>", "&&Amp", "a\\b/c",
                         "..",       "0",       "999999999999"};

/// When the last step completed, for the watchdog.
std::atomic<Clock::rep> sLastStep = 0;

void noteStepCompleted()
{
    sLastStep = Clock::now().time_since_epoch().count();
}

QString describe(const QWidget* inWidget)
{
    if (!inWidget)
        return QStringLiteral("nothing");
    QString description = QString::fromUtf8(inWidget->metaObject()->className());
    if (!inWidget->objectName().isEmpty())
        description += u' ' + inWidget->objectName();
    const QString text = inWidget->isWindow() ? inWidget->windowTitle() : inWidget->property("text").toString();
    if (!text.isEmpty())
        description += QStringLiteral(" \"%1\"").arg(text.simplified().left(32));
    return description;
}

/// A window that is on screen, so that a user could reach it. A page may show one where nobody sees it to take its
/// picture, and a step can come while it does, from the events that the window processes as it shows.
bool isOnScreen(const QWidget* inWindow)
{
    return inWindow->isVisible() && inWindow->windowHandle() && !inWindow->testAttribute(Qt::WA_DontShowOnScreen);
}

/// Where input can go in a window. A full-screen window keeps the size of its screen, whatever size its widget is
/// given.
QRect reachOf(const QWidget* inWindow)
{
    const QWindow* handle = inWindow->windowHandle();
    return QRect(QPoint(), handle ? inWindow->size().boundedTo(handle->size()) : inWindow->size());
}

/// A window besides the gallery's that the run may act on: a dialog or a panel, not a tool tip or a pop-up.
bool isOtherWindow(const QWidget* inWidget, const QWidget* inGallery)
{
    const Qt::WindowType type = inWidget->windowType();
    return inWidget != inGallery && isOnScreen(inWidget) && type != Qt::ToolTip && type != Qt::Popup
           && type != Qt::Desktop;
}

/// Input as the platform brings it: each event is delivered at once, with no event processing in between. The test
/// library's own input functions process events after each one, which would run the next step inside this one, where
/// no user could act; a step runs inside another only when the gallery itself runs a loop, as a modal dialog does.
class Input
{
public:
    void press(QWindow* inWindow, Qt::MouseButton inButton, Qt::KeyboardModifiers inModifiers, QPoint inSpot)
    {
        mButtons |= inButton;
        mouse(inWindow, inButton, QEvent::MouseButtonPress, inModifiers, inSpot);
    }

    void release(QWindow* inWindow, Qt::MouseButton inButton, Qt::KeyboardModifiers inModifiers, QPoint inSpot)
    {
        mButtons &= ~inButton;
        mouse(inWindow, inButton, QEvent::MouseButtonRelease, inModifiers, inSpot);
    }

    void move(QWindow* inWindow, QPoint inSpot) { mouse(inWindow, Qt::NoButton, QEvent::MouseMove, {}, inSpot); }

    /// Clicks inTimes times in a row, close enough in time for two to make a double-click.
    void click(QWindow* inWindow, Qt::MouseButton inButton, Qt::KeyboardModifiers inModifiers, QPoint inSpot,
               int inTimes = 1)
    {
        const QPointer<QWindow> window(inWindow);
        for (int time = 0; time < inTimes && window; ++time) {
            press(window, inButton, inModifiers, inSpot);
            if (window)
                release(window, inButton, inModifiers, inSpot);
            if (time + 1 < inTimes)
                mTimestamp += 1;
        }
        // So that the next click is a click of its own.
        mTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    }

    void key(QWindow* inWindow, Qt::Key inKey, Qt::KeyboardModifiers inModifiers, const QString& inText = {})
    {
        const QPointer<QWindow> window(inWindow);
        if (!window)
            return;
        // A key that writes a character brings it as text, unless a modifier makes it a command.
        QString text = inText;
        if (text.isEmpty() && inKey < 0x80 && !(inModifiers & (Qt::ControlModifier | Qt::AltModifier))) {
            text = QChar(inKey);
            if (!inModifiers.testFlag(Qt::ShiftModifier))
                text = text.toLower();
        }
        qt_handleKeyEvent(window, QEvent::KeyPress, inKey, inModifiers, text);
        if (window)
            qt_handleKeyEvent(window, QEvent::KeyRelease, inKey, inModifiers, text);
    }

    /// What is still held, in case a window went away before its button came up.
    Qt::MouseButtons buttons() const { return mButtons; }

private:
    void mouse(QWindow* inWindow, Qt::MouseButton inButton, QEvent::Type inType, Qt::KeyboardModifiers inModifiers,
               QPoint inSpot)
    {
        if (!inWindow)
            return;
        qt_handleMouseEvent(inWindow, inSpot, inWindow->mapToGlobal(inSpot), mButtons, inButton, inType, inModifiers,
                            int(++mTimestamp));
    }

    Qt::MouseButtons mButtons;
    quint64 mTimestamp = 1;
};

/// Takes the addresses that the gallery would open in a browser or a file manager, and only logs them: a random run
/// starts no other program.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher()
    {
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }

    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    Q_INVOKABLE void open(const QUrl& inUrl) const
    {
        std::fprintf(stderr, "The random run leaves %s unopened\n", qPrintable(inUrl.toDisplayString()));
        std::fflush(stderr);
    }
};

/// Ends the process when no step completes for a long time: the event loop is stuck, and the log names the last step.
class Watchdog
{
public:
    Watchdog()
        : mThread([this] { watch(); })
    {
    }

    ~Watchdog()
    {
        {
            const std::lock_guard lock(mLock);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }

private:
    void watch()
    {
        std::unique_lock lock(mLock);
        while (!mWake.wait_for(lock, 1s, [this] { return mStop; })) {
            const Clock::time_point last{Clock::duration(sLastStep.load())};
            if (Clock::now() - last > kHangAfter) {
                std::fprintf(stderr, "The random run hangs: no step completed within %lld seconds\n",
                             static_cast<long long>(std::chrono::seconds(kHangAfter).count()));
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::mutex mLock;
    std::condition_variable mWake;
    bool mStop = false;
    std::thread mThread;
};

class Monkey : public QObject
{
public:
    Monkey(quint32 inSeed, int inSeconds, const QRegularExpression& inTitles)
        : mSeed(inSeed)
        , mRandom(inSeed)
        , mEnd(std::chrono::seconds(inSeconds))
        , mTitles(inTitles)
    {
        for (const Page* page : Page::all()) {
            if (inTitles.match(QString::fromUtf8(page->title)).hasMatch())
                mPages.push_back(page);
        }
        // Quit, in the gallery's menu, is a key or a click away; the window stays until the run ends.
        mWindow.installEventFilter(this);
    }

    int play()
    {
        if (mPages.empty()) {
            std::fprintf(stderr, "No page has a title that matches %s\n", qPrintable(mTitles.pattern()));
            return EXIT_FAILURE;
        }
        mWarnings = warningCount();
        mWindow.show();
        turnPage(mPages.front());

        noteStepCompleted();
        const Watchdog watchdog;
        QTimer::singleShot(0, this, &Monkey::step);
        QApplication::exec();
        if (!mDone) {
            log(QStringLiteral("the gallery quit by itself"));
            mStatus = EXIT_FAILURE;
        }

        QStringList seen(mWindowsSeen.begin(), mWindowsSeen.end());
        std::fprintf(stderr, "Random run %u: %d steps, %zu pages, windows opened: %s\n", mSeed, mStep,
                     mPagesSeen.size(), qPrintable(seen.join(u", ")));
        return mStatus;
    }

protected:
    bool eventFilter(QObject* inWatched, QEvent* inEvent) override
    {
        if (inWatched == &mWindow && inEvent->type() == QEvent::Close && !mDone) {
            log(QStringLiteral("keeps the gallery open"));
            inEvent->ignore();
            return true;
        }
        return false;
    }

private:
    void log(const QString& inWhat) const
    {
        std::fprintf(stderr, "Random run %u, step %d: %s\n", mSeed, mStep, qPrintable(inWhat));
        std::fflush(stderr);
    }

    int pick(int inCount) { return int(mRandom.bounded(quint32(inCount))); }
    bool chance(int inPercent) { return pick(100) < inPercent; }

    void step()
    {
        if (mDone)
            return;
        ++mStep;
        // A modal window that the last step opened may close within this one, before the step ends.
        noteWindows();
        if (warningCount() != mWarnings && !mWindingDown) {
            log(QStringLiteral("ends after an unexpected Qt warning"));
            mStatus = EXIT_FAILURE;
            mWindingDown = true;
        }
        mWindingDown = mWindingDown || mEnd.hasExpired();

        // The next step is due before this one acts, so that it comes inside any modal loop that this one opens.
        const int pause = chance(3) ? 400 + pick(1200) : 20 + pick(100);
        QTimer::singleShot(mWindingDown ? 100 : pause, this, &Monkey::step);
        if (mWindingDown)
            windDown();
        else
            act();
        noteWindows();
        notePage();
        if (mStep % kCensusSteps == 0)
            takeCensus();
        noteStepCompleted();
    }

    /// Counts the widgets now and then, so that a long run shows whether what the pages make is ever let go.
    void takeCensus() const
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto shown =
            std::ranges::count_if(windows, [](const QWidget* inWindow) { return inWindow->isVisible(); });
        log(QStringLiteral("counts %1 widgets, %2 windows of them, %3 shown")
                .arg(QApplication::allWidgets().size())
                .arg(windows.size())
                .arg(shown));
    }

    void act()
    {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* modal = QApplication::activeModalWidget();
        if (!popup && !modal)
            keepToTitles();
        QWidget* scope = popup ? popup : modal ? modal : chooseWindow();
        if (scope != mScope) {
            mScope = scope;
            mScopeAge = 0;
        }
        ++mScopeAge;

        if (qobject_cast<QFileDialog*>(scope)) {
            // It would browse the disk, where a random click can rename or delete a file.
            close(scope, "a file dialog");
            return;
        }
        if ((popup && mScopeAge > kPopupSteps) || (modal && mScopeAge > kModalSteps)) {
            close(scope, "it is open long enough");
            return;
        }

        const int roll = pick(100);
        if (!popup && !modal && scope == &mWindow) {
            // A page whose buttons have not all been tried is left less often, so that a long page opens its
            // dialogs before the run moves on.
            if (roll < 2 && (!hasUntriedButtons() || chance(15))) {
                turnPage(nextPage());
                return;
            }
            if (roll < 3) {
                const QString theme = kThemes[pick(int(kThemes.size()))];
                log(QStringLiteral("switches to the %1 theme").arg(theme));
                mWindow.showTheme(theme);
                return;
            }
            if (roll < 4) {
                const QString accent = kAccents[pick(int(kAccents.size()))];
                log(QStringLiteral("switches to the %1 accent").arg(accent));
                mWindow.showAccent(accent);
                return;
            }
            if (roll < 5 && !mWindow.menuBar()->actions().isEmpty()) {
                const QList<QAction*> menus = mWindow.menuBar()->actions();
                QAction* menu = menus[pick(int(menus.size()))];
                const QPoint spot = mWindow.menuBar()->actionGeometry(menu).center();
                log(QStringLiteral("opens the menu %1").arg(menu->text()));
                mInput.click(mWindow.windowHandle(), Qt::LeftButton, {}, mWindow.menuBar()->mapTo(&mWindow, spot));
                return;
            }
            if (roll < 6) {
                const QSize size(700 + pick(900), 450 + pick(600));
                log(QStringLiteral("resizes the window to %1×%2").arg(size.width()).arg(size.height()));
                mWindow.resize(size);
                return;
            }
        }
        // A user cannot give the focus to a window that takes none, such as the tour's highlight.
        if (!popup && scope->windowHandle() != QGuiApplication::focusWindow()
            && !scope->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            scope->activateWindow();
        actOn(scope, roll);
    }

    /// With --pages, a click in the list of pages may leave the pages asked for.
    void keepToTitles()
    {
        const Page* page = mWindow.currentPage();
        if (page && std::ranges::find(mPages, page) == mPages.end())
            turnPage(nextPage());
    }

    /// The pages come as from a shuffled deck, so that the run turns to each one before it comes back to any: picked
    /// one at a time, a page among fifty could go unseen for half an hour.
    const Page* nextPage()
    {
        if (mDeck.empty()) {
            mDeck = mPages;
            for (size_t card = mDeck.size(); card > 1; --card)
                std::swap(mDeck[card - 1], mDeck[size_t(pick(int(card)))]);
        }
        const Page* page = mDeck.back();
        mDeck.pop_back();
        return page;
    }

    void turnPage(const Page* inPage)
    {
        log(QStringLiteral("turns to the page %1").arg(QString::fromUtf8(inPage->title)));
        mPagesSeen.insert(inPage);
        mPage = inPage;
        mPageSince = mStep;
        mWindow.showPage(inPage);
    }

    /// Mostly the gallery, now and then a window that a page opened beside it.
    QWidget* chooseWindow()
    {
        QWidgetList others;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (isOtherWindow(widget, &mWindow))
                others << widget;
        }
        // The list comes in no fixed order, and a replay has to choose the same window.
        std::ranges::sort(others, {}, [](const QWidget* inWidget) {
            return std::tuple(QString::fromUtf8(inWidget->metaObject()->className()), inWidget->windowTitle(),
                              inWidget->y(), inWidget->x());
        });
        if (others.size() > kMostOtherWindows) {
            close(others.front(), "too many windows are open");
            others.removeFirst();
        }
        if (others.isEmpty() || chance(75))
            return &mWindow;
        return others[pick(int(others.size()))];
    }

    void close(QWidget* inWindow, const char* inReason)
    {
        log(QStringLiteral("closes %1, as %2").arg(describe(inWindow), QString::fromLatin1(inReason)));
        const QPointer<QWidget> window(inWindow);
        if (auto* dialog = qobject_cast<QDialog*>(inWindow))
            dialog->reject();
        else
            inWindow->close();
        // Hiding ends a modal loop too, should the window refuse to close.
        if (window && window->isVisible())
            window->hide();
    }

    /// A widget in the window that is at least partly on screen; in the gallery, mostly one of its page. Buttons are
    /// favoured, for they open the menus and dialogs.
    QWidget* chooseTarget(QWidget* inWindow)
    {
        QWidget* root = inWindow == &mWindow && chance(90) ? mWindow.pageArea() : inWindow;
        QWidgetList widgets = root->findChildren<QWidget*>();
        if (chance(40)) {
            QWidgetList buttons;
            std::ranges::copy_if(widgets, std::back_inserter(buttons), [inWindow](const QWidget* inWidget) {
                return qobject_cast<const QAbstractButton*>(inWidget) && inWidget->isVisibleTo(inWindow);
            });
            // A user tries mostly what they have not tried yet, which on a long page is what opens its dialogs.
            QWidgetList untried;
            const QStringList names = namesOf(buttons);
            for (qsizetype button = 0; button < buttons.size(); ++button) {
                if (!mTried.contains(names[button]))
                    untried << buttons[button];
            }
            const QWidgetList& choices = !untried.isEmpty() && chance(80) ? untried : buttons;
            if (!choices.isEmpty()) {
                // A user scrolls to a button further down the page.
                QWidget* button = choices[pick(int(choices.size()))];
                if (button->visibleRegion().isEmpty() && root == mWindow.pageArea()) {
                    log(QStringLiteral("scrolls to %1").arg(describe(button)));
                    mWindow.pageArea()->ensureWidgetVisible(button);
                }
                if (!button->visibleRegion().isEmpty())
                    return button;
            }
        }
        for (int attempt = 0; attempt < 20 && !widgets.isEmpty(); ++attempt) {
            QWidget* widget = widgets[pick(int(widgets.size()))];
            if (widget->isVisible() && widget->window() == inWindow && !widget->visibleRegion().isEmpty())
                return widget;
        }
        return root;
    }

    /// Whether a right-click on the widget may open a menu: a view with items or rows, which mostly have one for each
    /// item, or a widget that says it has one.
    static bool offersMenu(const QWidget* inWidget)
    {
        if (const auto* view = qobject_cast<const QGraphicsView*>(inWidget))
            return view->scene() && !view->scene()->items().isEmpty();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(inWidget))
            return view->model() && view->model()->rowCount(view->rootIndex()) > 0;
        return inWidget->contextMenuPolicy() == Qt::CustomContextMenu
               || (inWidget->contextMenuPolicy() == Qt::ActionsContextMenu && !inWidget->actions().isEmpty());
    }

    /// A place a user may right-click: what tells it from the others, and a point of it in its window.
    struct MenuSpot
    {
        QString name;
        QPoint spot;
    };

    /// The places of the widget that show and may open a menu: each item or row a view shows, or the widget itself.
    std::vector<MenuSpot> menuSpotsOf(QWidget* inWindow, QWidget* inWidget, const QString& inName)
    {
        std::vector<MenuSpot> spots;
        const auto add = [&](const QWidget* inArea, const QRect& inRect, const QString& inWhat) {
            const QRect shown = inRect & inArea->visibleRegion().boundingRect();
            if (!shown.isEmpty() && inArea->visibleRegion().contains(shown.center()))
                spots.push_back(
                    {QStringLiteral("%1 of %2").arg(inWhat, inName), inArea->mapTo(inWindow, shown.center())});
        };
        if (auto* view = qobject_cast<QGraphicsView*>(inWidget)) {
            const QWidget* viewport = view->viewport();
            for (const QGraphicsItem* item : view->items(viewport->rect())) {
                if (item->parentItem() || !item->isVisible() || !item->isEnabled())
                    continue;
                const QPoint place = item->scenePos().toPoint();
                add(viewport, view->mapFromScene(item->sceneBoundingRect()).boundingRect(),
                    QStringLiteral("the item at %1,%2").arg(place.x()).arg(place.y()));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(inWidget)) {
            const QAbstractItemModel* model = view->model();
            const int rows = std::min(model->rowCount(view->rootIndex()), kMostRows);
            for (int row = 0; row < rows; ++row)
                add(view->viewport(), view->visualRect(model->index(row, 0, view->rootIndex())),
                    QStringLiteral("row %1").arg(row + 1));
        } else if (!inWidget->visibleRegion().isEmpty()) {
            spots.push_back({inName, chooseSpot(inWindow, inWidget)});
        }
        return spots;
    }

    /// A user right-clicks what they have not right-clicked yet, for the menus that only a right-click opens: an item
    /// of a view, a row of a list, a widget with a menu of its own. Returns whether there was one.
    bool rightClickUntried(QWidget* inWindow)
    {
        QWidget* root = inWindow == &mWindow ? mWindow.pageArea() : inWindow;
        QWidgetList offering;
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (widget->window() == inWindow && widget->isVisibleTo(inWindow) && widget->isEnabled()
                && offersMenu(widget))
                offering << widget;
        }
        QStringList names = namesOf(offering);
        while (!offering.isEmpty()) {
            const int choice = pick(int(offering.size()));
            QWidget* widget = offering.takeAt(choice);
            const QString name = names.takeAt(choice);
            if (widget->visibleRegion().isEmpty() && root == mWindow.pageArea()) {
                log(QStringLiteral("scrolls to %1").arg(describe(widget)));
                mWindow.pageArea()->ensureWidgetVisible(widget);
            }
            std::vector<MenuSpot> untried = menuSpotsOf(inWindow, widget, name);
            std::erase_if(untried, [this](const MenuSpot& inSpot) { return mTried.contains(inSpot.name); });
            if (untried.empty())
                continue;
            const MenuSpot& chosen = untried[size_t(pick(int(untried.size())))];
            mTried.insert(chosen.name);
            log(QStringLiteral("right-clicks %1, at %2,%3").arg(chosen.name).arg(chosen.spot.x()).arg(chosen.spot.y()));
            mInput.click(inWindow->windowHandle(), Qt::RightButton, {}, chosen.spot);
            return true;
        }
        return false;
    }

    bool hasUntriedButtons() const
    {
        QWidgetList buttons;
        for (QAbstractButton* button : mWindow.pageArea()->findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&mWindow) && button->isEnabled())
                buttons << button;
        }
        const QStringList names = namesOf(buttons);
        return std::ranges::any_of(names, [this](const QString& inName) { return !mTried.contains(inName); });
    }

    /// An entry of the menu not chosen yet on this page, which is where a user looks in a menu they open again.
    QAction* chooseUntriedEntry(const QMenu* inMenu)
    {
        QList<QAction*> untried;
        for (QAction* action : inMenu->actions()) {
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()
                && !inMenu->actionGeometry(action).isEmpty() && !mTried.contains(entryName(inMenu, action)))
                untried << action;
        }
        return untried.isEmpty() ? nullptr : untried[pick(int(untried.size()))];
    }

    QString entryName(const QMenu* inMenu, const QAction* inEntry) const
    {
        return QStringLiteral("the entry %1 of %2 on %3")
            .arg(inEntry->text(), describe(inMenu), mPage ? QString::fromUtf8(mPage->title) : QString());
    }

    /// What tells a widget from the others a user has tried: what it says, where it is, and on which page. Widgets
    /// of a window that say the same, as a page's many "Open as a window" buttons do, are told apart by their order in
    /// it, which is the same each time the page is made; else trying one of them would count as trying them all.
    QStringList namesOf(const QWidgetList& inWidgets) const
    {
        // The order of each widget among those of its window that are of its class and say the same.
        std::map<const QWidget*, QHash<const QWidget*, int>> orders;
        QStringList names;
        for (const QWidget* widget : inWidgets) {
            const QWidget* window = widget->window();
            auto [order, added] = orders.try_emplace(window);
            if (added) {
                std::set<const QMetaObject*> classes;
                for (const QWidget* asked : inWidgets) {
                    if (asked->window() == window)
                        classes.insert(asked->metaObject());
                }
                QHash<QString, int> counts;
                for (const QWidget* other : window->findChildren<QWidget*>()) {
                    if (other->window() == window && classes.contains(other->metaObject()))
                        order->second.insert(other, counts[describe(other)]++);
                }
            }
            QString description = describe(widget);
            if (const int place = order->second.value(widget); place > 0)
                description += QStringLiteral(" #%1").arg(place + 1);
            names << QStringLiteral("%1 in %2 on %3")
                         .arg(description, window == &mWindow ? QStringLiteral("the gallery") : describe(window),
                              mPage ? QString::fromUtf8(mPage->title) : QString());
        }
        return names;
    }

    QString nameOf(QWidget* inWidget) const { return namesOf({inWidget}).front(); }

    /// A point of the target that shows, in the coordinates of its window; any point of the window if none does.
    QPoint chooseSpot(QWidget* inWindow, QWidget* inTarget)
    {
        const QRegion shown = inTarget->visibleRegion();
        const QRect reach = reachOf(inWindow);
        QRect rect = reach;
        if (!shown.isEmpty()) {
            const QRect part = shown.begin()[pick(int(shown.rectCount()))];
            rect = part.translated(inTarget->mapTo(inWindow, QPoint()));
        }
        const QPoint spot(rect.x() + pick(std::max(1, rect.width())), rect.y() + pick(std::max(1, rect.height())));
        return clamped(spot, reach);
    }

    static QPoint clamped(QPoint inPoint, const QRect& inReach)
    {
        return {std::clamp(inPoint.x(), 0, std::max(0, inReach.width() - 1)),
                std::clamp(inPoint.y(), 0, std::max(0, inReach.height() - 1))};
    }

    Qt::KeyboardModifiers chooseModifiers()
    {
        const int roll = pick(100);
        return roll < 8    ? Qt::ShiftModifier
               : roll < 16 ? Qt::ControlModifier
               : roll < 18 ? Qt::AltModifier
                           : Qt::NoModifier;
    }

    void actOn(QWidget* inWindow, int inRoll)
    {
        if (reachOf(inWindow).isEmpty()) {
            // Such as a menu without items: there is nothing to point at, and a key takes it away.
            log(QStringLiteral("presses Esc in the empty %1").arg(describe(inWindow)));
            if (QWindow* window = inWindow->windowHandle())
                mInput.key(window, Qt::Key_Escape, {});
            return;
        }
        if (auto* menu = qobject_cast<QMenu*>(inWindow); menu && chance(60)) {
            if (QAction* entry = chooseUntriedEntry(menu)) {
                mTried.insert(entryName(menu, entry));
                log(QStringLiteral("chooses %1").arg(entryName(menu, entry)));
                mInput.click(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                return;
            }
        }
        if (chance(kContextMenuChance) && rightClickUntried(inWindow))
            return;
        QWidget* target = chooseTarget(inWindow);
        const QPoint spot = chooseSpot(inWindow, target);
        const Qt::KeyboardModifiers modifiers = chooseModifiers();
        const QString where = QStringLiteral("at %1,%2 on %3 in %4")
                                  .arg(spot.x())
                                  .arg(spot.y())
                                  .arg(describe(inWindow->childAt(spot)),
                                       inWindow == &mWindow ? QStringLiteral("the gallery") : describe(inWindow));
        const QPointer<QWindow> window(inWindow->windowHandle());

        const bool button = qobject_cast<QAbstractButton*>(target);
        // A button not clicked yet is mostly clicked now, as a user would to see what it does.
        if (button && inRoll >= 30 && !mTried.contains(nameOf(target)) && chance(75))
            inRoll = pick(30);
        if (button && inRoll < 35)
            mTried.insert(nameOf(target));
        if (inRoll < 30) {
            log(QStringLiteral("clicks %1").arg(where));
            mInput.click(window, Qt::LeftButton, modifiers, spot);
        } else if (inRoll < 35) {
            log(QStringLiteral("double-clicks %1").arg(where));
            mInput.click(window, Qt::LeftButton, modifiers, spot, 2);
        } else if (inRoll < 40) {
            log(QStringLiteral("right-clicks %1").arg(where));
            mInput.click(window, Qt::RightButton, modifiers, spot);
        } else if (inRoll < 52) {
            drag(inWindow, spot, modifiers, where);
        } else if (inRoll < 62) {
            wheel(inWindow, spot, modifiers, where);
        } else if (inRoll < 84) {
            const Qt::Key key = kKeys[pick(int(std::size(kKeys)))];
            log(QStringLiteral("presses %1 in %2")
                    .arg(QKeySequence(QKeyCombination(modifiers, key)).toString(),
                         describe(QApplication::focusWidget())));
            mInput.key(window, key, modifiers);
        } else if (inRoll < 92) {
            const QString text = kTexts[pick(int(kTexts.size()))];
            log(QStringLiteral("types \"%1\" in %2").arg(text, describe(QApplication::focusWidget())));
            // A key brings a whole character, never half of a surrogate pair.
            for (const char32_t character : text.toUcs4()) {
                if (!window)
                    break;
                mInput.key(window, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
            }
        } else {
            log(QStringLiteral("hovers %1").arg(where));
            mInput.move(window, spot);
        }
    }

    void drag(QWidget* inWindow, QPoint inFrom, Qt::KeyboardModifiers inModifiers, const QString& inWhere)
    {
        const QPoint shift(pick(2 * kDragReach + 1) - kDragReach, pick(2 * kDragReach + 1) - kDragReach);
        const QPoint to = clamped(inFrom + shift, reachOf(inWindow));
        const int moves = 2 + pick(6);
        log(QStringLiteral("drags %1 to %2,%3 in %4 moves").arg(inWhere).arg(to.x()).arg(to.y()).arg(moves));
        const QPointer<QWindow> window(inWindow->windowHandle());
        mInput.press(window, Qt::LeftButton, inModifiers, inFrom);
        for (int move = 1; move <= moves && window; ++move)
            mInput.move(window, inFrom + (to - inFrom) * move / moves);
        mInput.release(window, Qt::LeftButton, inModifiers, to);
    }

    /// There is no wheel on the platform's side, so the event goes to the widget under the pointer, and on up to its
    /// parents for as long as none of them takes it.
    void wheel(QWidget* inWindow, QPoint inSpot, Qt::KeyboardModifiers inModifiers, const QString& inWhere)
    {
        const int roll = pick(100);
        const int size = roll < 20 ? 15 : 120;
        const int delta = chance(50) ? size : -size;
        const QPoint angle = roll < 80 ? QPoint(0, delta) : QPoint(delta, 0);
        log(QStringLiteral("turns the wheel by %1,%2 %3").arg(angle.x()).arg(angle.y()).arg(inWhere));
        QPointer<QWidget> receiver = inWindow->childAt(inSpot);
        if (!receiver)
            receiver = inWindow;
        while (receiver) {
            const QPointF local = receiver->mapFrom(inWindow, QPointF(inSpot));
            QWheelEvent event(local, receiver->mapToGlobal(local), {}, angle, Qt::NoButton, inModifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(receiver, &event);
            if (event.isAccepted() || !receiver || receiver->isWindow())
                break;
            receiver = receiver->parentWidget();
        }
    }

    /// At the end it closes what is open, innermost first, and then leaves the event loop.
    void windDown()
    {
        if (mInput.buttons() != Qt::NoButton)
            mInput.release(mWindow.windowHandle(), Qt::LeftButton, {}, reachOf(&mWindow).center());
        if (QWidget* popup = QApplication::activePopupWidget()) {
            close(popup, "the run ends");
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            close(modal, "the run ends");
        } else {
            const QWidgetList windows = QApplication::topLevelWidgets();
            const auto other = std::ranges::find_if(
                windows, [this](const QWidget* inWidget) { return isOtherWindow(inWidget, &mWindow); });
            if (other == windows.end()) {
                finish();
                return;
            }
            close(*other, "the run ends");
        }
        if (++mWindDownSteps > kWindDownSteps) {
            log(QStringLiteral("gives up on the windows that stay open"));
            mStatus = EXIT_FAILURE;
            finish();
        }
    }

    void finish()
    {
        if (warningCount() != mWarnings)
            mStatus = EXIT_FAILURE;
        log(mStatus == EXIT_SUCCESS ? QStringLiteral("ends") : QStringLiteral("ends with a failure"));
        mDone = true;
        QCoreApplication::exit(mStatus);
    }

    /// A click or a key in the list of pages turns to another one too.
    void notePage()
    {
        const Page* page = mWindow.currentPage();
        if (page && page != mPage) {
            log(QStringLiteral("is on the page %1").arg(QString::fromUtf8(page->title)));
            mPagesSeen.insert(page);
            // A page left so soon had no time to show what it opens; the run comes back to it before the deck ends.
            if (mPage && mStep - mPageSince < kShortVisit && std::ranges::find(mPages, mPage) != mPages.end()
                && std::ranges::find(mDeck, mPage) == mDeck.end())
                mDeck.insert(mDeck.begin() + pick(int(mDeck.size()) + 1), mPage);
            mPageSince = mStep;
        }
        mPage = page;
    }

    /// Names each kind of window when it first shows, so that the log tells which dialogs the run reached.
    void noteWindows()
    {
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (isOnScreen(widget) && widget != &mWindow && widget->windowType() != Qt::ToolTip
                && mWindowsSeen.insert(QString::fromUtf8(widget->metaObject()->className())).second)
                log(QStringLiteral("sees a first %1").arg(describe(widget)));
        }
    }

    const quint32 mSeed;
    QRandomGenerator mRandom;
    const QDeadlineTimer mEnd;
    const QRegularExpression mTitles;
    std::vector<const Page*> mPages;
    std::vector<const Page*> mDeck;
    std::set<QString> mTried;
    std::set<const Page*> mPagesSeen;
    const Page* mPage = nullptr;
    std::set<QString> mWindowsSeen;
    Input mInput;
    const UrlCatcher mUrls;
    GalleryWindow mWindow;
    QPointer<QWidget> mScope;
    int mScopeAge = 0;
    int mStep = 0;
    int mWarnings = 0;
    int mWindDownSteps = 0;
    int mPageSince = 0;
    int mStatus = EXIT_SUCCESS;
    bool mWindingDown = false;
    bool mDone = false;
};

} // namespace

int playRandomRun(quint32 inSeed, int inSeconds, const QRegularExpression& inTitles)
{
    Monkey monkey(inSeed, inSeconds, inTitles);
    return monkey.play();
}

} // namespace Gallery

#include "RandomRun.moc"
