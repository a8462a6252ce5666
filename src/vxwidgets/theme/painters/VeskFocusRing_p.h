#pragma once

#include <vxwidgets/theme/VeskCornerRadii.h>

#include <QMargins>
#include <QStyle>

class QFontMetrics;
class QPainter;
class VeskStyleTheme;

/// The mark of keyboard focus on Qt's own buttons and toggles, and a host's: a ring in the accent, the colour in which
/// a text field's edge shows its focus. On a button it takes the rim of the face, which gives it room and stands clear
/// of it by a gap; round a toggle's label it surrounds the label. The library's own controls show their focus in ways
/// of their own, and draw no ring.
namespace VeskFocusRing {

constexpr int kWidth = 2;
constexpr int kGap = 1;
/// The corners of the ring round a label.
constexpr int kLabelRadius = 3;
/// How much farther than the frame that Qt's toggles ask for the ring round a label reaches at each end of it, so that
/// it stands as clear of the first and the last letter as of the tops of the capitals and the bottoms of the
/// descenders.
constexpr int kLabelReach = 2;
/// The room that Qt's toggles give the frame round their label on each side: the ring's ends take it.
constexpr QSize kLabelFrame(3, 2);
/// What the ring round a label leaves clear of its ink, above and below.
constexpr int kLabelClear = 3;
/// What a face gives up on every side for the ring and the gap inside it.
constexpr QMargins kRoom{kWidth + kGap, kWidth + kGap, kWidth + kGap, kWidth + kGap};

/// Whether the control has the focus and its window asks for it to be shown, as it does once the keyboard moved it.
bool isShown(const QStyleOption& inOption);

/// The radii that a face inside the ring keeps, so that it runs alongside the ring.
VeskCornerRadii inside(const VeskCornerRadii& inRadii);

/// The ring round a toggle's label, from the frame that the toggle asks for round it, the label's font, its text and
/// the height of its icon, if it shows one.
/// The base style lays the text's line out with more room above the capitals than below the descenders, so the ring
/// takes its top and bottom from the ink of the font's letters and of the text, and its ends from the frame.
QRect aroundLabel(const QRect& inFrame, const QFontMetrics& inMetrics, const QString& inText, int inIconHeight);

/// How much taller than its text a toggle must be for the ring round its label.
int labelRoom(const QFontMetrics& inMetrics, const QString& inText);

/// Draws the ring along the inside of `inRect`.
void draw(QPainter* inPainter, const QRectF& inRect, const VeskCornerRadii& inRadii, const VeskStyleTheme& inTheme);

} // namespace VeskFocusRing
