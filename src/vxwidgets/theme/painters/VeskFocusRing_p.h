#pragma once

#include <vxwidgets/theme/VeskCornerRadii.h>

#include <QMargins>
#include <QStyle>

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
/// it stands as clear of the first and the last letter as a button's ring stands clear of its face.
constexpr int kLabelReach = 2;
/// What a face gives up on every side for the ring and the gap inside it.
constexpr QMargins kRoom{kWidth + kGap, kWidth + kGap, kWidth + kGap, kWidth + kGap};

/// Whether the control has the focus and its window asks for it to be shown, as it does once the keyboard moved it.
bool isShown(const QStyleOption& inOption);

/// The radii that a face inside the ring keeps, so that it runs alongside the ring.
VeskCornerRadii inside(const VeskCornerRadii& inRadii);

/// Draws the ring along the inside of `inRect`.
void draw(QPainter* inPainter, const QRectF& inRect, const VeskCornerRadii& inRadii, const VeskStyleTheme& inTheme);

} // namespace VeskFocusRing
