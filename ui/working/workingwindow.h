// WorkingWindow: the working of the main window's latest calculation, in a window of its own
// beside it: the working values with their units, the section drawn to scale with its strains
// and forces, every pass of the search, the warnings on the inputs, the balanced steel area,
// and the design check to a code with its chart of the design strength against As. It follows
// each calculation; once the boxes change it keeps the last working and says that it no longer
// matches them.
//
// The window is the frame around its four pages, each a class of its own: ValuesPage,
// SectionView, SearchPage and DesignPage. It hands each page the calculation, puts the page
// shown on the clipboard, and holds what is above and below them: the summary, the notes that
// the working is stale or warns, the commands and the status line.
#pragma once

#include "calc/calculation.h"
#include "report/report.h"

#include <QWidget>

#include <memory>
#include <optional>

class DesignPage;
class QAction;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScreen;
class QTabWidget;
class SearchPage;
class SectionView;
class ValuesPage;

class WorkingWindow : public QWidget
{
    Q_OBJECT

public:
    // A top-level window that stays with parent, neither modal nor shown yet.
    explicit WorkingWindow(QWidget *parent = nullptr);
    ~WorkingWindow() override;

    // Shows calculation as current; null shows that there is no calculation yet.
    void showCalculation(std::shared_ptr<const tarvo::Calculation> calculation);
    // The boxes no longer hold the values of the working shown, which stays on screen.
    void markStale();

    const tarvo::Calculation *calculation() const { return m_calculation.get(); }
    bool isStale() const { return m_stale; }

    // Puts the working of the page shown on the clipboard: the table of values or of the
    // search as tab-separated text for a spreadsheet (its selected rows, or all of them), or
    // the drawing as a picture.
    void copyPage();

    // The sentence the window shows when the main window has no calculation yet.
    static QString noCalculationText();
    // The sentence it shows once the boxes have changed.
    static QString staleText();

    // The code, the design moment and the bars' detailing of the Design page, as the user set
    // them there (a detailing box left empty, or not read, gives its default); setting them
    // here emits no designRequestChanged.
    tarvo::DesignRequest designRequest() const;
    void setDesignRequest(const tarvo::DesignRequest &request);

    // Buttons for actions of the main window that work on the calculation shown, beside Copy:
    // saving and printing its calculation sheet, and the sheet's details. They follow the
    // actions' text and state.
    void addCommandButtons(const QList<QAction *> &actions);

    // Shows what a command did on the status line at the foot, as rich text whose links open in
    // the desktop's program for them, with a tooltip: "Saved ... in ... Open".
    void showStatus(const QString &richText, const QString &toolTip = {});

    // Places the window where it was last on window's screen (brought inside the screen's
    // available area), else beside window as frameBeside says, keeping clear in view where it
    // must go over window (clear in global coordinates); its frame included.
    void placeBeside(const QWidget *window, const QRect &clear);
    // Where a window of frame size wanted, and of least frame size least, goes beside the frame
    // main on a screen whose available area is room: to main's right where room has space for
    // its least width, else to its left, as wide as it wants up to that space. Where neither
    // side has it, over main: left of clear, the part of main that is to stay in view, where
    // that leaves space for the least width, else from room's edge on the side with more space,
    // at the least width. Level with main's top where it fits, never larger than room nor out
    // of it.
    static QRect frameBeside(const QRect &main, const QRect &clear, QSize wanted, QSize least,
                             const QRect &room);
    // The key of the user's settings under which the window's frame is kept for screen: a place
    // for each screen and size of it.
    static QString placeKey(const QScreen *screen);

signals:
    // The user chose another code or typed another Mu on the Design page.
    void designRequestChanged(const tarvo::DesignRequest &request);

protected:
    void showEvent(QShowEvent *event) override;
    // Its place is remembered for its screen once it is hidden or closed.
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Every text of the window that is not a calculation's, in the language in place.
    void retranslate();
    // Fills every page from the calculation; while the window is hidden this waits for it to
    // be shown.
    void fill();
    // The line above the pages: the orientation and the result, and the warnings on the inputs,
    // from the report of the calculation (null without one).
    void fillSummary(const tarvo::Report *report);
    // Fits the rows and columns of the pages' tables to their texts in the tables' font and
    // style.
    void fitTables();
    void showStale();
    // Whether the window was placed, beside the main window or where it was last.
    bool m_placed = false;

    std::shared_ptr<const tarvo::Calculation> m_calculation;
    bool m_stale = false;
    bool m_filled = false;

    QLabel *m_summary = nullptr;   // the orientation and the result, in a sentence
    QLabel *m_staleNote = nullptr; // staleText(), while the boxes no longer match
    QLabel *m_warnings = nullptr;  // the warnings on the inputs, while there are
    QTabWidget *m_pages = nullptr;
    ValuesPage *m_valuesPage = nullptr;
    SectionView *m_sectionPage = nullptr;
    SearchPage *m_searchPage = nullptr;
    DesignPage *m_designPage = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QHBoxLayout *m_buttons = nullptr; // the commands, Copy and Close
    QLabel *m_status = nullptr;       // what a command did, while it says it
};
