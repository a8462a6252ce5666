#pragma once

#include <QList>
#include <QObject>

/// The connections that a bar makes while its tool is active and drops when it is left, in the order made.
class ToolBarConnections
{
public:
    ToolBarConnections() = default;
    Q_DISABLE_COPY_MOVE(ToolBarConnections)
    ~ToolBarConnections() { dropAll(); }

    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void connect(const Sender* inSender, Signal inSignal, const Receiver* inReceiver, Slot inSlot)
    {
        if (inSender)
            mConnections.append(QObject::connect(inSender, inSignal, inReceiver, inSlot));
    }

    /// A slider's Changing and Changed pair, passed on as the bar's own pair.
    template <typename Slider, typename Bar>
    void forwardSlider(const Slider* inSlider, const Bar* inBar, void (Bar::*inChanging)(int),
                       void (Bar::*inChanged)(int))
    {
        connect(inSlider, &Slider::valueChanging, inBar, inChanging);
        connect(inSlider, &Slider::valueChanged, inBar, inChanged);
    }

    void dropAll()
    {
        for (const QMetaObject::Connection& connection : std::as_const(mConnections))
            QObject::disconnect(connection);
        mConnections.clear();
    }

private:
    QList<QMetaObject::Connection> mConnections;
};
