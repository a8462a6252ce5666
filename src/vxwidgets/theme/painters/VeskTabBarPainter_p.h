#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

class QStyleOptionTabBarBase;
class VeskStyleOptionTab;

/// Paints and measures the tabs of a tab bar.
class VeskTabBarPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    /// The line that the tabs stand on. The current tab's face, painted later, opens it.
    void drawBase(const QStyleOptionTabBarBase& inOption, QPainter* inPainter) const;
    void drawTab(const VeskStyleOptionTab& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawShape(const VeskStyleOptionTab& inOption, QPainter* inPainter) const;
    void drawLabel(const VeskStyleOptionTab& inOption, QPainter* inPainter) const;
    QSize sizeFromContents(const VeskStyleOptionTab& inOption, const QWidget* inWidget) const;

private:
    /// The room that the first and the last tab leave free at the ends of the row.
    QMargins endInsets(const VeskStyleOptionTab& inOption) const;
};
