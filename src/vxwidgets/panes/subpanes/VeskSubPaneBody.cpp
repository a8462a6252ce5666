/*
 * Holds one widget of controls in a layout whose margins do the indenting. The level is not stored
 * but read back from the left margin, while VeskSubPane adjusts the top margin of the same layout.
 */
#include <vxwidgets/panes/subpanes/VeskSubPaneBody.h>

#include <QBoxLayout>

namespace {

// Level 1 thus gives exactly kIndentedSubPaneMargin, the margin set in the constructor. The step
// is also a divisor, so the two margins must differ.
constexpr int kIndentationStep = VeskFramePane::kIndentedSubPaneMargin - VeskFramePane::kSubPaneMargin;

} // namespace

VeskSubPaneBody::VeskSubPaneBody(QWidget* inParent, Qt::WindowFlags inFlags)
    : VeskFramePane(inParent, inFlags)
    , mLayout(new QVBoxLayout(this))
{
    mLayout->setSpacing(0);
    mLayout->setContentsMargins(kIndentedSubPaneMargin, kSubPaneMargin, kSubPaneMargin, kSubPaneMargin);
    setPaneBorderStyle(PaneBorderStyleStandard);
    setPaneStyle(PaneStyleSubPane);
    setPanePart(PanePartNone);
}

void VeskSubPaneBody::setControls(QWidget* inWidget)
{
    // Without this, setting the same widget again would delete it below.
    if (inWidget == mControls)
        return;
    // The new controls come first, in case they are a part of the old ones.
    if (inWidget)
        mLayout->insertWidget(0, inWidget);
    const QWidget* previous = std::exchange(mControls, inWidget);
    // Controls that have since been given to another parent are no longer this body's to delete.
    // If they were already deleted, the QPointer gave null, which has no ancestor.
    if (isAncestorOf(previous))
        delete previous;
    updateGeometry();
}

int VeskSubPaneBody::indentationLevel() const
{
    return (mLayout->contentsMargins().left() - kSubPaneMargin) / kIndentationStep;
}

void VeskSubPaneBody::setIndentationLevel(int inLevel)
{
    if (indentationLevel() == inLevel)
        return;
    QMargins margins = mLayout->contentsMargins();
    margins.setLeft(kSubPaneMargin + kIndentationStep * inLevel);
    mLayout->setContentsMargins(margins);
    Q_EMIT indentationLevelChanged(inLevel);
}

#include "moc_VeskSubPaneBody.cpp"
