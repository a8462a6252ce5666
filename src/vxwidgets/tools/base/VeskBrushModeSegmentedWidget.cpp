/*
 * Ties the segments of a two-way switch to brush modes through two maps, one for each direction.
 * Setting a mode looks up its segment and checks it with signals blocked. A change reported by the
 * base arrives through the callback as an index, is turned back into a mode and goes out as
 * brushModeChanged.
 */
#include <vxwidgets/tools/base/VeskBrushModeSegmentedWidget.h>

#include <vxwidgets/theme/VeskFont.h>

VeskBrushModeSegmentedWidget::VeskBrushModeSegmentedWidget(QWidget* inParent)
    : VeskBinarySegmentedWidget(inParent)
{
    setFont(VeskFont::mainFont());
    setItemChangedCallback([this](int inIndex) { brushModeChangedCallback(inIndex); });
    addBrushMode(VXBrushModePaint, tr("Paint"), tr("Paints with white to reveal."));
    addBrushMode(VXBrushModeErase, tr("Erase"), tr("Paints with black to conceal."));
    setBrushMode(VXBrushModePaint);
}

VeskBrushModeSegmentedWidget::~VeskBrushModeSegmentedWidget()
{
    // The base outlives this part by a moment, and must not call back into it.
    setItemChangedCallback({});
}

int VeskBrushModeSegmentedWidget::addBrushMode(VXBrushMode inMode, const QString& inText, const QString& inToolTip)
{
    const int index = addChoice(inText, inToolTip);
    if (index < 0)
        return index;
    // try_emplace keeps an entry that exists. If Paint is added as segments 0 and 1, both report
    // Paint, but setBrushMode(Paint) checks segment 0.
    mModeOfSegment.try_emplace(index, inMode);
    mSegmentOfMode.try_emplace(inMode, index);
    return index;
}

void VeskBrushModeSegmentedWidget::clearBrushModes()
{
    // The maps must be emptied with the choices: a leftover entry would win over the mode added
    // later at the same index.
    clearChoices();
    mModeOfSegment.clear();
    mSegmentOfMode.clear();
}

VXBrushMode VeskBrushModeSegmentedWidget::currentBrushMode() const
{
    return brushModeFromIndex(currentChoice());
}

void VeskBrushModeSegmentedWidget::setBrushMode(VXBrushMode brushMode)
{
    if (const auto found = mSegmentOfMode.find(brushMode); found != mSegmentOfMode.end())
        setChoiceAndBlockSignals(found->second);
}

void VeskBrushModeSegmentedWidget::setBrushModeText(VXBrushMode inMode, const QString& inText, const QString& inToolTip)
{
    if (const auto found = mSegmentOfMode.find(inMode); found != mSegmentOfMode.end())
        setChoiceText(found->second, inText, inToolTip);
}

VXBrushMode VeskBrushModeSegmentedWidget::brushModeFromIndex(int inIndex) const
{
    const auto found = mModeOfSegment.find(inIndex);
    return found == mModeOfSegment.end() ? VXBrushMode(0) : found->second;
}

void VeskBrushModeSegmentedWidget::brushModeChangedCallback(int inIndex)
{
    // An index without a mode gives 0, which is dropped here so that listeners never receive it as
    // a mode.
    if (const VXBrushMode mode = brushModeFromIndex(inIndex); mode != 0)
        Q_EMIT brushModeChanged(mode);
}

#include "moc_VeskBrushModeSegmentedWidget.cpp"
