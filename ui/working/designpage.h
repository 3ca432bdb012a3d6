// DesignPage: the working window's page of the design check to a code. Above, what the check
// is asked for: the code, the design moment Mu and the bars' detailing. Below, the verdict, the
// table of the check's values, the bar sets that give As,req and the notes on the check, one
// below the other, each at its whole height, with the chart of the design strength against As
// beside them where their tables have the room for every column, else below them; the page
// scrolls, so that every row and note is in reach however many there are.
#pragma once

#include "calc/calculation.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <functional>

class BesideOrBelow;
class ChartView;
class QFormLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;

class DesignPage : public QWidget
{
    // Its texts are the working window's, for the translators.
    Q_DECLARE_TR_FUNCTIONS(WorkingWindow)

public:
    explicit DesignPage(QWidget *parent = nullptr);

    // Shows the design check of calculation as its report reads it; null shows that there is no
    // calculation yet.
    void setCalculation(const tarvo::Calculation *calculation, const tarvo::Report *report);
    // The tables fitted to their texts in their font and style, and the page to the tables.
    void fitTables();
    // The check's table as tab-separated text for a spreadsheet (its selected rows, or all of
    // them), then every bar set.
    QString copyText() const;
    // Every text of the page that is not a calculation's, in the language in place.
    void retranslate();

    // The code, the design moment and the bars' detailing as the user set them here (a
    // detailing box left empty, or not read, gives its default); setting them calls no
    // requestChanged.
    tarvo::DesignRequest designRequest() const;
    void setDesignRequest(const tarvo::DesignRequest &request);
    // Called once the user chooses another code or types another Mu or detailing.
    void setRequestChanged(std::function<void()> requestChanged);

private:
    // The rows of the code, Mu and the detailing, for the page's top.
    QFormLayout *createChoices();
    // The results beside or above the chart: the verdict, the two tables and the notes.
    QWidget *createResults();
    // The note beside the Mu box, shown while its text is not read.
    void showDesignMomentNote();
    // The note beside the detailing boxes, shown while one of them is not read.
    void showDetailingNote();
    // The verdict set apart: OK or NOT OK with Mu, and why the check fails.
    void showVerdict(const tarvo::DesignReport &design);
    // Fills the check's table; returns the sentences on As,req, for the notes.
    QStringList fillDesignTable(const tarvo::DesignReport &design);
    // Fills the bar sets' table and appends what there is to say of them to required.
    void fillBarSets(const tarvo::DesignCheck &check, const tarvo::DesignReport &design,
                     QStringList &required);
    // The least width of the results: their tables with every column whole.
    int resultsWidth() const;
    // The tables at their whole height, their rows as high as their wrapped texts, and the
    // notes below them as high as their lines, at the width they have now.
    void fitHeights();
    // fitHeights once the events in hand are handled: a width taking its place first.
    void fitHeightsSoon();
    // The bar sets' header texts on more lines where their columns' texts are narrower.
    void wrapBarSetsHeader();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLabel *m_codeLabel = nullptr;
    QComboBox *m_codeBox = nullptr;
    QLabel *m_momentLabel = nullptr;
    QLineEdit *m_momentBox = nullptr; // Mu, kN-m; empty for none
    QLabel *m_momentNote = nullptr;   // why the Mu box is not read, while it is not
    QLabel *m_detailingLabel = nullptr;
    QLabel *m_coverLabel = nullptr;
    QLabel *m_stirrupLabel = nullptr;
    QLabel *m_aggregateLabel = nullptr;
    QLineEdit *m_coverBox = nullptr;     // cc, mm
    QLineEdit *m_stirrupBox = nullptr;   // ds, mm
    QLineEdit *m_aggregateBox = nullptr; // dagg, mm
    QLabel *m_detailingNote = nullptr;   // why a detailing box is not read, while one is not
    QLabel *m_verdict = nullptr;
    QTableWidget *m_designTable = nullptr;  // the check's values, a row each
    QTableWidget *m_barSetsTable = nullptr; // the bar sets that give As,req
    QStringList m_barSetsHeaders;           // its header's texts, each on one line
    QLabel *m_notes = nullptr;
    ChartView *m_chart = nullptr; // φMn and Mn against As
    BesideOrBelow *m_split = nullptr;
    QScrollArea *m_scroll = nullptr;
    std::function<void()> m_requestChanged;
    bool m_fitPending = false; // fitHeightsSoon() is waiting
};
