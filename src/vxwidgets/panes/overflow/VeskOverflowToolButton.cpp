/*
 * Passes the titles, panes and widgets it is given on to a popup panel, which it builds on first
 * need and registers as the button's popup. Saving and restoring go to the pane stack inside that
 * panel. A position override shifts the popup sideways so that its visible body keeps within the
 * bounds.
 */
#include <vxwidgets/panes/overflow/VeskOverflowToolButton.h>

#include <vxwidgets/panes/overflow/VeskPopupOverflowWidget.h>
#include <vxwidgets/panes/panes/VeskPanes.h>
#include <vxwidgets/theme/VXWidgetsImages.h>

VeskOverflowToolButton::VeskOverflowToolButton(QWidget* inParent)
    : VeskOverflowToolButtonBase(VXWidgetsLoadImage(QStringLiteral(":/VXWidgets/ToolButtons/Settings.png")), inParent)
{
    setArrowType(Qt::NoArrow);
    setMinimumSize(20, 20);
}

VeskPopupOverflowWidget& VeskOverflowToolButton::panel()
{
    // The QPointer turns null if the panel is deleted elsewhere, and the next call then builds a
    // new, empty one.
    if (!mPanel) {
        mPanel = new VeskPopupOverflowWidget(this);
        setPopupWidget(mPanel);
    }
    return *mPanel;
}

void VeskOverflowToolButton::setTitle(const QString& inTitle)
{
    panel().setTitle(inTitle);
}

void VeskOverflowToolButton::addPane(VeskPane* inPane)
{
    panel().addPane(inPane);
}

VeskPane* VeskOverflowToolButton::addPane(VeskPaneControlsWidget* inControls, const QString& inTitle)
{
    return panel().addPane(inControls, inTitle);
}

void VeskOverflowToolButton::addWidget(QWidget* inWidget)
{
    panel().addWidget(inWidget);
}

void VeskOverflowToolButton::savePaneState(QByteArray& outState) const
{
    if (mPanel && mPanel->contentPanes())
        mPanel->contentPanes()->saveState(outState);
}

void VeskOverflowToolButton::retorePaneState(const QByteArray& inState)
{
    if (mPanel && mPanel->contentPanes())
        mPanel->contentPanes()->restoreState(inState);
}

QRect VeskOverflowToolButton::contrainPopup(const QRect& inPopupRect, const QRect& inBounds) const
{
    // The shadow may hang over the edge, so only the body is measured: with a body ending at 1950
    // and bounds ending at 1919, the popup moves 31 to the left.
    const QRect body = inPopupRect - (QMargins() + (mPanel ? mPanel->shadowSize() : 0));
    if (body.right() > inBounds.right())
        return inPopupRect.translated(inBounds.right() - body.right(), 0);
    if (body.left() < inBounds.left())
        return inPopupRect.translated(inBounds.left() - body.left(), 0);
    return inPopupRect;
}

#include "moc_VeskOverflowToolButton.cpp"
