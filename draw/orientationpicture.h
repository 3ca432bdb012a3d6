// The pictures of the main window's tab strip, one for each orientation: the triangular section
// outlined in black with its compression zone hatched, the stirrup dashed in grey, the bars as
// dots and the dimensions h, d', d and b/2 + b/2, labelled in a serif face. Plain QPainter vector
// drawing on a square of kOrientationPictureSize logical units, so the picture is as crisp at
// every display scale as on paper.
#pragma once

#include "calc/vocabulary.h"

class QPainter;

namespace tarvo {

// The side of the square a picture is drawn on, in logical units (pixels at 100 %).
inline constexpr int kOrientationPictureSize = 320;

// Paints the picture of type on white, from the painter's origin.
void paintOrientationPicture(QPainter &painter, SectionType type);

} // namespace tarvo
