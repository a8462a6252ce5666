/*
 * Watches the whole application's events while a slider's shortcut is held, and turns Up, Down and
 * the wheel into slider steps. The object is installed on construction, passes events on until
 * setEnabled(true), and ends itself through finish, which detaches it and leaves the deletion to
 * the event loop; it must therefore be created on the heap.
 */
#include <vxwidgets/dialogs/shortcuts/VXShortcutSliderEventFilter.h>

#include <vxwidgets/controls/sliders/IVXSliderWidget.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWheelEvent>

VXShortcutSliderEventFilter::VXShortcutSliderEventFilter(IVXSliderWidget* inSlider, QShortcut* inShortcut,
                                                         QObject* inParent)
    : QObject(inParent)
    , mSlider(inSlider)
    , mShortcut(inShortcut)
{
    // By the time a widget says it is destroyed, the slider part of it is gone already.
    if (auto* object = dynamic_cast<QObject*>(inSlider))
        connect(object, &QObject::destroyed, this, [this] {
            // Cleared first, so that detach does not call into the dead slider.
            mSlider = nullptr;
            if (mEnabled)
                finish();
        });
    QCoreApplication::instance()->installEventFilter(this);
}

VXShortcutSliderEventFilter::~VXShortcutSliderEventFilter()
{
    if (mEnabled)
        detach();
}

void VXShortcutSliderEventFilter::detach()
{
    if (mSlider)
        mSlider->stopKeyPressElapsedTimer();
    mEnabled = false;
    // Null once the application object is gone.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void VXShortcutSliderEventFilter::finish()
{
    detach();
    // Deleted later, as finish can run inside this object's own eventFilter.
    deleteLater();
}

QKeySequence VXShortcutSliderEventFilter::keySequence() const
{
    return mShortcut ? mShortcut->key() : QKeySequence();
}

bool VXShortcutSliderEventFilter::eventFilter(QObject* inWatched, QEvent* inEvent)
{
    if (!mEnabled)
        return QObject::eventFilter(inWatched, inEvent);
    IVXSliderWidget* target = mSlider;
    if (!target) {
        finish();
        return QObject::eventFilter(inWatched, inEvent);
    }

    switch (inEvent->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(inEvent);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return false;
        target->startKeyPressElapsedTimer();
        if (key->key() == Qt::Key_Up)
            target->increment();
        else
            target->decrement();
        key->accept();
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(inEvent);
        // While a key is held the system sends a release before each repeated press: the key is still down.
        if (key->isAutoRepeat())
            return false;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            target->stopKeyPressElapsedTimer();
        else
            finish();
        return false;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(inEvent);
        // A plain mouse wheel has no pixel delta; its turns are the vertical angle.
        const int delta = !wheel->pixelDelta().isNull() ? wheel->pixelDelta().y() : wheel->angleDelta().y();
        // One step per event, however large the delta: an angle of 120 gives one increment, or one
        // decrement when inverted. A purely horizontal turn gives 0 and is consumed without a
        // step.
        const bool up = wheel->inverted() ? delta < 0 : delta > 0;
        if (delta != 0) {
            if (up)
                target->increment();
            else
                target->decrement();
        }
        wheel->accept();
        return true;
    }
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        // Accepting ShortcutOverride makes Qt deliver the key as an ordinary KeyPress, so an Up
        // that is also a shortcut still reaches the case above.
        inEvent->accept();
        return true;
    case QEvent::ApplicationDeactivate:
        // The release of the held key may go to another application.
        finish();
        return false;
    default:
        return false;
    }
}
