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
/// A modal window that no step is left for is rejected and noted, so that a test never hangs on it.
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
        mSteps.push_back([inStep](QWidget* inWindow) {
            auto* window = qobject_cast<Window*>(inWindow);
            if (!window)
                return false;
            inStep(window);
            return true;
        });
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

    bool isDone() const { return mSteps.empty(); }
    /// The texts of the boxes that answer() closed, and of the windows that no step was left for.
    QStringList boxTexts() const { return mBoxTexts; }
    QStringList unexpected() const { return mUnexpected; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // A step that left its window open, and opened nothing either, would hang the test.
        if (modal == mLast) {
            if (--mPatience <= 0) {
                mUnexpected << QStringLiteral("%1 stayed open").arg(modal->metaObject()->className());
                mPatience = kPatience;
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
            return;
        }
        if (mSteps.empty()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            mUnexpected << (box ? box->text() : modal->windowTitle());
            mLast = modal;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        // A window of another kind may be on top for a moment, such as a dialog between two of its boxes; one that
        // stays there is in the way. A step may open windows for the steps after it, which then run inside it.
        const std::function<bool(QWidget*)> step = mSteps.front();
        mSteps.pop_front();
        const QPointer<QWidget> previous = mLast;
        mLast = modal;
        if (step(modal)) {
            mPatience = kPatience;
            return;
        }
        mSteps.push_front(step);
        if (--mPatience > 0) {
            mLast = previous;
            return;
        }
        mUnexpected << QStringLiteral("a %1 instead").arg(modal->metaObject()->className());
        mPatience = kPatience;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    }

    static constexpr int kPatience = 400;

    QTimer mPoll;
    std::deque<std::function<bool(QWidget*)>> mSteps;
    QPointer<QWidget> mLast;
    int mPatience = kPatience;
    QStringList mBoxTexts;
    QStringList mUnexpected;
};

} // namespace Test
