// The user's settings file: read and written where it is a regular file of at most a mebibyte;
// anything else in its place (a pipe, a device, a folder, a huge file) is neither opened nor
// written, and says why. Each case has a folder of configuration files of its own.
#include "data/language.h"
#include "data/safesave.h"
#include "data/usersettings.h"

#include "support/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace tarvo;

namespace {

#if defined(Q_OS_UNIX)
// Runs body in a child process that is given 10 s, and gives its exit status: -1 when it did
// not exit in time (a read that waits for ever) or crashed.
template<typename Body> int inChildWithin10Seconds(Body body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(10);
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}
#endif

// What a settings file of ours holds: the language chosen, Indonesian.
const QByteArray kIndonesianChosen("[General]\nlanguage=id\n");

} // namespace

class UserSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsAreInTheFolderOfConfigurationFiles();
    void regularFileIsReadAndWritten();
    void oddFileIsNeitherReadNorWritten_data();
    void oddFileIsNeitherReadNorWritten();
    void fileOfAMebibyteIsReadAndOneByteMoreIsNot();
    void choiceThatCannotBeSavedSaysWhy_data();
    void choiceThatCannotBeSavedSaysWhy();
    void unreadableFileIsNeitherReadNorWritten();
    void controlCharactersAreWrittenEscaped();
    void writeThatWouldPassTheMostBytesIsRefused();

private:
    QString settingsFile() const
    {
        return m_configuration->filePath(QStringLiteral("tarvo/tarvo.conf"));
    }

    std::unique_ptr<QTemporaryDir> m_configuration;
};

void UserSettingsTest::init()
{
    m_configuration = std::make_unique<QTemporaryDir>();
    QVERIFY(m_configuration->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration->path()));
    QVERIFY(QDir(m_configuration->path()).mkdir(QStringLiteral("tarvo")));
}

void UserSettingsTest::cleanup()
{
    setLanguage(Language::English);
    m_configuration.reset();
}

void UserSettingsTest::settingsAreInTheFolderOfConfigurationFiles()
{
    QCOMPARE(userSettingsPath(), settingsFile());
    QCOMPARE(userSettingsFault(), QString());
    QVERIFY(!userSettingValue(QStringLiteral("language")).isValid());
}

void UserSettingsTest::regularFileIsReadAndWritten()
{
    QVERIFY(test::writeAll(settingsFile(), kIndonesianChosen));
    QCOMPARE(rememberedLanguage(), Language::Indonesian);
    const WriteOutcome kept = rememberDesignCode(DesignCode::Aci318_19);
    QVERIFY2(kept.ok, qPrintable(kept.error));
    QCOMPARE(rememberedDesignCode(), DesignCode::Aci318_19);
    QCOMPARE(rememberedLanguage(), Language::Indonesian);
}

void UserSettingsTest::oddFileIsNeitherReadNorWritten_data()
{
    test::addNotAFileRows();
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("file of 100 MB") << QStringLiteral("huge");
}

// The program starts with its defaults, and nothing goes to that place: a pipe is not opened
// (which would wait for a writer for ever), a huge file is not read into memory.
void UserSettingsTest::oddFileIsNeitherReadNorWritten()
{
    TARVO_SKIP_WITHOUT_POSIX("a named pipe and links to devices, and fork");
#if defined(Q_OS_UNIX)
    QFETCH(QString, kind);
    const QString path = settingsFile();
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("huge")) {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write(kIndonesianChosen) == kIndonesianChosen.size());
        QVERIFY(huge.resize(100'000'000)); // sparse: no disk taken
    } else {
        QVERIFY(test::makeNotAFile(kind, path));
    }
    const QFileInfo before(path);

    // In a child process, which a read waiting for ever would not leave.
    const int status = inChildWithin10Seconds([] {
        if (userSettingsFault().isEmpty())
            return 3;
        if (rememberedLanguage() || rememberedDesignCode())
            return 4;
        const WriteOutcome kept = rememberLanguage(Language::Indonesian);
        if (kept.ok || kept.error != userSettingsFault())
            return 5;
        if (rememberDesignCode(DesignCode::Aci318_19).ok)
            return 6;
        return 0;
    });
    QCOMPARE(status, 0);

    QVERIFY2(userSettingsFault().contains(settingsFile()), qPrintable(userSettingsFault()));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
    } else if (kind == QLatin1String("huge")) {
        QVERIFY(userSettingsFault().endsWith(QStringLiteral("is larger than 1 MiB")));
        QCOMPARE(QFileInfo(path).size(), before.size());
        QCOMPARE(QFileInfo(path).lastModified(), before.lastModified());
    } else {
        QVERIFY(userSettingsFault().endsWith(QStringLiteral("is not a regular file")));
        QVERIFY(test::isNotAFileAsMade(kind, path));
    }
#endif
}

void UserSettingsTest::fileOfAMebibyteIsReadAndOneByteMoreIsNot()
{
    QByteArray bytes = kIndonesianChosen;
    bytes += QByteArray(kSettingsMostBytes - bytes.size() - 1, ' ') + '\n';
    QVERIFY(test::writeAll(settingsFile(), bytes));
    QCOMPARE(userSettingsFault(), QString());
    QCOMPARE(rememberedLanguage(), Language::Indonesian);

    QVERIFY(test::writeAll(settingsFile(), bytes + ' '));
    QVERIFY(!userSettingsFault().isEmpty());
    QCOMPARE(rememberedLanguage(), std::nullopt);
}

void UserSettingsTest::choiceThatCannotBeSavedSaysWhy_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason"); // the end of the reason given; empty: no regular file
    QTest::newRow("the settings file is a folder") << "file" << QString();
    // Root writes anywhere: a folder that cannot be made stands for one that may not be written.
    QTest::newRow("the settings folder cannot be made") << "folder"
                                                        << "Not a directory";
}

// The language is put in place all the same; the choice is not kept, and the outcome says why.
void UserSettingsTest::choiceThatCannotBeSavedSaysWhy()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
#if defined(Q_OS_WIN)
    if (place == QLatin1String("folder"))
        QSKIP("the reason is the system's own words, which Windows words otherwise");
#endif
    const QString folder = m_configuration->filePath(QStringLiteral("tarvo"));
    if (place == QLatin1String("file")) {
        QVERIFY(QDir().mkdir(settingsFile()));
    } else {
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(test::writeAll(folder, "not a folder"));
    }

    const WriteOutcome kept = chooseLanguage(Language::Indonesian);
    QVERIFY(!kept.ok);
    // The reason is in the language just put in place.
    if (reason.isEmpty())
        reason = notRegularFile(settingsFile());
    QVERIFY2(kept.error.endsWith(reason), qPrintable(kept.error));
    QVERIFY2(kept.error.contains(settingsFile()), qPrintable(kept.error));
    QCOMPARE(currentLanguage(), Language::Indonesian);
    QCOMPARE(rememberedLanguage(), std::nullopt);
}

// A file the user may not read is said to be so, as any other that is not read, and is not
// written over: its settings would be lost. Root reads every file, so the case runs as nobody.
void UserSettingsTest::unreadableFileIsNeitherReadNorWritten()
{
    TARVO_SKIP_WITHOUT_POSIX("a file closed to a user other than root (chmod, setuid, fork)");
#if defined(Q_OS_UNIX)
    QVERIFY(test::writeAll(settingsFile(), kIndonesianChosen));
    for (const QString &folder : {m_configuration->path(), QFileInfo(settingsFile()).path()})
        QCOMPARE(chmod(QFile::encodeName(folder).constData(), 0777), 0);
    QCOMPARE(chmod(QFile::encodeName(settingsFile()).constData(), 0222), 0);
    const int status = inChildWithin10Seconds([] {
        const uid_t nobody = 65534;
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            return 3;
        const QString fault = userSettingsFault();
        if (!fault.startsWith(QStringLiteral("cannot read ") + userSettingsPath())
            || !fault.endsWith(QStringLiteral("Permission denied")))
            return 4;
        if (rememberedLanguage())
            return 5;
        const WriteOutcome kept = rememberDesignCode(DesignCode::Aci318_19);
        return !kept.ok && kept.error == fault ? 0 : 6;
    });
    QCOMPARE(chmod(QFile::encodeName(settingsFile()).constData(), 0644), 0);
    QCOMPARE(status, 0);
    QCOMPARE(test::readAll(settingsFile()), kIndonesianChosen);
#endif
}

// A value with control characters in it (a sheet detail pasted from anywhere) is written with
// them escaped, so that the file stays one line a key, and reads back as it was.
void UserSettingsTest::controlCharactersAreWrittenEscaped()
{
    const QString value = QStringLiteral("a\x01"
                                         "b\nc\r\x1b[1m\td");
    QVERIFY(keepUserSettingValues({{QStringLiteral("sheet/project"), value}}).ok);
    // Qt ends the file's lines with CR LF on Windows: a line end, not a character of a value.
    const QByteArray bytes = test::readAll(settingsFile()).replace("\r\n", "\n");
    for (const char c : bytes)
        QVERIFY2(c == '\n' || c >= 0x20, bytes.constData());
    QCOMPARE(bytes.count('\n'), 2); // [sheet] and the key
    QCOMPARE(userSettingValue(QStringLiteral("sheet/project")).toString(), value);
}

// A hand-written file under the most bytes whose value holds control characters grows when it
// is written, escaped: a choice that would make it larger than the most bytes, never to be read
// again, is refused with the reason, and the file stays as it was.
void UserSettingsTest::writeThatWouldPassTheMostBytesIsRefused()
{
    const QByteArray bytes = kIndonesianChosen + "note=" + QByteArray(500'000, '\x01') + '\n';
    QVERIFY(test::writeAll(settingsFile(), bytes));
    QCOMPARE(userSettingsFault(), QString());
    QCOMPARE(rememberedLanguage(), Language::Indonesian);

    const WriteOutcome kept = chooseLanguage(Language::English);
    QVERIFY(!kept.ok);
    QCOMPARE(kept.error, settingsFile() + QStringLiteral(" would be larger than 1 MiB"));
    QCOMPARE(currentLanguage(), Language::English);
    QCOMPARE(test::readAll(settingsFile()), bytes);
    QCOMPARE(userSettingsFault(), QString());

    // A small one is written as always.
    QVERIFY(test::writeAll(settingsFile(),
                           kIndonesianChosen + "note=" + QByteArray(1000, '\x01') + '\n'));
    QVERIFY(chooseLanguage(Language::English).ok);
    QCOMPARE(rememberedLanguage(), Language::English);
}

QTEST_GUILESS_MAIN(UserSettingsTest)
#include "usersettings_test.moc"
