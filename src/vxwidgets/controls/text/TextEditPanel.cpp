#include <vxwidgets/controls/text/TextEditPanel_p.h>

#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>

#include <QTextDocument>

#include <algorithm>

namespace {

/// QLineEdit's own room beside its text margins, which the line edits' inset adds to.
constexpr int kLineEditOwnMargin = 2;

} // namespace

QMargins TextEditPanel::viewportMargins(const QTextDocument& inDocument)
{
    // Only the sides: above and below, the document's margin keeps the first line as clear of the edge as the middle
    // of a line edit's height does.
    const int side =
        std::max(VeskLineEditPainter::kBoxedTextInset + kLineEditOwnMargin - int(inDocument.documentMargin()), 0);
    return {side, 0, side, 0};
}
