#pragma once

#include <vxwidgets/controls/choices/VeskBinarySegmentedWidget.h>
#include <vxwidgets/tools/base/VXBrushMode.h>

#include <map>

/// The two-segment switch of a masking bar between two brush modes, at first Paint and Erase. Choose it where the
/// strip has room; VeskLabeledBrushModeComboWidget takes less, and more modes.
class VXWIDGETS_EXPORT VeskBrushModeSegmentedWidget : public VeskBinarySegmentedWidget
{
    Q_OBJECT

public:
    explicit VeskBrushModeSegmentedWidget(QWidget* inParent = nullptr);
    ~VeskBrushModeSegmentedWidget() override;

    /// Labels the next segment with the mode and returns its index, or -1 once both are taken. A mode added twice keeps
    /// its first segment.
    int addBrushMode(VXBrushMode inMode, const QString& inText, const QString& inToolTip);
    void clearBrushModes();

    /// 0 while no segment with a mode is checked.
    VXBrushMode currentBrushMode() const;
    void setBrushModeAndBlockSignals(VXBrushMode inMode) { setBrushMode(inMode); }
    /// Does nothing for a mode without a segment.
    void setBrushModeText(VXBrushMode inMode, const QString& inText, const QString& inToolTip);
    void setCurrentIndexAndBlockSignals(int inIndex) { setChoiceAndBlockSignals(inIndex); }

public Q_SLOTS:
    /// Silent, as only a click reports: a mode without a segment changes nothing.
    void setBrushMode(VXBrushMode brushMode);

Q_SIGNALS:
    /// The user clicked the segment of a mode.
    void brushModeChanged(VXBrushMode brushMode);

private:
    VXBrushMode brushModeFromIndex(int inIndex) const;
    void brushModeChangedCallback(int inIndex);

    std::map<int, VXBrushMode> mModeOfSegment;
    std::map<VXBrushMode, int> mSegmentOfMode;
};
