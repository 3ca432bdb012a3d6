#include "appearance.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace tarvo {

namespace {

constexpr qreal kControlPointSize = 7.5;
constexpr qreal kSmallestPointSize = 5;

// A caption and the box it is shown in, in pixels: its stored twips / 15.
struct StoredCaption
{
    const char *text;
    int width;
    int height;
};

// Every caption of the stored layout in its box: the eight input labels; each text the
// failure-mode label can show, its longest "default.txt: 7 of 8 values" among them; the RUN
// button; and the frames' titles, which have the frame's width less 8 px at each side.
constexpr StoredCaption kStoredCaptions[] = {
        {"b (mm)", 49, 19},
        {"h (mm)", 43, 22},
        {"d' (mm)", 49, 19},
        {"A's (mm2)", 57, 19},
        {"d (mm)", 43, 19},
        {"As (mm2)", 50, 15},
        {"fy (MPa)", 43, 16},
        {"fc (MPa)", 40, 13},
        {"Under-reinforced Section", 155, 15},
        {"Over-reinforded Section", 155, 15},
        {"No result: b is 0", 155, 15},
        {"No result: h is 0", 155, 15},
        {"No result: d is 0", 155, 15},
        {"No result: fy is -600", 155, 15},
        {"No result: no balance", 155, 15},
        {"No result: moment not finite", 155, 15},
        {"default.txt: 7 of 8 values", 155, 15},
        {"Cannot read default.txt", 155, 15},
        {"RUN", 180, 25},
        {"Section", 164, 177},
        {"Material", 164, 71},
        {"Momen Nominal (kN-m)", 164, 85},
};

bool captionsFit(const QFont &font)
{
    const QFontMetrics metrics(font);
    for (const StoredCaption &caption : kStoredCaptions) {
        if (metrics.horizontalAdvance(QLatin1String(caption.text)) > caption.width
            || metrics.height() > caption.height)
            return false;
    }
    return true;
}

} // namespace

QFont controlFont()
{
    const QStringList installed = QFontDatabase::families();
    for (const char *family : {"Liberation Sans", "Arial", "Helvetica"}) {
        if (installed.contains(QLatin1String(family)))
            return controlFont(QLatin1String(family));
    }
    return controlFont(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
}

QFont controlFont(const QString &family)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    for (qreal size = kControlPointSize; size > kSmallestPointSize; size -= 0.25) {
        font.setPointSizeF(size);
        if (captionsFit(font))
            return font;
    }
    font.setPointSizeF(kSmallestPointSize);
    return font;
}

QFont momentFont()
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPointSizeF(14.25);
    font.setWeight(QFont::Bold);
    if (QFontInfo(font).family() != QLatin1String("Arial Black")) {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setWeight(QFont::Black);
    }
    return font;
}

QIcon programIcon()
{
    // The build draws each size into the resources, from the drawing made for that size.
    QIcon icon;
    const QDir drawn(QStringLiteral(":/icon"));
    for (const QString &file : drawn.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(drawn.filePath(file));
    return icon;
}

QRect keptInside(const QRect &frame, const QRect &room)
{
    QRect kept = frame;
    if (kept.right() > room.right())
        kept.moveRight(room.right());
    if (kept.bottom() > room.bottom())
        kept.moveBottom(room.bottom());
    // Last, so that a frame larger than room keeps its top-left corner in view.
    if (kept.left() < room.left())
        kept.moveLeft(room.left());
    if (kept.top() < room.top())
        kept.moveTop(room.top());
    return kept;
}

} // namespace tarvo
