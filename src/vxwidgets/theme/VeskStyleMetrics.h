#pragma once

#include <vxwidgets/VXWidgetsExport.h>

#include <QMargins>
#include <QSizeF>

class QJsonObject;

/// The theme's numbers, in logical pixels, laid out like "style_metrics" in a theme file. Painters read them through
/// the accessors of VeskStyleTheme.
struct VXWIDGETS_EXPORT VeskStyleMetrics
{
    /// Reads "style_metrics" and "color_adjustments". A value that is missing, of the wrong kind or absurdly large
    /// leaves its member as it is.
    void loadConfig(const QJsonObject& inConfig);

    struct
    {
        QSizeF highlightedSize{10.0, 5.46};
        double normalScale = 0.8;
        double highlightedLineSize = 1.5;
        double normalLineSize = 1.0;
    } arrow;

    struct
    {
        QMargins padding{4, 6, 4, 6};
        double spacing = 1.0;
    } comboBox;

    struct
    {
        QMargins padding{1, 1, 1, 1};
        int indicatorSize = 14;
        int radioInnerSize = 4;
        int borderSize = 1;
        int labelSpacing = 6;
    } checkbox;

    struct
    {
        int trackWidth = 34;
        int trackHeight = 16;
        int thumbSize = 12;
        int pressedThumbSize = 14;
        int thumbInset = 2;
        int labelSpacing = 6;
    } toggleSwitch;

    struct
    {
        int radius = 5;
        int lineWidth = 1;
        int selectionInset = 3;
    } pane;

    struct
    {
        int thickness = 22;
        int grooveThickness = 4;
        int handleThickness = 12;
        int activeHandleThickness = 16;
        int handleBorderWidth = 1;
    } slider;

    /// How far, from 0 to 1, a gradient fades towards the groove's colour.
    struct
    {
        double disabledWash = 0.0;
        double inactiveWash = 0.0;
    } sliderGradient;

    struct
    {
        int hitSize = 8;
        int visualSize = 8;
    } scrollBar;

    struct
    {
        int size = 8;
        int animationDurationMs = 2000;
    } progressBar;

    struct
    {
        double tabRadius = 5.0;
        QMargins padding{4, 6, 4, 6};
        double spacing = 1.0;
        int borderSize = 2;
        int thinBorderSize = 1;
        int selectionInset = 2;
    } button;

    struct
    {
        double iconBackgroundRadius = 5.0;
        QMargins padding;
        int spacing = 1;
    } toolButton;

    /// Not read from any file.
    struct
    {
        QMargins padding{5, 5, 5, 5};
        int spacing = 8;
        int radius = 5;
        int borderWidth = 1;
    } cardButton;

    struct
    {
        int radius = 3;
    } lineEdit;

    struct
    {
        QMargins padding{4, 2, 4, 2};
        int spacing = 4;
        int indent = 10;
        int dropLineWidth = 1;
    } viewItem;

    struct
    {
        QMargins padding{4, 4, 4, 4};
        double tabRadius = 5.0;
        double spacing = 1.0;
    } tabBar;

    struct
    {
        QMargins padding{4, 4, 4, 4};
        double spacing = 1.0;
    } spinBox;

    struct
    {
        QMargins itemPadding{8, 5, 8, 5};
        int itemRadius = 5;
    } menuBar;

    struct
    {
        QMargins padding{4, 2, 4, 2};
        int spacing = 4;
        int radius = 5;
    } menuItem;

    struct
    {
        int handleSize = 16;
    } splitter;

    struct
    {
        int radius = 5;
    } groupBox;

    struct
    {
        float radius = 10.0f;
        float bandHeight = 38.0f;
    } presetBrowser;

    struct
    {
        float lineWidth = 1.0f;
    } histogram;
};
