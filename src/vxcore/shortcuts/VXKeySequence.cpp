/*
 * Defines the default key sequences of the tools and of exit as constants. They are built during
 * static initialization, so static initializers in other source files must not rely on them being
 * ready.
 */
#include <vxcore/shortcuts/VXKeySequence.h>

// No two tools share a sequence. Several letters serve two tools, told apart by Shift: B is the
// masking brush and Shift+B the blur mask. A new entry must avoid both the plain and the shifted
// sequences in use.
const QKeySequence VXKeySequence::kToolBlurMask(Qt::SHIFT | Qt::Key_B);
const QKeySequence VXKeySequence::kToolBrivantBrush(Qt::SHIFT | Qt::Key_R);
const QKeySequence VXKeySequence::kToolBrivantEraser(Qt::SHIFT | Qt::Key_Q);
const QKeySequence VXKeySequence::kToolChiselMask(Qt::SHIFT | Qt::Key_H);
const QKeySequence VXKeySequence::kToolCloneStamp(Qt::SHIFT | Qt::Key_S);
const QKeySequence VXKeySequence::kToolCrop(Qt::Key_C);
const QKeySequence VXKeySequence::kToolGenerativeEraser(Qt::SHIFT | Qt::Key_G);
const QKeySequence VXKeySequence::kToolHealingBrush(Qt::Key_Q);
const QKeySequence VXKeySequence::kToolLineMask(Qt::SHIFT | Qt::Key_L);
const QKeySequence VXKeySequence::kToolLiquifyBloat(Qt::SHIFT | Qt::Key_O);
const QKeySequence VXKeySequence::kToolLiquifyPinch(Qt::SHIFT | Qt::Key_I);
const QKeySequence VXKeySequence::kToolLiquifyPush(Qt::SHIFT | Qt::Key_P);
const QKeySequence VXKeySequence::kToolMaskingBrush(Qt::Key_B);
const QKeySequence VXKeySequence::kToolMaskingGradientLinear(Qt::Key_M);
const QKeySequence VXKeySequence::kToolMaskingGradientRadial(Qt::SHIFT | Qt::Key_M);
const QKeySequence VXKeySequence::kToolQuickMask(Qt::SHIFT | Qt::Key_W);
const QKeySequence VXKeySequence::kToolRefineBrush(Qt::Key_N);
const QKeySequence VXKeySequence::kToolRetouchBrush(Qt::Key_R);
const QKeySequence VXKeySequence::kToolSegmentAnything(Qt::Key_K);
const QKeySequence VXKeySequence::kToolSegmentAnythingMask(Qt::Key_W);
const QKeySequence VXKeySequence::kToolTransform(Qt::Key_V);
const QKeySequence VXKeySequence::kToolZoomPan(Qt::Key_Z);

// Ctrl keeps this apart from Q and Shift+Q, which are tools. On macOS, Qt maps Qt::CTRL to the
// Command key by default.
const QKeySequence VXKeySequence::kExit(Qt::CTRL | Qt::Key_Q);
// Default-constructed and therefore empty, so isEmpty() is true for it.
const QKeySequence VXKeySequence::kUndefinedKeySequence;
