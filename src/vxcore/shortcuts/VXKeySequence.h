#pragma once

#include <vxcore/VXCoreExport.h>

#include <QKeySequence>

/// The factory shortcuts. VXShortcutManager knows what the user has made of them.
class VXCORE_EXPORT VXKeySequence
{
public:
    static const QKeySequence kToolBlurMask;
    static const QKeySequence kToolBrivantBrush;
    static const QKeySequence kToolBrivantEraser;
    static const QKeySequence kToolChiselMask;
    static const QKeySequence kToolCloneStamp;
    static const QKeySequence kToolCrop;
    static const QKeySequence kToolGenerativeEraser;
    static const QKeySequence kToolHealingBrush;
    static const QKeySequence kToolLineMask;
    static const QKeySequence kToolLiquifyBloat;
    static const QKeySequence kToolLiquifyPinch;
    static const QKeySequence kToolLiquifyPush;
    static const QKeySequence kToolMaskingBrush;
    static const QKeySequence kToolMaskingGradientLinear;
    static const QKeySequence kToolMaskingGradientRadial;
    static const QKeySequence kToolQuickMask;
    static const QKeySequence kToolRefineBrush;
    static const QKeySequence kToolRetouchBrush;
    static const QKeySequence kToolSegmentAnything;
    static const QKeySequence kToolSegmentAnythingMask;
    static const QKeySequence kToolTransform;
    static const QKeySequence kToolZoomPan;

    static const QKeySequence kExit;

    /// What a command without a shortcut has: the empty sequence.
    static const QKeySequence kUndefinedKeySequence;

    /// Held while a pane's header is clicked, it expands or collapses related panes as well.
    static constexpr Qt::KeyboardModifiers kPaneHeaderExpandSiblingModifier = Qt::AltModifier;
};

/// The dynamic property in which a tool button keeps its shortcut while something else answers to it.
inline constexpr char kToolButtonKeySequenceProperty[] = "toolButtonKeySequence";
