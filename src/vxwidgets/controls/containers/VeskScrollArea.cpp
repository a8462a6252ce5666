/*
 * Sets up a frameless scroll area with an empty contents widget that is resized along with it.
 */
#include <vxwidgets/controls/containers/VeskScrollArea.h>

#include <vxwidgets/theme/Forms_p.h>

VeskScrollArea::VeskScrollArea(QWidget* inParent)
    : QScrollArea(inParent)
{
    Forms::setDefaultName(this, "VeskScrollArea");
    setWindowTitle(tr("ScrollArea"));
    resize(400, 300);
    setFocusPolicy(Qt::ClickFocus);
    setFrameStyle(int(QFrame::NoFrame) | QFrame::Plain);
    setWidgetResizable(true);

    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(rect());
    // The scroll area takes ownership here, so the widget needs no parent when it is created.
    setWidget(contents);
}

#include "moc_VeskScrollArea.cpp"
