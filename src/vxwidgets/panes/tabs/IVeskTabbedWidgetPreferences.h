#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QStringList>

/// Where a host keeps how the user has arranged each row of tabs. A row goes by the name that it was given along with
/// this object, and its lists hold tab names. Each load function returns false when nothing is stored.
class VXWIDGETS_EXPORT IVeskTabbedWidgetPreferences
{
public:
    virtual ~IVeskTabbedWidgetPreferences() = default;

    virtual void saveTabOrder(const QString& inName, const QStringList& inTabOrder) = 0;
    virtual bool loadTabOrder(const QString& inName, QStringList& outTabOrder) = 0;

    /// The tabs that have been clicked, the most recent first.
    virtual void saveTabHistory(const QString& inName, const QStringList& inHistory) = 0;
    virtual bool loadTabHistory(const QString& inName, QStringList& outHistory) = 0;

    virtual void saveHiddenTabs(const QString& inName, const QStringList& inHiddenTabs) = 0;
    virtual bool loadHiddenTabs(const QString& inName, QStringList& outHiddenTabs) = 0;
};
