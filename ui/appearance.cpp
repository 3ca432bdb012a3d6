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
#include <QIconEngine>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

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
        CapacityResult result;
        result.noResult = info.reason;
        const std::size_t inputs = info.reason == NoResult::InputNotANumber ? kInputInfo.size() : 1;
        for (std::size_t i = 0; i < inputs; ++i) {
            result.noResultInput = i;
            status(calcText(statusText(result)));
        }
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
    // Asked family by family, without a list of every family there is.
    for (const char *family : {"Liberation Sans", "Arial", "Helvetica"}) {
        if (QFontDatabase::hasFamily(QLatin1String(family)))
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
    // Whether it is installed, without loading a face to see which one stands in for it.
    if (!QFontDatabase::hasFamily(QStringLiteral("Arial Black"))) {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        font.setStyleHint(QFont::SansSerif);
        font.setWeight(QFont::Black);
    }
    return font;
}

namespace {

// The sizes the build draws the icon in (ui/CMakeLists.txt), px.
constexpr std::array kDrawnIconSizes{TARVO_ICON_SIZES};

// The program's icon as the build drew it into the resources, each size from the drawing made
// for it and named by it ("32.png"). Its images are read only when a window or a desktop first
// asks for one, not at the start: reading them (and Qt's image plugins with them) takes longer
// than the rest of the window's making. Its sizes are the build's list, not a listing of the
// resources' folder, which alone takes about a quarter of a millisecond at the start.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine()
    {
        for (const int size : kDrawnIconSizes)
            m_sizes.append(QSize(size, size));
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    QString key() const override { return QStringLiteral("tarvo-drawn"); }
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

private:
    static QDir drawn() { return QDir(QStringLiteral(":/icon")); }

    // The icon of the drawn images, read the first time it is asked for.
    const QIcon &icon()
    {
        if (m_icon.isNull()) {
            for (const QSize &size : std::as_const(m_sizes))
                m_icon.addFile(drawn().filePath(QStringLiteral("%1.png").arg(size.width())), size);
        }
        return m_icon;
    }

    QList<QSize> m_sizes;
    QIcon m_icon;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new DrawnIconEngine);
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
