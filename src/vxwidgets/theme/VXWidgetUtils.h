#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QtGlobal>

#include <vector>

class QColor;
class QString;
class QWidget;

/// Widget helpers that belong to no one class.
///
/// The `objc` functions take native window ids and reach for features of the macOS window server.
/// They are inert in this build, so that callers need no conditional compilation.
class VXWIDGETS_EXPORT VXWidgetUtils
{
public:
    VXWidgetUtils() = delete;

    /// The sizes, in pixels and ascending, that brush controls step through: from 1 to 5000, in
    /// steps that widen as the brush grows.
    static const std::vector<int> kStandardBrushSizeValues;

    /// Unlike QWidget::isAncestorOf(), this looks across windows, and no widget is its own ancestor.
    static bool isAncestorWidget(QWidget* inWidget, QWidget* inAncestor);

    // Hooks for a host's debug menu or test harness; nothing in the library calls them.

    /// In a debug build, opens the preset dialogs named by dialogName over a throw-away preset and preset manager, so
    /// that they can be looked at without touching the user's presets: "All" opens the user preset dialog to create
    /// a preset, then to edit one, then the category create dialog; "VeskUserPresetDialog" the first two, and
    /// "VeskCategoryCreateDialog" the last. Names are compared ignoring case; any other opens nothing. Each dialog
    /// runs modally over the active main window. In a release build it does nothing.
    static void testDialogUI(const QString& dialogName);
    /// Brings the process down at once, in every build, so that the host's crash reporter sees a real crash.
    [[noreturn]] static void testCrashReport();

    static bool displaysHaveSeparateSpaces() { return false; }
    static void objcAddChildWindowToWindow(quint64 /*inParentWindow*/, quint64 /*inChildWindow*/) {}
    static void objcRemoveChildWindow(quint64 /*inParentWindow*/, quint64 /*inChildWindow*/) {}
    static int objcLevel(quint64 /*inWindow*/) { return 0; }
    static void objcSetLevel(quint64 /*inWindow*/, int /*inLevel*/) {}
    static void objcSetCollectionBehaviorFullScreenPrimary(quint64 /*inWindow*/) {}
    static void objcSetTitleBarColor(quint64 /*inWindow*/, const QColor& /*inColor*/) {}
};
