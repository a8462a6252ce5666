#pragma once

#include <vxcore/base/VXRef.h>
#include <vxwidgets/panes/panes/IVeskPanePreferences.h>

#include <QHash>
#include <QObject>

class VeskSubPane;

/// Does the work of a VeskSubPanes. Installed on the group, it spreads to the group's child widgets; it restores each
/// sub-pane among them when that is shown, and stores its expanded state until it is hidden.
class VXWIDGETS_EXPORT VeskSubPanesEventFilter : public QObject
{
public:
    /// The group becomes the filter's parent.
    explicit VeskSubPanesEventFilter(QWidget* inSubPanes);

    IVeskPanePreferences* preferences() const { return mPreferences.get(); }
    void setPreferences(IVeskPanePreferences* inPreferences);

    /// The group's object name, unless another has been set.
    QString preferencePaneName() const;
    void setPreferencePaneName(const QString& inName) { mPreferencePaneName = inName; }

    /// Stores the state of the sub-pane that sent the signal.
    void onPaneExpandedChanged(bool inState);

    bool eventFilter(QObject* inWatched, QEvent* inEvent) override;

private:
    void handleGroupEvent(QEvent& inEvent);
    void handleChildEvent(QObject* inChild, const QEvent& inEvent);
    void track(VeskSubPane* inSubPane);
    void untrack(const QObject* inChild);
    void restore(VeskSubPane& ioSubPane) const;
    void updatePaneStates() const;

    QWidget* mSubPanes;
    VXRef<IVeskPanePreferences> mPreferences;
    QString mPreferencePaneName;
    bool mRestoring = false;
    /// Keyed by QObject, which is all that is left of a sub-pane by the time its deletion is reported.
    QHash<const QObject*, QMetaObject::Connection> mTracked;
};
