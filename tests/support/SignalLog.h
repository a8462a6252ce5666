#pragma once

#include <QObject>
#include <QStringList>

#include <utility>

namespace Test {

/// Writes down signals in the order in which they come, which QSignalSpy cannot do for more than one.
class SignalLog : public QObject
{
public:
    /// Each emission is noted as inName followed by its arguments, which must be numbers or strings.
    template <typename Sender, typename Signaller, typename... Arguments>
    void watch(const Sender* inSender, void (Signaller::*inSignal)(Arguments...), const QString& inName)
    {
        connect(inSender, inSignal, this, [this, inName](Arguments... inArguments) {
            mEntries << QStringList{inName, QStringLiteral("%1").arg(inArguments)...}.join(u' ');
        });
    }

    bool isEmpty() const { return mEntries.isEmpty(); }

    /// What has come since the last call, as in "pressed, changing 5, released".
    QString take() { return std::exchange(mEntries, {}).join(u", "); }

private:
    QStringList mEntries;
};

} // namespace Test
