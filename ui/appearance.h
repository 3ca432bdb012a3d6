// The program's look beyond the stored places: the faces of the controls and of the moment,
// the icon, and where a window goes on a screen that does not hold its place.
#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>

class QScreen;

namespace tarvo {

// The controls' face. The stored places were made for a small 8-point bitmap face; Liberation
// Sans, with Arial's metrics, fits every caption into its box at 7.5 points (10 px at 96 dpi),
// "fc (MPa)" in 40 px being the tightest. Where neither it nor Arial nor Helvetica is
// installed, the desktop's own face, at the size at which the captions fit.
QFont controlFont();

// The face family at the largest size, 7.5 points or less in steps of a quarter point, at
// which every caption of storedCaptions() fits its stored box; 5 points at the least.
QFont controlFont(const QString &family);

// A text of the stored window and the box it is shown in, in pixels (its stored twips / 15).
struct StoredCaption
{
    QString text;
    int width;
    int height;
};

// Every text the controls' face must fit into its stored box, as shown in the language in
// place: the eight input labels (from kInputInfo), every text the result label Label10 can show
// (the two failure modes, every "No result: ..." reason of kNoResults, translated, and the
// texts about default.txt of statustexts.h, for every count of values it can name), the RUN
// button, and the frames' titles, which have the frame's width less 8 px at each side.
QList<StoredCaption> storedCaptions();

// "Arial Black" 14.25 points bold; without it the heaviest sans-serif face there is, so that
// the moment still stands out.
QFont momentFont();

// The program's icon, the window's as well as the desktop's: the mark drawn by hand for 16 and
// 32 pixels, and the scalable drawing for every larger size.
QIcon programIcon();

// Where a window goes on a screen whose available area (without panels and docks) is room:
// frame, the window with its title bar and borders, where it lies inside room; else the same
// frame moved, never resized, by the least that brings it inside. A frame wider or taller than
// room goes to room's left or top edge, so that its title bar and its left side show.
QRect keptInside(const QRect &frame, const QRect &room);

// The room a window has on screen for keptInside: the screen's available area, a pixel less at
// the right and the foot where the screen's scale is fractional (125 %, 150 %), which rounds a
// window's place and its size each on its own and could put its last row of pixels past the
// screen's edge.
QRect availableRoom(const QScreen &screen);

} // namespace tarvo
