// formTarvo: the program's one window.
//
// The window holds no calculation and no file access of its own. It owns the SectionData of
// the section on screen; every edit of an input box parses the box's text into its value at
// once, and Hitung hands the values and the selected orientation to calculate (calc/), shows
// the two result texts, keeps the calculation with all its working for the working window
// and writes the values to default.txt through saveData (data/).
// The controls keep fixed places in pixels, 15 twips a pixel at 96 dpi, on no layout: the
// stored places are the layout, and Qt's high-DPI scaling keeps them in proportion.
#pragma once

#include "calc/calculation.h"
#include "report/designwords.h"
#include "data/inputfile.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class LanguageMenu;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMessageBox;
class QPushButton;
class TabStrip;
class WorkingWindow;

class formTarvo : public QWidget
{
    Q_OBJECT

public:
    // Builds the window and runs its load sequence: the values of default.txt (or, at the
    // very first start, an example section) go into the boxes and are calculated, all before
    // the window is first shown.
    explicit formTarvo(QWidget *parent = nullptr);

    // The section as the boxes hold it, and the results of the latest calculation.
    const tarvo::SectionData &sectionData() const { return m_section; }

    // The orientation a tab of SSTab1 stands for: tab 0 ("Tipe 1") is Tipe1, any other Tipe2.
    static tarvo::SectionType sectionTypeOfTab(int tabIndex);

    // The latest calculation with all its working, or null before the first one.
    const tarvo::Calculation *lastCalculation() const { return m_calculation.get(); }
    // Whether the boxes still hold the values of the latest calculation: false after an edit
    // of a box or Kosongkan, until the next Hitung.
    bool lastCalculationIsCurrent() const { return m_calculation && m_calculationCurrent; }

    // The working window, made at its first opening; null before.
    WorkingWindow *workingWindow() const { return m_workingWindow; }
    // Opens the working window beside this one, or brings it to the front.
    void showWorking();
    // The entry "Language / Bahasa" of the context menu: a submenu of the languages.
    QMenu *languageMenu() const;
    // The entry "Show working..." of the context menu, with its shortcut.
    QAction *showWorkingAction() const { return m_showWorkingAction; }
    // "Save calculation sheet..." and "Print...": the sheet of the latest calculation, in the
    // context menu and in the working window; disabled before the first calculation.
    QAction *saveSheetAction() const { return m_saveSheetAction; }
    QAction *printSheetAction() const { return m_printSheetAction; }
    // "Sheet details...": the title block of the sheets, in the context menu and in the working
    // window.
    QAction *sheetDetailsAction() const { return m_sheetDetailsAction; }

    // "About Triangle Beam...", in the context menu and the system menu.
    QAction *aboutAction() const { return m_aboutAction; }
    // What Label10 shows of a calculation: its verdict in the window's words of the language in
    // place (in English as stored), or the reason for no result.
    static QString statusCaption(const tarvo::CapacityResult &result);

    // The warning sign's line for a result that stays on screen after an edit that does not
    // blank it (a box emptied or set to 0).
    static QString staleResultText();
    // Why a box's text is read only in part, for the warning sign; empty where it is read in
    // full or where words follow the number. The number at the start is followed, past blanks
    // and marks, by more digits: "27,5" ("the decimal point is a period"), "1.2.3", "4 5"; not
    // "25 MPa", "400 mm2" or "12abc".
    static QString partReadReason(const QString &text);

    // What every calculation is checked to: the code, remembered for the next runs, and the
    // design moment Mu, for this session only.
    const tarvo::DesignRequest &designRequest() const { return m_designRequest; }
    // Checks every calculation from now on to request, and the latest one again at once: a new
    // calculation with the same working and the new check, which every view then shows. The
    // result labels and default.txt stay as they are.
    void setDesignRequest(const tarvo::DesignRequest &request);

signals:
    // Hitung has made a new latest calculation.
    void calculated();
    // The boxes no longer hold the values of the latest calculation.
    void calculationOutdated();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // The window's context menu: its actions, so that entries added to it appear there.
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The choice of an entry of the program's in the system menu.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    // A change of language: the program's texts, not the stored ones, follow it at once.
    void changeEvent(QEvent *event) override;

private:
    // The stored controls (storedlayout.h), and the members of those the handlers use.
    void createControls();
    void setTabOrder();
    void connectHandlers();
    // The load sequence: bacaData, the eight boxes, Hitung.
    void load();

    // Hitung: calculates the section in the selected orientation, shows the moment and the
    // failure mode, and saves the values.
    void Hitung();
    // Kosongkan: blanks the two result labels.
    void Kosongkan();

    void warnNotSaved(const QString &reason);
    // The latest calculation no longer matches the boxes.
    void markOutdated();
    void createWorkingAccess();
    void createSheetAccess();
    // "Language / Bahasa" in the context menu, and what its choice could not keep.
    void createLanguageMenu();
    // "About ..." at the foot of the context menu.
    void createAbout();
    // The system menu's entries (on Windows): the working window, the sheet's commands, the
    // language and About, in the language in place and as enabled as their actions.
    void updateSystemMenu();
    // The texts of the actions, tooltips and the language choice, in the language in place.
    void retranslate();
    // Label10's text about default.txt (m_fileStatus), in the language in place.
    void showFileStatus();
    // The window the user works in, this or the working window, for a dialog to open over.
    QWidget *activeWindowOfMine();
    // Shows or hides the warning sign with what there is to warn of now.
    void showWarningCue();
    // Moves the window, at its first showing, onto its screen where the stored place would put
    // part of it off the screen's available area (at a large scale, say); its size stays.
    void keepOnScreen();
    // The stored column of the boxes, the result and RUN, in global coordinates: what the
    // working window keeps clear of, to leave it in view, where it must go over this window.
    QRect inputColumn() const;

    tarvo::SectionData m_section;
    tarvo::DesignRequest m_designRequest;
    std::shared_ptr<const tarvo::Calculation> m_calculation;
    bool m_calculationCurrent = false;
    WorkingWindow *m_workingWindow = nullptr;
    QAction *m_showWorkingAction = nullptr;
    QAction *m_saveSheetAction = nullptr;
    QAction *m_printSheetAction = nullptr;
    QAction *m_sheetDetailsAction = nullptr;
    QAction *m_aboutAction = nullptr;
    // The actions of the system menu's entries, by their commands less 1.
    QList<QAction *> m_systemMenuActions;
    LanguageMenu *m_languageMenu = nullptr;
    // What Label10 says about default.txt, one of statustexts.h, while it says it; else null.
    const char *m_fileStatus = nullptr;
    int m_fileValuesRead = 0; // the values read of default.txt, for kDefaultFilePartlyRead
    // default.txt was not read whole: its text as read, to be kept in default.txt.bak before
    // the first save writes over it; and so it was, or another program had written the file
    // before, so that the text was no longer there to keep.
    std::optional<tarvo::ReadText> m_textToKeep;
    bool m_fileTextKept = false;
    bool m_fileChangedBeforeKept = false;
    // Why the user's settings are not read, and why the last language and design code chosen
    // could not be kept in them; empty where they were.
    QString m_settingsFault;
    QString m_languageNotSaved;
    QString m_designCodeNotSaved;
    QString m_detailingNotSaved; // why the bar detailing chosen last could not be kept
    // A warning sign at the right of Frame3's title, shown while there is something to warn of:
    // a result on screen that the boxes no longer match, a box read only in part, the warnings
    // on the inputs of the result on screen and why its design check fails; and default.txt
    // kept in default.txt.bak, settings not read, a choice not kept. They are its tooltip.
    QLabel *m_warningCue = nullptr;
    bool m_resultShown = false; // the result labels show Hitung's texts, not blanked since
    QMessageBox *m_notSavedWarning = nullptr;
    bool m_warningWaits = false; // the warning opens once the window is shown
    bool m_shownOnce = false;

    // The controls the handlers use, by what they are, each named in the window by its stored
    // name; the window's other controls, its frames, the labels of the boxes and the two
    // pictures, are named in its table of stored controls.
    TabStrip *m_orientationTabs = nullptr; // SSTab1: tab 0 "Tipe 1" and tab 1 "Tipe 2"
    QLabel *m_momentLabel = nullptr;       // Label9: the nominal moment Mn, kN-m
    QLabel *m_statusLabel = nullptr;       // Label10: the failure mode Kondisi, or why no result
    QPushButton *m_runButton = nullptr;    // Command1: "RUN"
    // Text1 to Text8: b, h, d' (mm), A's (mm2), d (mm), As (mm2), fy, fc (MPa), in the order of
    // the section's inputs.
    std::array<QLineEdit *, tarvo::kInputCount> m_inputBoxes{};
};
