// formTarvo: the program's one window.
//
// The window holds no calculation and no file access of its own. It owns the SectionData of
// the section on screen; every edit of an input box parses the box's text into its value at
// once, and Hitung hands the values and the selected orientation to computeCapacity (calc/),
// shows the two result texts and writes the values to default.txt through saveData (data/).
// The controls keep fixed places in pixels, 15 twips a pixel at 96 dpi, on no layout: the
// stored places are the layout, and Qt's high-DPI scaling keeps them in proportion.
#pragma once

#include "section.h"

#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class TabStrip;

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

private:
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
    // Text1 to Text8, in the order of the section's inputs.
    std::array<QLineEdit *, tarvo::kInputCount> inputBoxes() const;

    tarvo::SectionData m_section;
    QMessageBox *m_notSavedWarning = nullptr;

    TabStrip *SSTab1;      // the two orientations, tab 0 "Tipe 1" and tab 1 "Tipe 2"
    QFrame *Picture1;      // the apex-up section, on tab 0
    QFrame *Picture2;      // the base-up section, on tab 1
    QGroupBox *Frame1;     // "Section": the six section inputs
    QGroupBox *Frame2;     // "Material": the two strengths
    QGroupBox *Frame3;     // "Momen Nominal (kN-m)": the result
    QLabel *Label1;        // "b (mm)"
    QLabel *Label2;        // "h (mm)"
    QLabel *Label3;        // "d' (mm)"
    QLabel *Label4;        // "A's (mm2)"
    QLabel *Label5;        // "d (mm)"
    QLabel *Label6;        // "As (mm2)"
    QLabel *Label7;        // "fy (MPa)"
    QLabel *Label8;        // "fc (MPa)"
    QLabel *Label9;        // the nominal moment Mn, kN-m
    QLabel *Label10;       // the failure mode Kondisi, or why there is no result
    QLineEdit *Text1;      // b, mm
    QLineEdit *Text2;      // h, mm
    QLineEdit *Text3;      // d', mm
    QLineEdit *Text4;      // A's, mm2
    QLineEdit *Text5;      // d, mm
    QLineEdit *Text6;      // As, mm2
    QLineEdit *Text7;      // fy, MPa
    QLineEdit *Text8;      // fc, MPa
    QPushButton *Command1; // "RUN"
};
