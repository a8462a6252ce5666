/*
 * Builds the table of brush sizes during static initialisation and tests ancestry by walking up
 * the parents.
 */
#include <vxwidgets/theme/VXWidgetUtils.h>

#include <QWidget>

namespace {

std::vector<int> standardBrushSizes()
{
    struct Run
    {
        int last;
        int step;
    };
    // Each run continues from the last size before it: 9, 10, 15, and later 50, 60. The distance
    // to each last must be a whole number of steps, or the loop overshoots.
    constexpr Run kRuns[] = {{10, 1}, {50, 5}, {100, 10}, {200, 25}, {400, 50}, {5000, 100}};

    std::vector<int> sizes{1};
    for (const Run& run : kRuns) {
        while (sizes.back() < run.last)
            sizes.push_back(sizes.back() + run.step);
    }
    return sizes;
}

} // namespace

const std::vector<int> VXWidgetUtils::kStandardBrushSizeValues = standardBrushSizes();

bool VXWidgetUtils::isAncestorWidget(QWidget* inWidget, QWidget* inAncestor)
{
    // A null inAncestor never matches, because the loop stops before it would compare a null
    // parent.
    for (QWidget* widget = inWidget; widget && widget->parentWidget(); widget = widget->parentWidget()) {
        if (widget->parentWidget() == inAncestor)
            return true;
    }
    return false;
}
