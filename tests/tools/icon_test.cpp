// The program's icon as the build paints it (tools/painticon): each PNG size the drawing the
// build rendered from its SVG drawings before, to the pixel (tests/reference/icon), the Windows
// icon holding every size as its PNG, and the scalable drawing for the icon theme.
#include <QFile>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 256};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The little-endian number of size bytes at at; 0 where the bytes end before it.
quint32 littleEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | (at + i < bytes.size() ? quint8(bytes.at(at + i)) : 0u);
    return value;
}

quint16 word(const QByteArray &bytes, qsizetype at)
{
    return quint16(littleEndian(bytes, at, 2));
}

quint32 doubleWord(const QByteArray &bytes, qsizetype at)
{
    return littleEndian(bytes, at, 4);
}

} // namespace

class IconTest : public QObject
{
    Q_OBJECT

private slots:
    void eachSizeIsTheDrawingOfBefore_data();
    void eachSizeIsTheDrawingOfBefore();
    void windowsIconHoldsEverySize();
    void scalableDrawingIsAnSvgOfItsGrid();
};

void IconTest::eachSizeIsTheDrawingOfBefore_data()
{
    QTest::addColumn<int>("size");
    for (const int size : kSizes)
        QTest::addRow("%d px", size) << size;
}

// The same shapes on the same grids through the same rasteriser: the same pixels.
void IconTest::eachSizeIsTheDrawingOfBefore()
{
    QFETCH(int, size);
    const QImage painted = QImage(QStringLiteral(TARVO_ICON_DIR "/%1.png").arg(size))
                                   .convertToFormat(QImage::Format_ARGB32);
    const QImage before = QImage(QStringLiteral(TARVO_TEST_REFERENCE "/icon/%1.png").arg(size))
                                  .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(painted.size(), QSize(size, size));
    QCOMPARE(painted, before);
}

// An ICONDIR of five entries, each a PNG of its size, 256 written as 0, pointing at the bytes of
// that size's PNG file.
void IconTest::windowsIconHoldsEverySize()
{
    const QByteArray ico = readAll(QStringLiteral(TARVO_ICON_DIR "/tarvo.ico"));
    QVERIFY(ico.size() > 6);
    QCOMPARE(word(ico, 0), quint16(0));
    QCOMPARE(word(ico, 2), quint16(1));
    QCOMPARE(word(ico, 4), quint16(std::size(kSizes)));
    qsizetype end = 6 + 16 * qsizetype(std::size(kSizes));
    for (std::size_t i = 0; i < std::size(kSizes); ++i) {
        const int size = kSizes[i];
        const qsizetype entry = 6 + 16 * qsizetype(i);
        QCOMPARE(int(uchar(ico[entry])), size % 256);
        QCOMPARE(int(uchar(ico[entry + 1])), size % 256);
        QCOMPARE(word(ico, entry + 4), quint16(1));
        QCOMPARE(word(ico, entry + 6), quint16(32));
        const quint32 length = doubleWord(ico, entry + 8);
        const quint32 offset = doubleWord(ico, entry + 12);
        QCOMPARE(qsizetype(offset), end);
        QVERIFY(qsizetype(offset + length) <= ico.size());
        const QByteArray png = ico.mid(offset, length);
        QCOMPARE(png, readAll(QStringLiteral(TARVO_ICON_DIR "/%1.png").arg(size)));
        QCOMPARE(QImage::fromData(png, "PNG").size(), QSize(size, size));
        end += length;
    }
    QCOMPARE(end, ico.size());
}

void IconTest::scalableDrawingIsAnSvgOfItsGrid()
{
    QXmlStreamReader svg(readAll(QStringLiteral(TARVO_ICON_DIR "/tarvo.svg")));
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QStringLiteral("svg"));
    QCOMPARE(svg.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
    QCOMPARE(svg.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 128 128"));
    QStringList shapes;
    while (svg.readNextStartElement()) {
        shapes << svg.name().toString();
        svg.skipCurrentElement();
    }
    QVERIFY(!svg.hasError());
    QCOMPARE(shapes, (QStringList{"polygon", "polygon", "polygon", "circle"}));
}

QTEST_APPLESS_MAIN(IconTest)
#include "icon_test.moc"
