/*
 * Checks that the resize filter reports size changes of its parent alone, and that the
 * application's own event classes have distinct types and survive being copied and cloned. Events
 * are built directly or sent synchronously, so no event loop is needed.
 */
#include <support/Suite.h>

#include <vxwidgets/services/events/VXAppEvents.h>
#include <vxwidgets/services/events/VXResizeEventFilter.h>

#include <QMainWindow>
#include <QSignalSpy>

namespace {

class EventsTest : public Test::Suite
{
    Q_OBJECT

private Q_SLOTS:
    void resizeFilterReportsOnlyItsParent()
    {
        QWidget watched;
        QWidget other;
        VXResizeEventFilter filter(&watched);
        // Installed on the second widget as well, so that its event does reach the filter and has
        // to be discarded there.
        other.installEventFilter(&filter);
        QSignalSpy changes(&filter, &VXResizeEventFilter::widgetSizeChanged);

        // QResizeEvent takes the new size first, whereas the signal gives the old one first.
        QResizeEvent resize({30, 40}, {10, 20});
        QCoreApplication::sendEvent(&other, &resize);
        QCoreApplication::sendEvent(&watched, &resize);
        QCOMPARE(changes, QList<QVariantList>({{QSize(10, 20), QSize(30, 40)}}));
    }

    void eventsHaveTypesOfTheirOwn()
    {
        // A set merges equal values, so nine entries mean that no two types coincide.
        const QSet<int> types{VXAppDidFinishLaunchingEvent(nullptr).type(),
                              VXAppOpenFilesEvent().type(),
                              VXAppRelanchWarningEvent().type(),
                              VXAppSplashScreenLaunchingEvent().type(),
                              VXCrashUserInfoEvent({}, {}, {}).type(),
                              VXNotifyPopupEvent(nullptr, {}, false).type(),
                              VXQuitEvent().type(),
                              VXUserEmailEvent({}, {}).type(),
                              QEvent::registerEventType()};
        QCOMPARE(types.size(), 9);
    }

    void eventsCanBeCopiedAndCloned()
    {
        VXCrashUserInfoEvent event({}, {}, {});
        event = VXCrashUserInfoEvent("u", "n", "e");
        const std::unique_ptr<QEvent> clone(static_cast<const QEvent&>(event).clone());
        // The cast to a reference throws if the clone has lost its derived class.
        const auto copy = dynamic_cast<VXCrashUserInfoEvent&>(*clone);
        QCOMPARE(int(copy.type()), VXCrashUserInfoEvent::kEventType);
        QCOMPARE(copy.userUUID() + copy.userName() + copy.userEmail(), "une");
    }
};

} // namespace

VX_TEST_SUITE(EventsTest)
#include "EventsTest.moc"
