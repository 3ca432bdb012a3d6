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

// The key of a field of the details in the settings: "sheet/project".
QString settingKey(const SheetField &field)
{
    return QStringLiteral("sheet/") + QLatin1String(field.name);
}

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
    for (const SheetField &field : kSheetFields)
        keys << settingKey(field);
    const QVariantList values = userSettingValues(keys);
    SheetDetails details;
    for (qsizetype i = 0; i < values.size(); ++i)
        details.*kSheetFields[std::size_t(i)].member = values[i].toString();
    return details;
}

WriteOutcome storeSheetDetails(const SheetDetails &details)
{
    SettingValues values;
    for (const SheetField &field : kSheetFields)
        values.append({settingKey(field), details.*field.member});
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

    const auto box = [this](const QByteArray &name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setClearButtonEnabled(true);
        // Two UTF-16 units a character at most; the validator counts the characters.
        edit->setMaxLength(int(2 * kSheetFieldMostLength));
        edit->setValidator(new FieldLengthValidator(edit));
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        return edit;
    };
    // A box a field, named after it ("projectBox"), in the order of kSheetFields.
    for (const SheetField &field : kSheetFields)
        m_boxes.push_back(box((QLatin1String(field.name) + QStringLiteral("Box")).toLatin1()));

    // In the order a title block is filled in (kSheetFieldEntryOrder): the project's, then this
    // sheet's, then who signs. The keys move through them in that order too, from the first.
    m_form = new QFormLayout;
    QLineEdit *previous = nullptr;
    for (const std::size_t i : kSheetFieldEntryOrder) {
        QLineEdit *field = m_boxes[i];
        m_form->addRow(new QLabel(this), field);
        if (previous)
            setTabOrder(previous, field);
        else
            field->setFocus();
        previous = field;
    }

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
            {boxOf(&SheetDetails::project), tr("&Project:")},
            {boxOf(&SheetDetails::beam), tr("&Beam mark:")},
            {boxOf(&SheetDetails::designer), tr("&Designed by:")},
            {boxOf(&SheetDetails::checker), tr("&Checked by:")},
            {boxOf(&SheetDetails::revision), tr("&Revision:")},
            {boxOf(&SheetDetails::approver), tr("&Approved by:")},
            {boxOf(&SheetDetails::date), tr("Da&te:")},
            {boxOf(&SheetDetails::document), tr("D&ocument no.:")},
            {boxOf(&SheetDetails::firm), tr("&Firm:")},
    };
    boxOf(&SheetDetails::date)->setPlaceholderText(tr("the day the sheet is made"));
    for (const auto &[field, text] : labels) {
        auto *label = static_cast<QLabel *>(m_form->labelForField(field));
        label->setText(text);
        label->setBuddy(field);
    }
}

QLineEdit *SheetDetailsDialog::boxOf(QString SheetDetails::*member) const
{
    for (std::size_t i = 0; i < kSheetFields.size(); ++i) {
        if (kSheetFields[i].member == member)
            return m_boxes[i];
    }
    return nullptr;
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
    SheetDetails details;
    for (std::size_t i = 0; i < kSheetFields.size(); ++i)
        details.*kSheetFields[i].member = m_boxes[i]->text().trimmed();
    return details;
}

void SheetDetailsDialog::setDetails(const SheetDetails &details)
{
    for (std::size_t i = 0; i < kSheetFields.size(); ++i)
        m_boxes[i]->setText(details.*kSheetFields[i].member);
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
    // open() returns at once, so the dialog lives on the heap and deletes itself when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

} // namespace tarvo
