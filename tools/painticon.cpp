// painticon FOLDER: draws the program's icon into FOLDER at each size the build needs, with
// QPainter alone: the PNG images <size>.png, the Windows icon tarvo.ico holding the desktop's,
// the larger ones of the browser's page, and the scalable drawing tarvo.svg for the desktop's
// icon theme.
//
// The icon is the triangular section, apex up, with the stress block at the compression fibre
// and the tension bar near the base. Each small size has a drawing of its own with every edge
// on its pixel grid; every other size scales the drawing made on a grid of 128.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>
#include <QString>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

const QColor kOutline(0x2e, 0x34, 0x36);
const QColor kConcrete(0xd3, 0xd7, 0xcf);
const QColor kStressBlock(0xf5, 0x79, 0x00);

// One filled shape of a drawing, in the units of its grid: a polygon, a circle (points holds its
// centre) or a rectangle with rounded corners (points holds two opposite corners).
struct Shape
{
    enum class Kind { Polygon, Circle, RoundedRect };
    Kind kind;
    QColor colour;
    QPolygonF points;
    double radius = 0; // of the circle, or of the rectangle's corners
};

struct Drawing
{
    int grid; // the drawing's width and height, in its units
    std::vector<Shape> shapes;
};

using K = Shape::Kind;

// On the grid of 16: the sides step one pixel every two rows, the outline is one pixel wide
// with the base on row 15, the stress block fills rows 2 to 6 and the bar is a 4 x 4 dot on
// rows 10 to 13.
const Drawing kDrawing16{
        16,
        {{K::Polygon, kOutline,
          QPolygonF{{7, 0},   {9, 0},  {9, 2},   {10, 2},  {10, 4},  {11, 4},  {11, 6},  {12, 6},
                    {12, 8},  {13, 8}, {13, 10}, {14, 10}, {14, 12}, {15, 12}, {15, 14}, {16, 14},
                    {16, 16}, {0, 16}, {0, 14},  {1, 14},  {1, 12},  {2, 12},  {2, 10},  {3, 10},
                    {3, 8},   {4, 8},  {4, 6},   {5, 6},   {5, 4},   {6, 4},   {6, 2},   {7, 2}}},
         {K::Polygon, kConcrete,
          QPolygonF{{7, 2},   {9, 2},   {9, 4},   {10, 4},  {10, 6},  {11, 6},  {11, 8},
                    {12, 8},  {12, 10}, {13, 10}, {13, 12}, {14, 12}, {14, 14}, {15, 14},
                    {15, 15}, {1, 15},  {1, 14},  {2, 14},  {2, 12},  {3, 12},  {3, 10},
                    {4, 10},  {4, 8},   {5, 8},   {5, 6},   {6, 6},   {6, 4},   {7, 4}}},
         {K::Polygon, kStressBlock,
          QPolygonF{{7, 2},
                    {9, 2},
                    {9, 4},
                    {10, 4},
                    {10, 6},
                    {11, 6},
                    {11, 7},
                    {5, 7},
                    {5, 6},
                    {6, 6},
                    {6, 4},
                    {7, 4}}},
         {K::RoundedRect, kOutline, QPolygonF{{6, 10}, {10, 14}}, 1}}};

// On the grid of 32: a two-pixel outline with its base on rows 29 and 30, the stress block down
// to row 12 and a bar six pixels across on rows 20 to 25.
const Drawing kDrawing32{
        32,
        {{K::Polygon, kOutline, QPolygonF{{16, 1}, {31, 31}, {1, 31}}},
         {K::Polygon, kConcrete, QPolygonF{{16, 5.47}, {27.76, 29}, {4.24, 29}}},
         {K::Polygon, kStressBlock, QPolygonF{{16, 5.47}, {19.76, 13}, {12.24, 13}}},
         {K::Circle, kOutline, QPolygonF{{16, 23}}, 3}}};

// The scalable drawing, on the grid of 128.
const Drawing kDrawing128{
        128,
        {{K::Polygon, kOutline, QPolygonF{{64, 4}, {124, 122}, {4, 122}}},
         {K::Polygon, kConcrete, QPolygonF{{64, 19.44}, {112.59, 115}, {15.41, 115}}},
         {K::Polygon, kStressBlock, QPolygonF{{64, 19.44}, {79.54, 50}, {48.46, 50}}},
         {K::Circle, kOutline, QPolygonF{{64, 92}}, 11}}};

// The sizes of the PNG images and of the Windows icon.
constexpr int kSizes[] = {16, 24, 32, 48, 256};
// The sizes a web app's manifest names for a phone's home screen and its start screen: PNG
// images alone, larger than a Windows icon holds.
constexpr int kWebSizes[] = {192, 512};

const Drawing &drawingFor(int size)
{
    if (size == kDrawing16.grid)
        return kDrawing16;
    if (size == kDrawing32.grid)
        return kDrawing32;
    return kDrawing128;
}

QImage paintIcon(int size)
{
    const Drawing &drawing = drawingFor(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / drawing.grid, double(size) / drawing.grid);
    painter.setPen(Qt::NoPen);
    for (const Shape &shape : drawing.shapes) {
        painter.setBrush(shape.colour);
        switch (shape.kind) {
        case K::Polygon:
            painter.drawPolygon(shape.points);
            break;
        case K::Circle:
            painter.drawEllipse(shape.points.first(), shape.radius, shape.radius);
            break;
        case K::RoundedRect:
            painter.drawRoundedRect(QRectF(shape.points[0], shape.points[1]), shape.radius,
                                    shape.radius);
            break;
        }
    }
    return image;
}

QByteArray pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A Windows icon of PNG images: the ICONDIR header, one ICONDIRENTRY for each image (a width
// or height of 256 is written 0), then the images.
QByteArray icoOf(const std::vector<std::pair<int, QByteArray>> &images)
{
    QByteArray ico;
    const auto put16 = [&ico](quint16 value) {
        const quint16 le = qToLittleEndian(value);
        ico.append(reinterpret_cast<const char *>(&le), 2);
    };
    const auto put32 = [&ico](quint32 value) {
        const quint32 le = qToLittleEndian(value);
        ico.append(reinterpret_cast<const char *>(&le), 4);
    };
    put16(0); // reserved
    put16(1); // an icon
    put16(quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const auto &[size, png] : images) {
        const char side = size >= 256 ? 0 : char(size);
        ico.append(side).append(side);
        ico.append(char(0)).append(char(0)); // no palette, reserved
        put16(1);                            // colour planes
        put16(32);                           // bits per pixel
        put32(quint32(png.size()));
        put32(offset);
        offset += quint32(png.size());
    }
    for (const auto &image : images)
        ico.append(image.second);
    return ico;
}

// The scalable drawing as SVG, for the icon theme.
QByteArray svgOf(const Drawing &drawing)
{
    const auto number = [](double value) { return QByteArray::number(value, 'g', 6); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" "
                     "baseProfile=\"tiny\" width=\""
            + number(drawing.grid) + "\" height=\"" + number(drawing.grid) + "\" viewBox=\"0 0 "
            + number(drawing.grid) + ' ' + number(drawing.grid) + "\">\n";
    for (const Shape &shape : drawing.shapes) {
        const QByteArray fill = shape.colour.name().toLatin1();
        if (shape.kind == K::Polygon) {
            QByteArray points;
            for (const QPointF &p : shape.points)
                points += (points.isEmpty() ? "" : " ") + number(p.x()) + ',' + number(p.y());
            svg += "  <polygon points=\"" + points + "\" fill=\"" + fill + "\"/>\n";
        } else if (shape.kind == K::Circle) {
            const QPointF c = shape.points.first();
            svg += "  <circle cx=\"" + number(c.x()) + "\" cy=\"" + number(c.y()) + "\" r=\""
                    + number(shape.radius) + "\" fill=\"" + fill + "\"/>\n";
        }
    }
    return svg + "</svg>\n";
}

bool write(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "painticon: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: painticon FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "painticon: cannot make %s\n", argv[1]);
        return 1;
    }
    std::vector<std::pair<int, QByteArray>> images;
    for (const int size : kSizes) {
        images.emplace_back(size, pngOf(paintIcon(size)));
        if (!write(folder.filePath(QStringLiteral("%1.png").arg(size)), images.back().second))
            return 1;
    }
    for (const int size : kWebSizes) {
        if (!write(folder.filePath(QStringLiteral("%1.png").arg(size)), pngOf(paintIcon(size))))
            return 1;
    }
    const bool written = write(folder.filePath(QStringLiteral("tarvo.ico")), icoOf(images))
            && write(folder.filePath(QStringLiteral("tarvo.svg")), svgOf(kDrawing128));
    return written ? 0 : 1;
}
