// The caption-fit list of the controls' face: it is derived from the lists of texts, so it
// holds every text the window's labels show, in their stored boxes, in the language in place.
#include "ui/appearance.h"
#include "ui/formtarvo.h"
#include "data/language.h"

#include "ui/statustexts.h"
#include "report/vocabulary.h"

#include "support/files.h"
#include "support/window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <string>

using namespace tarvo;
using namespace tarvo::test;

namespace {

// Whether captions holds text in a box of the size of label's contents.
bool holds(const QList<StoredCaption> &captions, const QString &text, const QLabel *label)
{
    const QSize box = label->contentsRect().size();
    for (const StoredCaption &c : captions) {
        if (c.text == text)
            return c.width == box.width() && c.height == box.height();
    }
    return false;
}

// A catalogue that gives one text of the calculation a long translation.
class LongTranslation : public QTranslator
{
public:
    LongTranslation(const char *source, QString translation)
        : m_source(source), m_translation(std::move(translation))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, kTextContext) == 0 && qstrcmp(source, m_source) == 0)
            return m_translation;
        return {};
    }

private:
    const char *m_source;
    QString m_translation;
};

} // namespace

class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionsHoldTheInputLabelsInTheirBoxes();
    void captionsHoldEveryStatusTextOfTheCalculation();
    void indonesianCaptionsFitAtTheStoredSize();
    void captionsHoldWhatTheResultLabelShows_data();
    void captionsHoldWhatTheResultLabelShows();
    void captionsFollowTheLanguageInPlace();
    void openWindowTakesTheFaceOfTheLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void AppearanceTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void AppearanceTest::cleanup()
{
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

void AppearanceTest::captionsHoldTheInputLabelsInTheirBoxes()
{
    const formTarvo w;
    const QList<StoredCaption> captions = storedCaptions();
    for (int i = 1; i <= kInputCount; ++i) {
        const QByteArray name = "Label" + QByteArray::number(i);
        const auto *label = control<QLabel>(w, name.constData());
        QVERIFY2(holds(captions, label->text(), label), name.constData());
    }
}

// Every text of the calculation's list, the two failure modes and each reason for no result,
// is checked in the result label's box.
void AppearanceTest::captionsHoldEveryStatusTextOfTheCalculation()
{
    const formTarvo w;
    const auto *kondisi = control<QLabel>(w, "Label10");
    const QList<StoredCaption> captions = storedCaptions();
    for (const std::string &text : everyStatusText())
        QVERIFY2(holds(captions, QString::fromStdString(text), kondisi), text.c_str());
    // The reasons written out by hand, as the window shows them.
    for (const char *text :
         {"Under-reinforced Section", "Over-reinforded Section", "No result: A's is not a number",
          "No result: the trial depth is 0", "No result: fy is -600", "default.txt is empty",
          "default.txt: 7 of 8 values", "Cannot read default.txt"})
        QVERIFY2(holds(captions, QString::fromUtf8(text), kondisi), text);
}

// The Indonesian catalogue's status texts fit the result label at the stored size, as the
// English ones do: the window looks the same in both languages.
void AppearanceTest::indonesianCaptionsFitAtTheStoredSize()
{
    const QString family = QStringLiteral("Liberation Sans");
    if (!QFontDatabase::families().contains(family))
        QSKIP("Liberation Sans is not installed");
    const QString english = QString::fromLatin1(noResultTemplate(NoResult::NoBalance));
    QCOMPARE(controlFont(family).pointSizeF(), 7.5);

    QVERIFY(setLanguage(Language::Indonesian));
    const QList<StoredCaption> captions = storedCaptions();
    const qreal size = controlFont(family).pointSizeF();
    QVERIFY(setLanguage(Language::English));

    // The list is the Indonesian one ...
    QVERIFY(std::none_of(captions.cbegin(), captions.cend(),
                         [&english](const StoredCaption &c) { return c.text == english; }));
    // ... and no text of it is too long for its box at the stored size.
    QCOMPARE(size, 7.5);
}

void AppearanceTest::captionsHoldWhatTheResultLabelShows_data()
{
    QTest::addColumn<QByteArray>("file"); // default.txt; none for a folder in its place
    QTest::addColumn<QString>("box");     // a box to type into before RUN; none for no RUN
    QTest::addColumn<QString>("typed");

    QTest::newRow("first start: the example's failure mode")
            << QByteArray("") << QString() << QString();
    QTest::newRow("worked section with heavy tension steel: over-reinforced")
            << kFirstCase << QStringLiteral("Text6") << QStringLiteral("3000");
    QTest::newRow("b is 0") << kFirstCase << QStringLiteral("Text1") << QStringLiteral("0");
    QTest::newRow("negative tension steel: no balance")
            << kFirstCase << QStringLiteral("Text6") << QStringLiteral("-942");
    QTest::newRow("unreadable default.txt") << QByteArray() << QString() << QString();
    QTest::newRow("empty default.txt") << QByteArray("\r\n") << QString() << QString();
    QTest::newRow("short default.txt")
            << QByteArray("400,600,60,226,520\r\n") << QString() << QString();
}

void AppearanceTest::captionsHoldWhatTheResultLabelShows()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, box);
    QFETCH(QString, typed);

    const QString path = QDir::current().filePath(QStringLiteral("default.txt"));
    if (file.isNull())
        QVERIFY(QDir().mkdir(path));
    else if (!file.isEmpty())
        QVERIFY(writeAll(path, file));
    formTarvo w;
    if (!box.isEmpty()) {
        control<QLineEdit>(w, qPrintable(box))->setText(typed);
        QTest::mouseClick(control(w, "Command1"), Qt::LeftButton);
    }
    const auto *kondisi = control<QLabel>(w, "Label10");
    QVERIFY(!kondisi->text().isEmpty());
    QVERIFY2(holds(storedCaptions(), kondisi->text(), kondisi), qPrintable(kondisi->text()));
}

// A translated reason is checked as it is shown: a translation too long for the box at the
// stored size makes the face smaller.
void AppearanceTest::captionsFollowTheLanguageInPlace()
{
    const formTarvo w;
    const auto *kondisi = control<QLabel>(w, "Label10");
    const QString longText = QStringLiteral("Tidak ada hasil: gaya-gaya tidak pernah seimbang");
    LongTranslation translation(noResultTemplate(NoResult::NoBalance), longText);
    const QString family = QStringLiteral("Liberation Sans");
    const bool installed = QFontDatabase::families().contains(family);
    const qreal before = controlFont(family).pointSizeF();

    QVERIFY(QCoreApplication::installTranslator(&translation));
    const QList<StoredCaption> translated = storedCaptions();
    const qreal during = controlFont(family).pointSizeF();
    QCoreApplication::removeTranslator(&translation);

    QVERIFY(holds(translated, longText, kondisi));
    QVERIFY(!holds(translated, QString::fromLatin1(noResultTemplate(NoResult::NoBalance)),
                   kondisi));
    QVERIFY(holds(storedCaptions(), QStringLiteral("No result: no balance"), kondisi));
    if (!installed)
        QSKIP("Liberation Sans is not installed");
    QCOMPARE(before, 7.5);
    QVERIFY(during < before);
    QVERIFY(QFontMetrics(controlFont(family)).horizontalAdvance(longText) > 155);
}

// A window open while the language changes takes the face that fits the new language's texts,
// and the one that fits the old ones again when it changes back.
void AppearanceTest::openWindowTakesTheFaceOfTheLanguage()
{
    const formTarvo w;
    const QFont before = controlFont();
    QCOMPARE(w.font().pointSizeF(), before.pointSizeF());
    LongTranslation translation(noResultTemplate(NoResult::NoBalance),
                                QStringLiteral("Tidak ada hasil: gaya-gaya tidak pernah seimbang"));
    QVERIFY(QCoreApplication::installTranslator(&translation));
    QCoreApplication::processEvents();
    const QFont during = controlFont();
    QCOMPARE(w.font().family(), during.family());
    QCOMPARE(w.font().pointSizeF(), during.pointSizeF());

    QCoreApplication::removeTranslator(&translation);
    QCoreApplication::processEvents();
    QCOMPARE(w.font().pointSizeF(), before.pointSizeF());
    if (during.pointSizeF() == before.pointSizeF())
        QSKIP("the face fits the long text at the same size");
}

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
