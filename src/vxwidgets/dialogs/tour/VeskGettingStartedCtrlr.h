#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class VeskConnectingLine;
class VeskGettingStartedTipsDlg;
class VeskHighlightWidget;

/// A record that hosts may keep beside a tour. The library itself never reads one.
class VXWIDGETS_EXPORT VeskGettingStartedParams
{
public:
    VeskGettingStartedParams() = default;

    QString mFirst;
    QString mSecond;
    QStringList mList;
    qint64 mFirstValue = 0;
    qint64 mSecondValue = 0;
};

/// Walks the user through a window of the host, one tip at a time. Each tip has a title, a text and the object names
/// of the widgets it is about; while it is on show, those widgets are made reachable (collapsed panes and splitter
/// sections opened, their tab selected), outlined, and joined to the small tips window by a line.
///
/// The host constructs and owns the controller: initialize(), add the tips, then run(). The tour ends by stop(), by
/// the user closing the tips window, or when the controller goes. run() may be called again; the tips stay.
class VXWIDGETS_EXPORT VeskGettingStartedCtrlr : public QObject
{
    Q_OBJECT

public:
    class VXWIDGETS_EXPORT TipInfo
    {
    public:
        QString mTitle;
        QString mText;
        /// Object names, or colon paths of them (see getWidgetNamed()).
        QStringList mObjectNames;
        int32_t mIndex = 0;
        /// Shown under the text. The tips window takes it over for one run; a tip whose widget has gone with an
        /// earlier run shows without it.
        QPointer<QWidget> mWidget;
    };

    VeskGettingStartedCtrlr();
    ~VeskGettingStartedCtrlr() override;

    static bool isSafePlatform() { return true; }

    /// Discards the tips and remembers the window in which the targets are found, and the tips window's title.
    void initialize(const QString& inTitle, QWidget* inMainWidget);

    void addTip(const QString& inTitle, const QString& inText, const QList<QString>& inObjectNames, QWidget* inWidget);
    void addTip(const QString& inText, const QList<QString>& inObjectNames, QWidget* inWidget);
    /// The tip's place in the tour is where it is added, whatever its mIndex says.
    void addTip(const TipInfo& inTip);
    void addTips(const std::vector<TipInfo>& inTips);

    /// The scroll area that clips the outlines, by object name.
    void setScrollViewName(const QString& inName) { mScrollViewName = inName; }
    /// A string of the host's, kept here for it.
    QString context() const { return mContext; }
    void setContext(const QString& inContext) { mContext = inContext; }

    /// Shows the tips window at the first tip, ending any tour that runs. False when there is no window or no tip,
    /// or when the first tip's widgets can't be found.
    bool run();
    /// Ends the tour and keeps the tips.
    void stop();
    /// Ends the tour, discards the tips and forgets the window.
    void shutdown();
    bool isRunning() const { return !mTipsDlg.isNull(); }

    /// The first widget of that object name in the main window, or, for a path "a:b", the first named b inside the
    /// first named a. The body of a pane stands for the whole pane.
    QWidget* getWidgetNamed(const QString& inName);

Q_SIGNALS:
    /// The list is the tip's own: a receiver connected directly may change it, and what it leaves is what is shown.
    void aboutToEnterTip(QStringList& inNewObjectNames);
    void aboutToLeaveTip(QStringList& inOldObjectNames);

public Q_SLOTS:
    void onWidgetDestroyed(QObject* inObject);

protected:
    bool createHighlights(int inTip);
    void expandAllParentPanes(QList<QString>& inObjectNames);

protected Q_SLOTS:
    bool onTipChanged(int32_t inTip);
    void onDlgDestroyed(QObject* inObject);

private:
    bool isTip(int inTip) const { return inTip >= 0 && inTip < int(mTips.size()); }

    bool mEnabled = isSafePlatform();
    QString mDialogTitle;
    QPointer<QWidget> mMainWidget;
    QPointer<VeskGettingStartedTipsDlg> mTipsDlg;
    QPointer<VeskHighlightWidget> mHighlightWidget;
    QPointer<VeskConnectingLine> mConnectingLine;
    std::vector<TipInfo> mTips;
    int mCurrentTip = -1;
    QString mScrollViewName;
    QString mContext;
};
