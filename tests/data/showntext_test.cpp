// How a message shows a text of the user's, in the window and on the command line alike: at
// most 40 bytes, cut at a character's start with "...", control characters as '?'; a path at
// most 256 bytes.
#include "data/showntext.h"

#include <QTest>

using namespace tarvo;

class ShownTextTest : public QObject
{
    Q_OBJECT

private slots:
    void textIsShortAndOnOneLine_data();
    void textIsShortAndOnOneLine();
    void pathIsCutLater();
    void bytesThatAreNoUtf8AreKept();
    void fieldAmongOtherTextsLosesItsBidiControlsOnly();
};

void ShownTextTest::textIsShortAndOnOneLine_data()
{
    QTest::addColumn<QByteArray>("text"); // UTF-8
    QTest::addColumn<QByteArray>("shown");

    const QByteArray forty(40, 'x');
    QTest::newRow("short text as it is") << QByteArray("12,5") << QByteArray("12,5");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("40 bytes whole") << forty << forty;
    QTest::newRow("41 bytes cut") << forty + 'y' << forty + "...";
    QTest::newRow("100 kB cut") << QByteArray(100'000, 'x') << forty + "...";
    // "é" is two bytes: the one that would straddle the cut goes with it.
    QTest::newRow("cut before a character it would split")
            << QByteArray(39, 'x') + "\xc3\xa9z" << QByteArray(39, 'x') + "...";
    QTest::newRow("a character that ends at the cut is kept")
            << QByteArray(38, 'x') + "\xc3\xa9z" << QByteArray(38, 'x') + "\xc3\xa9...";
    QTest::newRow("escape sequence") << QByteArray("en\x1b[2J") << QByteArray("en?[2J");
    QTest::newRow("bell, line feed and carriage return")
            << QByteArray("a\ab\nc\rd") << QByteArray("a?b?c?d");
    QTest::newRow("tab and delete") << QByteArray("a\tb\x7f") << QByteArray("a?b?");
    QTest::newRow("C1 control, the one-byte CSI, as UTF-8") << QByteArray("a\xc2\x9b"
                                                                          "31m")
                                                            << QByteArray("a?31m");
    QTest::newRow("letters beside the C1 controls are kept")
            << QByteArray("\xc2\xa0\xc2\xbf\xc3\x80") << QByteArray("\xc2\xa0\xc2\xbf\xc3\x80");
    QTest::newRow("control characters past the cut are cut, not shown")
            << forty + "\x1b\x07" << forty + "...";
    // "B1\u202e1D.cod" would show as "B1doc.D1", and the rest of the line backwards.
    QTest::newRow("a right-to-left override") << QByteArray("B1\xe2\x80\xae"
                                                            "1D.cod")
                                              << QByteArray("B1?1D.cod");
    QTest::newRow("every bidirectional control")
            << QByteArray("\xd8\x9c\xe2\x80\x8e\xe2\x80\x8f\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac"
                          "\xe2\x80\xad\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9")
            << QByteArray(11, '?');
    QTest::newRow("other format characters: zero-width space, byte-order mark, a tag")
            << QByteArray("a\xe2\x80\x8b"
                          "b\xef\xbb\xbf"
                          "c\xf3\xa0\x80\x81")
            << QByteArray("a?b?c?");
    QTest::newRow("letters of any script and punctuation beside them are kept")
            << QByteArray("\xd7\xa9\xd7\x9c\xe2\x80\x90\xef\xbc\x9d\xf0\x9f\x98\x80")
            << QByteArray("\xd7\xa9\xd7\x9c\xe2\x80\x90\xef\xbc\x9d\xf0\x9f\x98\x80");
}

// The same for a text as bytes (the command line's) and as a QString (the window's).
void ShownTextTest::textIsShortAndOnOneLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(
                     shownText(std::string_view(text.constData(), std::size_t(text.size())))),
             shown);
    QCOMPARE(shownText(QString::fromUtf8(text)), QString::fromUtf8(shown));
}

void ShownTextTest::pathIsCutLater()
{
    const QString folder = QStringLiteral("/home/engineer/") + QString(300, u'p');
    const QString shown = shownPath(folder);
    QCOMPARE(shown.toUtf8().size(), qsizetype(kShownPathBytes + 3));
    QVERIFY(shown.startsWith(QStringLiteral("/home/engineer/ppp")));
    QVERIFY(shown.endsWith(QStringLiteral("p...")));
    QCOMPARE(shownPath(QStringLiteral("/tmp/a\x1b[0mb.pdf")), QStringLiteral("/tmp/a?[0mb.pdf"));
    QCOMPARE(shownPath(QString()), QStringLiteral("\"\""));
}

// A text of the command line need not be UTF-8: its other bytes pass as they are, and a C1
// control or a format character given in a broken or overlong form is no character.
void ShownTextTest::bytesThatAreNoUtf8AreKept()
{
    for (const QByteArray &bytes :
         {QByteArray("\xff\xfe"), QByteArray("\xe2\x80"), QByteArray("\xc2"),
          QByteArray("\xe0\x82\xae"), QByteArray("\xed\xa0\x80"), QByteArray("\xf4\x90\x80\x80")}) {
        const std::string text = bytes.toStdString();
        QCOMPARE(maskedControls(text), text);
    }
    QCOMPARE(maskedControls("\xff\xe2\x80\xae\xff"), std::string("\xff?\xff"));
}

void ShownTextTest::fieldAmongOtherTextsLosesItsBidiControlsOnly()
{
    QCOMPARE(withoutBidiControls(QStringLiteral("\u202e1B\u202c \u2067x\u2069\u200f")),
             QStringLiteral("1B x"));
    const QString kept = QStringLiteral("\u05e9\u05dc 12 \u200d\u00ad\U0001F600 B\tC");
    QCOMPARE(withoutBidiControls(kept), kept);
}

QTEST_APPLESS_MAIN(ShownTextTest)
#include "showntext_test.moc"
