#pragma once

#include <vxcore/VXCoreExport.h>

#include <QCoreApplication>

/// The texts of menu entries that several modules share, so that an entry reads the same wherever it appears. Each is
/// a key for tr() in this class's context: VXMenuText::tr(VXMenuText::kMaskViewModeMenuGrayscale).
class VXCORE_EXPORT VXMenuText
{
    Q_DECLARE_TR_FUNCTIONS(VXMenuText)

public:
    /// How the canvas shows a mask.
    static constexpr const char* kMaskViewModeMenuRedOverlay = QT_TRANSLATE_NOOP("VXMenuText", "Red Overlay");
    static constexpr const char* kMaskViewModeMenuRedOverlayWhileBrushing =
        QT_TRANSLATE_NOOP("VXMenuText", "Red Overlay While Brushing");
    static constexpr const char* kMaskViewModeMenuGrayscale = QT_TRANSLATE_NOOP("VXMenuText", "Grayscale");
};
