// "Sheet details...": the title block of the calculation sheet, the firm, the project, the beam
// mark, the document's number, the revision, the date, who designed, checked and approved it,
// entered once and remembered between sessions; every sheet saved or printed afterwards carries
// them.
#pragma once

#include "sheet/sheet.h"

#include <QDialog>

#include <vector>

class QFormLayout;
class QLabel;
class QLineEdit;

namespace tarvo {

// The details as last entered; all empty before the first time.
SheetDetails storedSheetDetails();
// Remembers details for every later sheet, in the user's settings; where they cannot be kept
// there (the outcome says why), for the rest of this session.
WriteOutcome storeSheetDetails(const SheetDetails &details);

class SheetDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows the stored details.
    explicit SheetDetailsDialog(QWidget *parent = nullptr);

    SheetDetails details() const;
    void setDetails(const SheetDetails &details);

    // Remembers the details entered and closes; the first time in a session that they cannot
    // be kept in the settings, a message over the parent says so.
    void accept() override;

protected:
    // A change of language: the dialog's texts follow it, the fields keep what is typed.
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_note = nullptr;
    QFormLayout *m_form = nullptr;
    // The box of a field of the details.
    QLineEdit *boxOf(QString SheetDetails::*member) const;

    std::vector<QLineEdit *> m_boxes; // a box a field, in the order of kSheetFields
};

// Opens the dialog window-modal over parent.
void editSheetDetails(QWidget *parent);

} // namespace tarvo
