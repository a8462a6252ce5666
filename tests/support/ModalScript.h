#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

namespace Test {

/// Plays the user in the modal windows that the code under test opens one inside the other: each step waits until a
/// window of its class is the active modal one (and is not the window that the last step acted on), then acts on it.
/// A window that nothing is left to do for is rejected and noted, so that a test never hangs on it.
///
///     ModalScript script;
///     script.on<QMessageBox>([](QMessageBox* inBox) { inBox->button(QMessageBox::No)->click(); });
///     dialog.exec();
///     QVERIFY(script.isDone());
class ModalScript : public QObject
{
public:
    ModalScript()
    {
        connect(&mPoll, &QTimer::timeout, this, &ModalScript::poll);
        mPoll.start(5);
    }

    template <typename Window>
    ModalScript& on(std::function<void(Window*)> inStep)
    {
        mSteps.push_back({[](QWidget* inWindow) { return qobject_cast<Window*>(inWindow) != nullptr; },
                          [inStep](QWidget* inWindow) { inStep(qobject_cast<Window*>(inWindow)); }});
        return *this;
    }

    /// Answers the next message box with a button, noting its text.
    ModalScript& answer(QMessageBox::StandardButton inButton)
    {
        return on<QMessageBox>([this, inButton](QMessageBox* inBox) {
            mBoxTexts << inBox->text();
            inBox->button(inButton)->click();
        });
    }

    bool isDone() const { return mSteps.empty() && !mActing; }
    /// The texts of the boxes that answer() closed.
    QStringList boxTexts() const { return mBoxTexts; }
    /// What came in the way: windows that no step was left for, or that stayed open.
    QStringList unexpected() const { return mUnexpected; }

private:
    struct Step
    {
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (mActing || !modal || !modal->isVisible())
            return;
        if (modal == mLast || mSteps.empty() || !mSteps.front().matches(modal)) {
            // A window of another kind may be on top for a moment, such as a dialog between two of its boxes; one
            // that stays there is in the way.
            if (--mPatience <= 0)
                giveUp(modal);
            return;
        }
        mPatience = kPatience;
        remember(modal);
        const Step step = mSteps.front();
        mSteps.pop_front();
        // The step may open windows for the steps after it, and the timer fires in their loops only once its own
        // slot has returned.
        mActing = true;
        QMetaObject::invokeMethod(
            this,
            [this, step, window = QPointer<QWidget>(modal)] {
                mActing = false;
                if (window)
                    step.act(window);
            },
            Qt::QueuedConnection);
    }

    void giveUp(QWidget* inModal)
    {
        auto* box = qobject_cast<QMessageBox*>(inModal);
        mUnexpected << (box ? box->text() : QString::fromLatin1(inModal->metaObject()->className()));
        mPatience = kPatience;
        remember(inModal);
        if (auto* dialog = qobject_cast<QDialog*>(inModal))
            dialog->reject();
    }

    /// A window that closes may come again, as a dialog does that runs twice; then it is new to the steps.
    void remember(QWidget* inWindow)
    {
        if (mLast)
            mLast->removeEventFilter(this);
        mLast = inWindow;
        inWindow->installEventFilter(this);
    }

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override
    {
        if (inWatched == mLast && inEvent->type() == QEvent::Hide) {
            mLast->removeEventFilter(this);
            mLast = nullptr;
        }
        return false;
    }

    static constexpr int kPatience = 400;

    QTimer mPoll;
    std::deque<Step> mSteps;
    QPointer<QWidget> mLast;
    int mPatience = kPatience;
    bool mActing = false;
    QStringList mBoxTexts;
    QStringList mUnexpected;
};

} // namespace Test
