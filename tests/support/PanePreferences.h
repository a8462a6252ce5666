/*
 * Keeps what is written through the preferences interface in two maps, from which the getters
 * answer and which a test can fill or read directly.
 */
#pragma once

#include <vxwidgets/panes/panes/IVeskPanePreferences.h>

#include <QMap>

namespace Test {

/// Pane preferences in memory, open to inspection.
struct PanePreferences : IVeskPanePreferences
{
    // A pane without an entry counts as shown, because value() then gives false.
    bool paneHidden(const QString& inPaneName) override { return hidden.value(inPaneName); }
    void setPaneHidden(const QString& inPaneName, bool inHidden) override { hidden.insert(inPaneName, inHidden); }

    void setSubPaneExpanded(const QString& inPaneName, const QString& inSubPaneName, bool inExpanded) override
    {
        expanded.insert(inPaneName + u'/' + inSubPaneName, inExpanded);
        // Counts calls rather than changes: writing the same value twice adds two.
        ++subPaneWrites;
    }

    bool subPaneExpanded(const QString& inPaneName, const QString& inSubPaneName, bool& outExpanded) override
    {
        const QString key = inPaneName + u'/' + inSubPaneName;
        // Without an entry the caller's own value stays in outExpanded, and the result is false.
        outExpanded = expanded.value(key, outExpanded);
        return expanded.contains(key);
    }

    QMap<QString, bool> hidden;
    /// By "pane/sub-pane".
    QMap<QString, bool> expanded;
    int subPaneWrites = 0;
};

} // namespace Test
