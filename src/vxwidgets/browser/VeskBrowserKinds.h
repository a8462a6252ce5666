#pragma once

// The enums that the browser's controller, view, model and cells share. Hosts store their values: don't renumber them.

/// What a browser controller and its view are used for.
enum class VKGVMode : int {
    Plain = 0,
    /// The preset browser's quick view.
    QuickView = 1,
    /// A photo grid or filmstrip: each cell takes its kind from its item's type.
    Photos = 2,
    Presets = 3,
};

/// A stored value may be anything.
constexpr bool isKnownMode(VKGVMode inMode)
{
    return inMode >= VKGVMode::Plain && inMode <= VKGVMode::Presets;
}

/// How a browser view scrolls.
enum class GridMode : int {
    /// Like any QGraphicsView. In the other modes the contents never move, and the controller places the cells anew.
    Plain = 0,
    VerticalGrid = 1,
    HorizontalStrip = 2,
};

/// Where a drag that hovers over a cell would land.
enum class BrowserItemInsertHoverType : int { None = 0, Before = 1, After = 2, Onto = 3 };

/// What a label slot of a cell shows. Any value but None, Rating and Like stands for a text that the model supplies,
/// and a host is free to give meanings to the values that have no name here.
enum class VeskBrowserLabelType : int {
    None = 0,
    Name = 3,
    /// The star rating, followed by the colour label.
    Rating = 7,
    Like = 8,
    Dimensions = 10,
    OriginalDimensions = 23,
};
