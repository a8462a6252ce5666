#include "Targets.h"

#include <vxwidgets/controls/fields/VeskDoubleLineEdit.h>
#include <vxwidgets/controls/fields/VeskIntLineEdit.h>

#include <QCoreApplication>
#include <QEvent>

namespace {

/// An editor has hundreds of number fields alive, and none may tax the events that are meant for something else.
void deliverEventBesideFields(benchmark::State& ioState)
{
    QWidget panel;
    for (int index = 0; index < ioState.range(0); ++index) {
        if (index % 2 == 0)
            new VeskIntLineEdit(&panel);
        else
            new VeskDoubleLineEdit(&panel);
    }

    QWidget bystander;
    QEvent event(QEvent::User);
    for (auto _ : ioState)
        QCoreApplication::sendEvent(&bystander, &event);
}

BENCHMARK(deliverEventBesideFields)->Arg(5)->Arg(500);

const Bench::Target kUnrelatedEvent{"Delivering an event beside 500 number fields against 5",
                                    "deliverEventBesideFields/500", "deliverEventBesideFields/5", 1.1};

} // namespace
