#include <vxwidgets/controls/choices/CaptionedForms_p.h>

#include <vxwidgets/controls/frames/VeskFrame.h>
#include <vxwidgets/controls/labels/VeskLabel.h>
#include <vxwidgets/theme/Forms_p.h>

using namespace Forms;

void CaptionedForms::layOutBeside(VeskFrame& ioField, VeskLabel* inCaption, QWidget* inControl)
{
    ioField.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    ioField.setCornerShapes(VeskFrame::CornerShapeRoundFull);
    inCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Row{name("horizontalLayout"), margins(12, 0, 12, 0), spacing(4), inCaption, inControl}.attachTo(&ioField);
}

void CaptionedForms::layOutAbove(QWidget& ioForm, VeskLabel* inCaption, QWidget* inControl)
{
    Column{name("verticalLayout"), margins(0), spacing(0), inCaption, inControl}.attachTo(&ioForm);
}
