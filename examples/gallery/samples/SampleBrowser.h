#pragma once

#include "SampleLibrary.h"

#include <vxwidgets/browser/controller/VeskGraphicsView.h>
#include <vxwidgets/cells/theme/VeskBrowserTheme.h>

class BrowserItem;

namespace Gallery {

/// A working browser over a SampleLibrary, as large as its cells.
class SampleBrowser : public VeskGraphicsView
{
public:
    struct Options
    {
        VeskBrowserCellStyle style = VeskBrowserCellStyle::Rectangle;
        std::function<void(VeskBrowserTheme&)> adjustTheme{};
        /// The preset styles also make the library one of presets.
        VKGVMode mode = VKGVMode::Photos;
        int columns = 5;
        QSize cellSize{180, 180};
        /// Of the whole browser; 0 for one row of cells.
        int height = 0;
        /// Indices into the items. The first is the most selected.
        QList<int> selected{};
        /// Called for each cell when it has got its first item.
        std::function<void(BrowserItem*)> adornCell{};
    };

    SampleBrowser(const Options& inOptions, QList<SampleItem> inItems);
    ~SampleBrowser() override;

    VeskBrowserController& controller() const;

private:
    class Controller;

    VXRef<SampleLibrary> mLibrary;
    std::unique_ptr<Controller> mController;
};

} // namespace Gallery
