#pragma once

#include <vxcore/base/VXRef.h>
#include <vxwidgets/VXWidgetsExport.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

#include <QColor>

/// The colour of a text or glyph in a cell: a fixed one, or one that is looked up when painting and so follows a change
/// of the application's theme. Left at its default it is the colour of window text.
class VXWIDGETS_EXPORT BItemColor
{
public:
    BItemColor() = default;
    BItemColor(const QColor& inFixed)
        : mFixed(inFixed)
    {
    }
    static BItemColor foregroundOf(VeskBrowserTheme* inTheme);

    QColor resolve() const;

private:
    QColor mFixed;
    VXRef<VeskBrowserTheme> mTheme;
};
