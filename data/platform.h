// What differs between the systems the programs run on, kept in this one place: the folder
// `tarvo --home` works in, how the standard streams carry text, how a file is renamed over
// another, made durable and told to be the user's own, whether a person reads the standard
// error, the mark by which the installer knows that a program runs, the installed manual, and
// the window's system menu.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QFileDevice;
class QFileInfo;

namespace tarvo {

// The user's own folder for default.txt, which `tarvo --home` (its menu entry or Start-menu
// shortcut) works in: the home folder; on Windows, whose home folder holds no documents,
// Documents\Tarvo, made when it is missing.
QString userWorkingFolder();

// Whether the window program works in userWorkingFolder() rather than in the folder current, the
// one it was started in: where home is asked for (--home), and where current is the program's
// own folder programFolder or inside it, as Explorer starts a program that is double-clicked
// there, and where no file of the user's belongs (the uninstaller removes that folder).
// Paths compare as the system compares them: without regard to case on Windows.
bool worksInUserFolder(bool home, const QString &current, const QString &programFolder);

// The folder of configuration files, which holds the user's settings (usersettings.h): Qt's
// (XDG_CONFIG_HOME, else ~/.config, on Linux; %LOCALAPPDATA% on Windows). On Windows too an
// absolute XDG_CONFIG_HOME names it, so that a test, or a copy of the program on a stick, can
// keep its settings in a folder of its own.
QString configurationFolder();

// Makes the standard streams carry the program's bytes as they are, for output that is the same
// on every system: on Windows in binary mode (no CR put before each LF, no end at a Ctrl+Z) and,
// where one is a console, with the console showing UTF-8 until the program ends. Elsewhere they
// already are.
void useStandardStreamsAsBytes();

// Renames the file at from to to, replacing a file (or a link: the link itself) at to in one
// step, as the system renames: a reader of to finds the old file or the new one, never none.
// False with the system's reason in error when it fails.
bool renameOver(const QString &from, const QString &to, QString &error);

// Asks the system to put what was written to the open file on its disk before it goes on, so
// that a file renamed over another after it holds its bytes after a crash too. A system that
// cannot is not asked.
void syncToDisk(QFileDevice &file);

// Whether the file is the user's own: owned by the user the program runs as. On Windows, where
// Qt tells no owner of a file, every file is.
bool isOwnedByUser(const QFileInfo &info);
// Chooses the window's platform, where neither QT_QPA_PLATFORM nor a -platform argument among
// argv chooses one, with the font engine that the calculation sheet needs: on Windows, Qt's
// windows platform with FreeType, which names each face in a PDF by its file. (Qt 6.4's default
// engine there gives the regular and bold faces the program ships one name, and the PDF writer
// merges them: the whole sheet came out bold.) Nothing elsewhere. Before the QApplication; once
// it is made, forgetWindowPlatform() keeps the choice from the programs the window starts.
void chooseWindowPlatform(int argc, char **argv);
void forgetWindowPlatform();

// Whether the standard error reaches a person: a terminal (on Windows, a console). A program
// started from a menu, a shortcut or Explorer writes it to no one, or to a log.
bool standardErrorIsShown();

// Marks the process as a running copy of the program until it ends: on Windows a named mutex
// (named kApplicationId, data/version.h), which the installer and the uninstaller look for before
// they replace or remove a file. Nothing elsewhere, where a running program's files may be
// replaced.
void markRunning();

// The manual installed with the program in language, a file of the desktop's reader for it:
// on Windows the HTML page made from the README beside the program; elsewhere the README in
// the package's documents. Empty where it is not installed (a program run from its build).
QString installedManual(bool indonesian);
// The licence's text installed beside the manual, or empty where it is not installed.
QString installedLicence();

// An entry the program adds to the window's system menu (Alt+Space, the title bar's icon), which
// only Windows has: its command, its text with "&" before its access key and "\t" before its
// shortcut, whether it is checked and enabled, and the entries of its submenu, where it has one.
struct SystemMenuEntry
{
    int command = 0; // from 1; a submenu has none
    QString text;
    bool checked = false;
    bool enabled = true;
    QList<SystemMenuEntry> submenu;
};

// Puts entries at the end of the system menu of the native window window, below a separator, in
// place of those put there before. Nothing where there is no system menu (every system but
// Windows).
void setSystemMenuEntries(quintptr window, const QList<SystemMenuEntry> &entries);

// The command of the program's system-menu entry that message chooses (a native event, as
// QWidget::nativeEvent has it), or 0 where it chooses none of them.
int chosenSystemMenuEntry(const QByteArray &eventType, const void *message);

} // namespace tarvo
