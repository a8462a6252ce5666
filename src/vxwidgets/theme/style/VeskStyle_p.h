#pragma once

#include <vxwidgets/theme/painters/VeskCheckBoxPainter_p.h>
#include <vxwidgets/theme/painters/VeskFramePainter_p.h>
#include <vxwidgets/theme/painters/VeskToolButtonPainter_p.h>
#include <vxwidgets/theme/style/VeskStyle.h>

struct VeskStyle::Painters
{
    const VeskStyle* style;
    const VeskStyleTheme* theme;

    VeskCheckBoxPainter checkBox{style, theme};
    VeskFramePainter frame{style, theme};
    VeskToolButtonPainter toolButton{style, theme};
};
