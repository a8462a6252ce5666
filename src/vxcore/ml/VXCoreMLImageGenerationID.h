#pragma once

/// The ways of generating new image content that the canvas extension offers. Hosts keep them in item data as
/// unsigned numbers.
enum VXCoreMLImageGenerationID : unsigned {
    kVXCoreMLImageGenerationNone = 0,
    /// Continues the photo into the new canvas.
    kVXCoreMLImageGenerationCanvasExtend = 1,
    /// Fills the new canvas from the photo's edges, quicker and plainer.
    kVXCoreMLImageGenerationCanvasEdgeFill = 2,
};
