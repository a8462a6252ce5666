/*
 * Builds two Forms pieces that the floating panels nest in their own columns: a layout setting and
 * a centred title row.
 */
#include <vxwidgets/tools/hud/HudForm_p.h>

#include <vxwidgets/controls/labels/VeskLabel.h>

namespace HudForm {

Forms::Item fixedSize()
{
    return Forms::Item([](QLayout& ioLayout) { ioLayout.setSizeConstraint(QLayout::SetFixedSize); });
}

Forms::Item titleBar(VeskLabel*& outTitle, const QString& inText)
{
    using namespace Forms;
    Item bar = make<QWidget>("vesk_hudtool_titleBarWidget")
                   .containing(Row{name("vesk_hudtool_titleBarLayout"), spacing(0), margins(0),
                                   make(outTitle, "vesk_hudtool_windowTitle", inText)});
    // Width 0 sets no explicit minimum, so the title's own size hint still counts.
    outTitle->setMinimumSize(0, 22);
    outTitle->setAlignment(Qt::AlignCenter);
    return bar;
}

} // namespace HudForm
