#pragma once

#include <vxwidgets/VXWidgetsExport.h>

class VeskPresetBrowser;

/// Whether a preset browser is searching, and which view was on top when the search began, so that emptying the
/// field brings that view back. The browser owns one.
class VXWIDGETS_EXPORT VeskPresetSearchState
{
public:
    explicit VeskPresetSearchState(VeskPresetBrowser* inBrowser)
        : mBrowser(inBrowser)
    {
    }

    bool isSearching() const { return mSearching; }
    /// 0 when no view was recorded.
    int savedViewIndex() const { return mSavedViewIndex; }
    VeskPresetBrowser* browser() const { return mBrowser; }

    void begin(int inViewIndex)
    {
        mSearching = true;
        mSavedViewIndex = inViewIndex;
    }
    void end()
    {
        mSearching = false;
        mSavedViewIndex = 0;
    }

private:
    int mSavedViewIndex = 0;
    bool mSearching = false;
    VeskPresetBrowser* mBrowser;
};
