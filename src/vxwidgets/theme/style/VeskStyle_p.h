/*
 * Builds the style's painters as one set, each from the same style and theme pointers. Whoever
 * creates the set supplies those two pointers, and the default member initialisers pass them on to
 * the painters. The struct has no constructor or destructor of its own, and it deletes neither
 * pointer.
 */
#pragma once

#include <vxwidgets/theme/painters/VeskCheckBoxPainter_p.h>
#include <vxwidgets/theme/painters/VeskComboBoxPainter_p.h>
#include <vxwidgets/theme/painters/VeskFramePainter_p.h>
#include <vxwidgets/theme/painters/VeskGroupBoxPainter_p.h>
#include <vxwidgets/theme/painters/VeskItemViewPainter_p.h>
#include <vxwidgets/theme/painters/VeskLineEditPainter_p.h>
#include <vxwidgets/theme/painters/VeskMenuBarPainter_p.h>
#include <vxwidgets/theme/painters/VeskMenuPainter_p.h>
#include <vxwidgets/theme/painters/VeskProgressBarPainter_p.h>
#include <vxwidgets/theme/painters/VeskPushButtonPainter_p.h>
#include <vxwidgets/theme/painters/VeskScrollBarPainter_p.h>
#include <vxwidgets/theme/painters/VeskSliderPainter_p.h>
#include <vxwidgets/theme/painters/VeskSpinBoxPainter_p.h>
#include <vxwidgets/theme/painters/VeskSplitterPainter_p.h>
#include <vxwidgets/theme/painters/VeskTabBarPainter_p.h>
#include <vxwidgets/theme/painters/VeskToolButtonPainter_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>

struct VeskStyle::Painters
{
    /* Members are initialised in the order of their declaration, so these two must stay above the
       painters. A painter moved above them would be handed pointers that are not yet set. */
    const VeskStyle* style;
    const VeskStyleTheme* theme;

    /* A new painter needs this same initialiser, or it is not given the style and theme. */
    VeskCheckBoxPainter checkBox{style, theme};
    VeskFramePainter frame{style, theme};
    VeskSliderPainter slider{style, theme};
    VeskPushButtonPainter pushButton{style, theme};
    VeskToolButtonPainter toolButton{style, theme};
    VeskScrollBarPainter scrollBar{style, theme};
    VeskProgressBarPainter progressBar{style, theme};
    VeskItemViewPainter itemView{style, theme};
    VeskLineEditPainter lineEdit{style, theme};
    VeskComboBoxPainter comboBox{style, theme};
    VeskSplitterPainter splitter{style, theme};
    VeskTabBarPainter tabBar{style, theme};
    VeskSpinBoxPainter spinBox{style, theme};
    VeskMenuBarPainter menuBar{style, theme};
    VeskMenuPainter menu{style, theme};
    VeskGroupBoxPainter groupBox{style, theme};
};
