#include <vxwidgets/controls/frames/VeskHSplitter.h>

#include <QChildEvent>

namespace {

constexpr int kMiddleIndex = 1;

} // namespace

VeskHSplitter::VeskHSplitter(QWidget* inParent)
    : VXSplitter(Qt::Horizontal, inParent)
{
}

void VeskHSplitter::collapseWidget(QWidget* inPane)
{
    setPaneOpen(inPane, false, Absorber::MiddlePane);
}

void VeskHSplitter::expandWidget(QWidget* inPane)
{
    setPaneOpen(inPane, true, Absorber::MiddlePane);
}

void VeskHSplitter::toggleOpenCloseWidget(QWidget* inPane)
{
    setPaneOpen(inPane, !widgetExpanded(inPane), Absorber::AllPanes);
}

bool VeskHSplitter::widgetExpanded(QWidget* inPane) const
{
    return sizes().value(paneIndex(inPane)) != 0;
}

void VeskHSplitter::childEvent(QChildEvent* inEvent)
{
    if (inEvent->removed())
        mOpenWidths.remove(inEvent->child());
    VXSplitter::childEvent(inEvent);
}

int VeskHSplitter::paneIndex(QWidget* inPane) const
{
    // indexOf() finds handles too.
    const int index = indexOf(inPane);
    return count() > kMiddleIndex && widget(index) == inPane ? index : -1;
}

void VeskHSplitter::setPaneOpen(QWidget* inPane, bool inOpen, Absorber inAbsorber)
{
    const int index = paneIndex(inPane);
    if (index < 0 || widgetExpanded(inPane) == inOpen || (!inOpen && !isCollapsible(index)))
        return;

    QList<int> widths = sizes();
    if (!inOpen)
        mOpenWidths.insert(inPane, widths[index]);
    const int width = inOpen ? mOpenWidths.value(inPane, inPane->minimumWidth()) : 0;
    if (inAbsorber == Absorber::MiddlePane)
        widths[kMiddleIndex] += widths[index] - width;
    widths[index] = width;
    setSizes(widths);
}

VeskHSplitterHandle::VeskHSplitterHandle(QSplitter* inParent)
    : VXSplitterHandle(Qt::Horizontal, inParent)
{
}

#include "moc_VeskHSplitter.cpp"
