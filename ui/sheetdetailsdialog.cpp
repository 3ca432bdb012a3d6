/*
 * Keeps the title block of the calculation sheet in the user settings and edits it in a
 * window-modal dialog. One table pairs the fields with their settings keys, and both loading and
 * storing walk it, so the two cannot disagree on a key. The dialog fills its boxes from the
 * settings when it is built and writes them back in accept(), so Cancel leaves the stored details
 * as they were.
 */
#include "sheetdetailsdialog.h"

#include "usersettings.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Each field of the details with its key in the settings.
struct Field
{
    // A pointer to member lets one loop reach the different strings of a SheetDetails.
    QString SheetDetails::*member;
    const char *key;
};
// A detail without a row here is neither stored nor loaded. Renaming a key makes the text saved
// under the old one read as empty.
constexpr Field kFields[] = {
        {&SheetDetails::project, "sheet/project"},   {&SheetDetails::beam, "sheet/beam"},
        {&SheetDetails::designer, "sheet/designer"}, {&SheetDetails::checker, "sheet/checker"},
        {&SheetDetails::revision, "sheet/revision"},
};

} // namespace

SheetDetails storedSheetDetails()
{
    const QSettings stored = userSettings();
    SheetDetails details;
    // A key not yet written gives an invalid QVariant, whose toString() is an empty string.
    for (const Field &field : kFields)
        details.*field.member = stored.value(QLatin1String(field.key)).toString();
    return details;
}

void storeSheetDetails(const SheetDetails &details)
{
    QSettings stored = userSettings();
    for (const Field &field : kFields)
        stored.setValue(QLatin1String(field.key), details.*field.member);
}

SheetDetailsDialog::SheetDetailsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sheetDetailsDialog"));
    m_note = new QLabel(this);
    m_note->setWordWrap(true);

    const auto box = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setClearButtonEnabled(true);
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        return edit;
    };
    m_project = box("projectBox");
    m_beam = box("beamBox");
    m_designer = box("designerBox");
    m_checker = box("checkerBox");
    m_revision = box("revisionBox");

    m_form = new QFormLayout;
    // The labels start blank; retranslate() finds them again through their boxes, so the rows must
    // exist before it runs.
    for (QLineEdit *field : {m_project, m_beam, m_designer, m_checker, m_revision})
        m_form->addRow(new QLabel(this), field);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    retranslate();
    setDetails(storedSheetDetails());
}

void SheetDetailsDialog::retranslate()
{
    setWindowTitle(tr("Sheet details"));
    m_note->setText(tr("The title block of every calculation sheet saved or printed from "
                       "now on. A field left empty stays blank on the sheet."));
    const std::pair<QLineEdit *, QString> labels[] = {
            {m_project, tr("&Project:")},      {m_beam, tr("&Beam mark:")},
            {m_designer, tr("&Designed by:")}, {m_checker, tr("&Checked by:")},
            {m_revision, tr("&Revision:")},
    };
    for (const auto &[field, text] : labels) {
        auto *label = static_cast<QLabel *>(m_form->labelForField(field));
        label->setText(text);
        // The buddy makes the letter after & in the label move the focus to the box.
        label->setBuddy(field);
    }
}

void SheetDetailsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The check of m_form skips an event that comes before the form is built.
    if (event->type() == QEvent::LanguageChange && m_form)
        retranslate();
}

SheetDetails SheetDetailsDialog::details() const
{
    // Blanks around a field are no part of it.
    return {m_project->text().trimmed(), m_beam->text().trimmed(), m_designer->text().trimmed(),
            m_checker->text().trimmed(), m_revision->text().trimmed()};
}

void SheetDetailsDialog::setDetails(const SheetDetails &details)
{
    m_project->setText(details.project);
    m_beam->setText(details.beam);
    m_designer->setText(details.designer);
    m_checker->setText(details.checker);
    m_revision->setText(details.revision);
}

// The OK button reaches this override although it is connected to QDialog::accept, because that
// slot is virtual.
void SheetDetailsDialog::accept()
{
    storeSheetDetails(details());
    QDialog::accept();
}

void editSheetDetails(QWidget *parent)
{
    auto *dialog = new SheetDetailsDialog(parent);
    // open() returns at once, so the dialog lives on the heap and deletes itself when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

} // namespace tarvo
