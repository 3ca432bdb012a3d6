// Qt's own texts where the window shows them, in the language in place: the file dialog and the
// print dialog (with its options and the printer's properties), the buttons of the messages and
// of the sheet's details, and the context menus of an input box, the Design page's Mu box, a
// selectable text and a scroll bar. Each place is opened in English and in Indonesian: a text it
// shows in both is one that Indonesian writes the same (OK, A4, Folder), as the program's
// catalogue of Qt's texts gives it, or the name of a file or a folder; never an English text
// left over.
#include "ui/formtarvo.h"
#include "data/language.h"
#include "ui/sheetcommands.h"
#include "ui/sheetdetailsdialog.h"
#include "ui/working/workingwindow.h"

#include "support/files.h"
#include "support/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

using namespace tarvo;
using tarvo::test::control;

namespace {

// A text as compared: without the mnemonic marks of its '&' and without the shortcut a menu
// writes after a tab.
QString plain(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

// The texts the program's catalogue of Qt's texts gives the same in Indonesian, each a pattern
// that takes any argument for its %1, %2 ("7 x 9 in" of "%1 x %2 in").
QList<QRegularExpression> sameInIndonesian()
{
    QList<QRegularExpression> same;
    QFile file(QStringLiteral(TARVO_QT_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly))
        return same;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")
                   && plain(reader.readElementText()) == plain(source)) {
            QStringList pieces = plain(source).split(QRegularExpression(QStringLiteral("%[0-9]")));
            for (QString &piece : pieces)
                piece = QRegularExpression::escape(piece);
            same << QRegularExpression(
                    QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".+"))));
        }
    }
    return same;
}

// The texts a person reads on widget and its children: titles, labels, buttons, group and tab
// titles, tooltips, the entries of the lists (the headers of a table's columns), the actions.
[[maybe_unused]] QStringList shownTexts(const QWidget &widget)
{
    QStringList texts;
    QList<const QWidget *> widgets{&widget};
    for (const QWidget *child : widget.findChildren<QWidget *>())
        widgets << child;
    for (const QWidget *w : widgets) {
        texts << w->windowTitle() << w->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        if (const auto *group = qobject_cast<const QGroupBox *>(w))
            texts << group->title();
        if (const auto *box = qobject_cast<const QLineEdit *>(w))
            texts << box->placeholderText();
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (const auto *header = qobject_cast<const QHeaderView *>(w); header && header->model()) {
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        }
        for (const QAction *action : w->actions())
            texts << action->text() << action->toolTip();
    }
    QStringList shown;
    for (const QString &text : texts) {
        if (!plain(text).isEmpty())
            shown << plain(text);
    }
    return shown;
}

// The entries of a context menu that Qt puts there, the window's own left out.
QStringList menuTexts(const QMenu &menu, const QList<QAction *> &own = {})
{
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator() && !own.contains(action))
            texts << plain(action->text());
    }
    return texts;
}

// Runs show, which opens something modal or a popup, and takes its texts with take once it is
// up, then closes it.
QStringList textsOfNext(const std::function<void()> &show,
                        const std::function<QStringList(QWidget *)> &take)
{
    QStringList texts;
    bool taken = false;
    std::function<void()> poll;
    poll = [&] {
        QWidget *up = QApplication::activePopupWidget();
        if (!up)
            up = QApplication::activeModalWidget();
        if (!up) {
            QTimer::singleShot(10, poll);
            return;
        }
        texts = take(up);
        taken = true;
        up->close();
    };
    QTimer::singleShot(0, poll);
    show();
    // Nothing taken, where it never came up: the place's expected texts are missing then.
    if (!QTest::qWaitFor([&taken] { return taken; }, 10000))
        qWarning("nothing came up");
    return texts;
}

// A context menu asked of widget from the keyboard, as the Menu key asks it.
void askContextMenu(QWidget *widget)
{
    const QPoint pos = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

QStringList contextMenuOf(QWidget *widget, const QList<QAction *> &own = {})
{
    return textsOfNext([widget] { askContextMenu(widget); },
                       [&own](QWidget *up) {
                           const auto *menu = qobject_cast<QMenu *>(up);
                           return menu ? menuTexts(*menu, own) : QStringList{};
                       });
}

const Calculation &firstCase()
{
    static const Calculation c = calculate(
            sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25}), SectionType::Tipe1);
    return c;
}

} // namespace

class QtTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shownInIndonesian_data();
    void shownInIndonesian();

private:
    QTemporaryDir m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

void QtTextsTest::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // The user's settings in a folder of the test's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    QVERIFY(!sameInIndonesian().isEmpty());
}

// Each place in a working folder of its own, with the first case calculated.
void QtTextsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(test::writeAll(QStringLiteral("default.txt"), test::kFirstCase));
}

void QtTextsTest::cleanup()
{
    QVERIFY(setLanguage(Language::English));
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

// Where the program shows Qt's texts: what opens it and gives its texts.
using Place = std::function<QStringList()>;
Q_DECLARE_METATYPE(Place)

void QtTextsTest::shownInIndonesian_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QStringList>("indonesian"); // a few of the texts it shows in Indonesian

    // Windows shows its own file and print dialogs, in the system's language.
#if !defined(Q_OS_WIN)
    QTest::newRow("the save dialog") << Place([] {
        QWidget window;
        window.show();
        return textsOfNext([&window] { saveSheetWithDialog(&window, firstCase()); },
                           [](QWidget *dialog) { return shownTexts(*dialog); });
    }) << QStringList{"Cari di:", "Nama berkas:", "Jenis berkas:", "Simpan",
                      "Batal",    "Nama",         "Tanggal Diubah"};

    QTest::newRow("the print dialog, its options and the printer's properties") << Place([] {
        QWidget window;
        window.show();
        // Its options as well, folded away or not, and the properties of the printer.
        return textsOfNext(
                [&window] { printSheetWithDialog(&window, firstCase()); },
                [](QWidget *dialog) {
                    QStringList shown = shownTexts(*dialog);
                    auto *properties
                            = dialog->findChild<QPushButton *>(QStringLiteral("properties"));
                    if (properties) {
                        shown += textsOfNext([properties] { properties->click(); },
                                             [](QWidget *up) { return shownTexts(*up); });
                    }
                    return shown;
                });
    }) << QStringList{"Cetak",   "Pencetak",          "Cetak ke Berkas (PDF)", "Properti",
                      "Salinan", "Properti Pencetak", "Ukuran halaman:",       "Potret"};
#endif

    QTest::newRow("the message of a saved sheet") << Place([] {
        QWidget window;
        window.show();
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf"));
        tellSheetWritten(&window, path);
        auto *message = window.findChild<QMessageBox *>(QStringLiteral("sheetSavedMessage"));
        QStringList texts;
        for (const QAbstractButton *button : message->buttons())
            texts << plain(button->text());
        message->close();
        return texts;
    }) << QStringList{"Tutup", "Buka"};

    QTest::newRow("the warning of a sheet not saved, with its reasons") << Place([] {
        QWidget window;
        window.show();
        QStringList texts;
        // A folder where the file would go, and a folder that is not there.
        QDir().mkdir(QStringLiteral("sheet.pdf"));
        for (const char *path : {"sheet.pdf", "no/sheet.pdf"}) {
            saveSheet(&window, QLatin1String(path), firstCase());
            auto *warning = window.findChild<QMessageBox *>(QStringLiteral("sheetNotSavedWarning"));
            for (const QAbstractButton *button : warning->buttons())
                texts << plain(button->text());
            // The reason, on the last line.
            texts << warning->informativeText().section(QLatin1Char('\n'), -1);
            delete warning;
        }
        return texts;
    }) << QStringList{"OK", "Berkas atau folder tidak ada"};

    QTest::newRow("the buttons of the sheet's details") << Place([] {
        const SheetDetailsDialog dialog;
        QStringList texts;
        for (const QAbstractButton *button : dialog.findChild<QDialogButtonBox *>()->buttons())
            texts << plain(button->text());
        return texts;
    }) << QStringList{"OK", "Batal"};

    QTest::newRow("an input box's context menu") << Place([] {
        formTarvo w;
        w.show();
        return contextMenuOf(control<QLineEdit>(w, "Text1"), w.actions());
    }) << QStringList{"Urungkan", "Ulangi", "Potong", "Salin", "Tempel", "Hapus", "Pilih Semua"};

    QTest::newRow("the Design page's Mu box and its tables' scroll bars") << Place([] {
        formTarvo w;
        w.show();
        w.showWorking();
        WorkingWindow *working = w.workingWindow();
        auto *pages = control<QTabWidget>(*working, "pages");
        pages->setCurrentIndex(pages->count() - 1);
        QStringList texts = contextMenuOf(control<QLineEdit>(*working, "designMomentBox"));
        for (const char *table : {"designTable", "barSetsTable"}) {
            auto *view = control<QTableView>(*working, table);
            texts += contextMenuOf(view->verticalScrollBar());
            texts += contextMenuOf(view->horizontalScrollBar());
        }
        return texts;
    }) << QStringList{"Urungkan", "Tempel",    "Gulir ke sini",
                      "Atas",     "Tepi kiri", "Satu halaman ke bawah"};

    QTest::newRow("the context menu of a link on the status line") << Place([] {
        formTarvo w;
        w.show();
        w.showWorking();
        WorkingWindow *working = w.workingWindow();
        if (!QTest::qWaitForWindowExposed(working))
            return QStringList{};
        tellSheetWritten(working, QDir::current().absoluteFilePath(QStringLiteral("sheet.pdf")));
        auto *status = control<QLabel>(*working, "statusLine");
        // A label has a menu over a link only: the first point, from the end of the line, that
        // gives one.
        for (int y = status->height() - 1; y >= 0; y -= 3) {
            for (int x = status->width() - 1; x >= 0; x -= 3) {
                const QPoint pos(x, y);
                QContextMenuEvent event(QContextMenuEvent::Mouse, pos, status->mapToGlobal(pos));
                QApplication::sendEvent(status, &event);
                if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                    const QStringList texts = menuTexts(*menu);
                    menu->close();
                    return texts;
                }
            }
        }
        return QStringList{};
    }) << QStringList{"Salin", "Salin Alamat Tautan"};
}

void QtTextsTest::shownInIndonesian()
{
    QFETCH(Place, place);
    QFETCH(QStringList, indonesian);
#if defined(Q_OS_WIN)
    if (qstrcmp(QTest::currentDataTag(), "the warning of a sheet not saved, with its reasons") == 0)
        QSKIP("the reason is the system's own words, in the language of Windows");
#endif

    QVERIFY(setLanguage(Language::English));
    const QStringList english = place();
    QVERIFY(!english.isEmpty());
    QVERIFY(setLanguage(Language::Indonesian));
    const QStringList shown = place();
    for (const QString &text : indonesian)
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" in ") + shown.join('|')));

    const QList<QRegularExpression> same = sameInIndonesian();
    const auto writtenTheSame = [&same](const QString &text) {
        return std::any_of(same.cbegin(), same.cend(), [&text](const QRegularExpression &s) {
            return s.match(text).hasMatch();
        });
    };
    const QString folder = QDir::currentPath();
    QStringList leftInEnglish;
    for (const QString &text : shown) {
        if (english.contains(text) && !writtenTheSame(text) && !text.contains(folder)
            && !text.endsWith(QLatin1String(".pdf")) && !leftInEnglish.contains(text))
            leftInEnglish << text;
    }
    QVERIFY2(leftInEnglish.isEmpty(), qPrintable(leftInEnglish.join(QLatin1Char('|'))));
}

QTEST_MAIN(QtTextsTest)
#include "qttexts_test.moc"
