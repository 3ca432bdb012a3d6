// The drawing's measures and colours, shared by the geometry that makes room for things and the
// layout that puts them there. Every length is in units, the drawing's base length.
#pragma once

#include <QColor>

namespace tarvo {

// Text heights.
inline constexpr double kTextHeight = 2.6;
inline constexpr double kHeadingHeight = 3.0;
inline constexpr double kNoteHeight = 2.4;

// The gap kept between a text and any line or mark, and any text above or below it; the gap
// between two texts side by side; the shortest leader drawn to a text.
inline constexpr double kTextClearance = 0.3;
inline constexpr double kTextGap = 1.2;
inline constexpr double kShortestLeader = 1.2;

// Room for the panels' headings at the top.
inline constexpr double kHeadingRoom = 4.8;
// Room above the fibre for the fibre strain.
inline constexpr double kFibreStrainRoom = 4.4;
// Room below the deepest depth for the yield strain.
inline constexpr double kYieldStrainRoom = 5.2;
// Room beyond the drawn depths for the mark of a bar beyond the drawing.
inline constexpr double kOffScaleMarkRoom = 6.5;
// A line of the notes at the foot, and the margin below the last.
inline constexpr double kNoteLineRoom = 2.9;
inline constexpr double kNoteMargin = 0.6;
// The margin at the panels' edges.
inline constexpr double kEdgeMargin = 0.5;

// The base's dimension line, beyond the section's edge or beyond the marks of bars outside
// the section, and the room its text needs beyond it.
inline constexpr double baseDimensionOffset(bool barBeyondBase)
{
    return barBeyondBase ? 5.5 : 3;
}
inline constexpr double kBaseTextRoom = 4.2;

// The narrowest strain diagram that leaves room beside it for a column of the bars' strains.
inline constexpr double kSmallestDiagram = 20;

// The depth dimensions on the left of the section: the first line this far from the base's
// corner, the next ones a pitch further out each, and the room for the text of the last.
inline constexpr double kDimensionOffset = 3;
inline constexpr double kDimensionPitch = 4.4;
inline constexpr double kDimensionTextRoom = 3.9;

const QColor kInk(0x20, 0x20, 0x20);
const QColor kConcrete(0xee, 0xee, 0xec);
const QColor kBlockFill(0x3b, 0x6c, 0xc4, 0x38);
const QColor kHatch(0x2c, 0x5a, 0xb0);
const QColor kNeutralAxis(0xc6, 0x28, 0x28);
const QColor kDimension(0x50, 0x50, 0x50);
const QColor kSteel(0x1a, 0x1a, 0x1a);
const QColor kWarned(0xd0, 0x30, 0x10);
const QColor kCompression(0xc6, 0x28, 0x28);
const QColor kCompressionFill(0xc6, 0x28, 0x28, 0x30);
const QColor kTension(0x1f, 0x4f, 0xa0);
const QColor kTensionFill(0x1f, 0x4f, 0xa0, 0x30);
const QColor kYield(0xd0, 0x80, 0x00);
const QColor kNote(0x60, 0x60, 0x60);

} // namespace tarvo
