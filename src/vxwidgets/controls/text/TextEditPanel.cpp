/*
 * Asks the line edit painter for the viewport's margins, given the document's own margin.
 */
#include <vxwidgets/controls/text/TextEditPanel_p.h>

#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>

#include <QTextDocument>

QMargins TextEditPanel::viewportMargins(const QTextDocument& inDocument)
{
    return VeskLineEditPainter::textEditViewportMargins(inDocument.documentMargin());
}
