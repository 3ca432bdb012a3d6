#include "ui/sheetdetailsdialog.h"

#include "data/usersettings.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>
#include <QVBoxLayout>

#include <optional>

namespace tarvo {

namespace {

// Each field of the details with its key in the settings.
struct Field
{
    QString SheetDetails::*member;
    const char *key;
};
constexpr Field kFields[] = {
        {&SheetDetails::project, "sheet/project"},   {&SheetDetails::beam, "sheet/beam"},
        {&SheetDetails::designer, "sheet/designer"}, {&SheetDetails::checker, "sheet/checker"},
        {&SheetDetails::revision, "sheet/revision"},
};

// Keeps a field to at most kSheetFieldMostLength characters, counted as sheetFieldLength counts
// them: what is typed or pasted past it is cut from the end of what came in, before the cursor,
// as a line edit's own limit of UTF-16 units cuts it.
class FieldLengthValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        qsizetype excess = sheetFieldLength(input) - kSheetFieldMostLength;
        for (; excess > 0 && pos > 0; --excess) {
            const int width = pos >= 2 && input.at(pos - 1).isLowSurrogate()
                            && input.at(pos - 2).isHighSurrogate()
                    ? 2
                    : 1;
            pos -= width;
            input.remove(pos, width);
        }
        for (; excess > 0; --excess) {
            const qsizetype width = input.size() >= 2 && input.back().isLowSurrogate()
                            && input.at(input.size() - 2).isHighSurrogate()
                    ? 2
                    : 1;
            input.chop(width);
        }
        return Acceptable;
    }
};

// The details entered in this session where they could not be kept in the settings.
std::optional<SheetDetails> &unsavedDetails()
{
    static std::optional<SheetDetails> details;
    return details;
}

} // namespace

SheetDetails storedSheetDetails()
{
    if (unsavedDetails())
        return *unsavedDetails();
    QStringList keys;
    for (const Field &field : kFields)
        keys << QLatin1String(field.key);
    const QVariantList values = userSettingValues(keys);
    SheetDetails details;
    for (qsizetype i = 0; i < values.size(); ++i)
        details.*kFields[i].member = values[i].toString();
    return details;
}

WriteOutcome storeSheetDetails(const SheetDetails &details)
{
    SettingValues values;
    for (const Field &field : kFields)
        values.append({QLatin1String(field.key), details.*field.member});
    const WriteOutcome kept = keepUserSettingValues(values);
    if (kept.ok)
        unsavedDetails().reset();
    else
        unsavedDetails() = details;
    return kept;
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
        // Two UTF-16 units a character at most; the validator counts the characters.
        edit->setMaxLength(int(2 * kSheetFieldMostLength));
        edit->setValidator(new FieldLengthValidator(edit));
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        return edit;
    };
    m_project = box("projectBox");
    m_beam = box("beamBox");
    m_designer = box("designerBox");
    m_checker = box("checkerBox");
    m_revision = box("revisionBox");

    m_form = new QFormLayout;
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
        label->setBuddy(field);
    }
}

void SheetDetailsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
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

void SheetDetailsDialog::accept()
{
    const WriteOutcome kept = storeSheetDetails(details());
    // Said once a session: the details still serve every sheet until the program ends.
    static bool told = false;
    if (!kept.ok && !told) {
        told = true;
        auto *warning = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                        tr("The sheet details cannot be saved: %1").arg(kept.error),
                                        QMessageBox::Ok, parentWidget());
        warning->setObjectName(QStringLiteral("sheetDetailsNotSavedWarning"));
        warning->setInformativeText(tr("They are on every sheet until the program is closed."));
        warning->setAttribute(Qt::WA_DeleteOnClose);
        warning->setWindowModality(Qt::WindowModal);
        warning->open();
    }
    QDialog::accept();
}

void editSheetDetails(QWidget *parent)
{
    auto *dialog = new SheetDetailsDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

} // namespace tarvo
