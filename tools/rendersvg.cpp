// rendersvg IN.svg SIZE OUT.png: draws a drawing at SIZE x SIZE pixels on a transparent
// ground, for the icons the build installs and the window shows.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: rendersvg IN.svg SIZE OUT.png\n", stderr);
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[3]);
    bool sizeOk = false;
    const int size = QString::fromLatin1(argv[2]).toInt(&sizeOk);
    if (!sizeOk || size <= 0) {
        std::fprintf(stderr, "rendersvg: %s is not a size\n", argv[2]);
        return 2;
    }
    QSvgRenderer drawing(in);
    if (!drawing.isValid()) {
        std::fprintf(stderr, "rendersvg: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawing.render(&painter);
    }
    if (!image.save(out, "PNG")) {
        std::fprintf(stderr, "rendersvg: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
