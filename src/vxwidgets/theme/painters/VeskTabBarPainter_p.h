#pragma once

#include <vxwidgets/theme/painters/VeskStylePainter_p.h>

#include <optional>

class QStyleOptionTabBarBase;
class VeskStyleOptionTab;

/// Paints and measures the tabs of a tab bar, on any side of its page.
class VeskTabBarPainter : public VeskStylePainter
{
public:
    using VeskStylePainter::VeskStylePainter;

    /// The line that the tabs stand on. The current tab's face, painted later, opens it.
    void drawBase(const QStyleOptionTabBarBase& inOption, QPainter* inPainter) const;
    void drawTab(const VeskStyleOptionTab& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    void drawShape(const VeskStyleOptionTab& inOption, QPainter* inPainter) const;
    void drawLabel(const VeskStyleOptionTab& inOption, QPainter* inPainter, const QWidget* inWidget) const;
    QSize sizeFromContents(const VeskStyleOptionTab& inOption, const QWidget* inWidget) const;
    /// The button that closes a tab: a cross in the text colour of tool buttons, on a face under the mouse and a
    /// deeper one while it is held.
    void drawCloseButton(const QStyleOption& inOption, QPainter* inPainter) const;
    /// The room of the text, which Qt elides to its width, and where the tab's buttons go.
    QRect subElementRect(QStyle::SubElement inElement, const VeskStyleOptionTab& inOption) const;
    /// Where a bar at the side of its page puts its scroll buttons; nothing for other bars, which the base style
    /// places.
    std::optional<QRect> scrollButtonRect(QStyle::SubElement inElement, const QStyleOption& inOption,
                                          const QWidget* inWidget) const;

private:
    /// Where a tab's pieces go, laid out as on a top tab: on a side tab, at the origin and turned onto the face.
    struct TabLayout
    {
        QRect face;
        QRect label;
        QRect leftButton;
        QRect rightButton;
    };

    TabLayout lyingLayout(const VeskStyleOptionTab& inOption) const;
    static QString elidedOnce(const VeskStyleOptionTab& inOption, const QWidget* inWidget, const QRect& inTextRoom);
    /// The room that the first and the last tab leave free at the ends of the bar.
    QMargins endInsets(const VeskStyleOptionTab& inOption) const;
};
