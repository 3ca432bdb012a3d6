#include "ui/appearance.h"

#include "calc/section.h"
#include "ui/statustexts.h"
#include "ui/storedlayout.h"
#include "report/vocabulary.h"
#include "data/calctext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvo {

namespace {

constexpr qreal kControlPointSize = 7.5;
constexpr qreal kSmallestPointSize = 5;

// The boxes of the stored window the captions are shown in, px.
struct Box
{
    int width;
    int height;
};

// The input labels Label1 to Label8, in the order of kInputInfo.
constexpr std::array<Box, kInputCount> kInputLabelBoxes{{
        {49, 19},
        {43, 22},
        {49, 19},
        {57, 19},
        {43, 19},
        {50, 15},
        {43, 16},
        {40, 13},
}};
// The result label Label10.
constexpr Box kStatusBox{155, 15};

bool captionsFit(const QFont &font)
{
    const QFontMetrics metrics(font);
    const QList<StoredCaption> captions = storedCaptions();
    return std::all_of(captions.begin(), captions.end(), [&metrics](const StoredCaption &c) {
        return metrics.horizontalAdvance(c.text) <= c.width && metrics.height() <= c.height;
    });
}

} // namespace

QList<StoredCaption> storedCaptions()
{
    QList<StoredCaption> captions;
    for (std::size_t i = 0; i < kInputInfo.size(); ++i) {
        const InputInfo &input = kInputInfo[i];
        captions.append({QStringLiteral("%1 (%2)").arg(QString::fromUtf8(input.symbol),
                                                       QString::fromUtf8(input.unit)),
                         kInputLabelBoxes[i].width, kInputLabelBoxes[i].height});
    }
    const auto status = [&captions](const QString &text) {
        captions.append({text, kStatusBox.width, kStatusBox.height});
    };
    for (const FailureMode mode : {FailureMode::UnderReinforced, FailureMode::OverReinforced})
        status(windowVerdict(mode));
    for (const NoResultInfo &info : kNoResults) {
        const QString text = calcText(info.text);
        if (info.reason != NoResult::InputNotANumber) {
            status(text);
            continue;
        }
        for (const InputInfo &input : kInputInfo)
            status(text.arg(QString::fromUtf8(input.symbol)));
    }
    const auto windowText = [](const char *text) {
        return QCoreApplication::translate(kStatusTextContext, text);
    };
    status(windowText(kCannotReadDefaultFile));
    status(windowText(kDefaultFileEmpty));
    // Partly read: fewer values than inputs.
    for (int read = 0; read < kInputCount; ++read)
        status(windowText(kDefaultFilePartlyRead).arg(read).arg(kInputCount));
    captions.append(storedTitles());
    return captions;
}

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

QRect availableRoom(const QScreen &screen)
{
    const QRect room = screen.availableGeometry();
    const qreal scale = screen.devicePixelRatio();
    return scale == std::floor(scale) ? room : room.adjusted(0, 0, -1, -1);
}

} // namespace tarvo
