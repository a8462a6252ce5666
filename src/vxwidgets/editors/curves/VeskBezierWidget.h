#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <vxcore/curves/IVXHistogramListener.h>
#include <vxcore/curves/VXBezierCurve.h>

#include <QMap>
#include <QWidget>

class IVXCurvePaneTools;
class IVXHistogramProvider;
class QGraphicsScene;
class VXHistogramDescription;
class VeskBezierGraphicsItem;
class VeskBezierGraphicsView;
class VeskGraphicsHistogramItem;

/// The tone-curve editor: a 210-pixel square with a grid over the histogram of the channel on show, and one editable
/// curve for each of the composite, red, green and blue channels, one at a time. Choose VeskCurvesWidget for the whole
/// panel with its channel buttons and In and Out fields; this is its editor, for hosts that bring their own.
///
/// Changes come tagged with the channel on show: curveChanging() 10 ms after each step, curveChanged() at once when a
/// change is complete, and the selected point's In and Out levels on 0..255. They tell of what the user does: a curve
/// that the host loads with updateCurve() comes back as its In and Out levels only, never as a change. Histogram
/// pictures come from the host's provider, asked for only while the widget is visible and the channel's picture is
/// stale.
class VXWIDGETS_EXPORT VeskBezierWidget : public QWidget, public IVXHistogramListener
{
    Q_OBJECT

public:
    /// The curves that the editor works on: one sample for each of kCurveSize pixel columns, and kMaxControlPoints
    /// slots. Make the curves handed to updateCurve() with these.
    static constexpr int kCurveSize = 210;
    static constexpr int kMaxControlPoints = 11;

    explicit VeskBezierWidget(QWidget* inParent = nullptr);
    ~VeskBezierWidget() override;

    /// Shows a channel, 0 to 3; the one on show may be passed again.
    void displayCurve(VXBezierCurveType inCurveType);
    /// Loads a curve into a channel, 0 to 3, and shows it; returns whether it did. The selected point's levels follow,
    /// but neither curveChanging() nor curveChanged(), now or later: a load is no change of the user's. A curve of
    /// another size or number of slots than kCurveSize and kMaxControlPoints is refused with a warning in the category
    /// "vx.core", and so is a channel without a curve (silently): nothing changes then, and nothing is emitted.
    bool updateCurve(VXBezierCurveType inCurveType, VXBezierCurve& inCurve);

    /// −1 until a channel is shown.
    VXBezierCurveType getCurrentCurveType() const { return VXBezierCurveType(mCurrentCurveType); }
    QGraphicsScene* scene() const { return mScene; }
    bool isControlPointSelected() const;

    /// Asks the host to reset every channel; the widget itself resets nothing.
    void resetAllChannels();

    void inputEditValueChanged(int inValue);
    void outputEditValueChanged(int inValue);
    void onInputEditFocus();
    void onInputEditFocusOut();
    void magicDropperStarted();
    void magicDropperChanging(const QColor& inColor, float inAmount);
    void magicDropperStopped();

    void markHistogramsDirty();
    /// Not owned. The widget registers as a listener with it, and leaves the one before.
    void setHistogramProvider(IVXHistogramProvider* inProvider);
    void setCurvePaneTools(IVXCurvePaneTools* inTools) { mCurvePaneTools = inTools; }

    void onNewHistogramAvailable(VXBezierCurveType inCurveType) override;

    /// A level in pixels of the square as the In and Out fields show it, on 0..255.
    static int editValueFromPixels(int inPixels);

Q_SIGNALS:
    void curveChanging(VXBezierCurveType inCurveType, VXBezierCurve& inCurve);
    void curveChanged(VXBezierCurveType inCurveType, VXBezierCurve& inCurve);
    void resetAllChannelsSignal(bool inChecked = true);
    void setInputValueSignal(int inValue);
    void setOutputValueSignal(int inValue);

protected:
    bool shouldUpdateHistograms() const;

    void showEvent(QShowEvent* inEvent) override;
    void hideEvent(QHideEvent* inEvent) override;

protected Q_SLOTS:
    void onValueChangingSlot(VXBezierCurve& inNewValue);
    void onCurveChangedSlot(VXBezierCurve& inNewValue);
    void onSetInputValueSlot(int inValue);
    void onSetOutputValueSlot(int inValue);
    void onCurveChangingSlot();

private:
    void addGridToScene();
    VeskBezierGraphicsItem* getCurrentBezierGraphicsItem() const;
    VXHistogramDescription* getHistogramDescription(VXBezierCurveType inCurveType) const;
    void updateHistogram(VXBezierCurveType inCurveType);
    void updateHistogramInScene(VXBezierCurveType inCurveType);
    void connectItem(VeskBezierGraphicsItem* inItem, bool inConnect);

    static constexpr float kValueScale = 0.8203125f;

    VeskBezierGraphicsView* mView;
    QGraphicsScene* mScene;
    VeskGraphicsHistogramItem* mHistogramItem = nullptr;
    int mCurrentCurveType = -1;
    QMap<int, VeskBezierGraphicsItem*> mCurveItems;
    VXBezierCurve mChangingCurve;
    int mValueChangingInterval = 10;
    int mCurveSize = kCurveSize;
    int mMaxControlPoints = kMaxControlPoints;
    int mGridDivisions = 32;
    float mGridSpacing = 0.0f;
    float mValueScale = kValueScale;
    QMap<int, VXHistogramDescription*> mHistogramDescriptions;
    IVXHistogramProvider* mHistogramProvider = nullptr;
    IVXCurvePaneTools* mCurvePaneTools = nullptr;
    bool mLoadingCurve = false;
};
