#include "formtarvo.h"

#include "appearance.h"
#include "tabstrip.h"

#include "capacity.h"
#include "inputfile.h"
#include "numbertext.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSvgWidget>

#include <cmath>

using namespace tarvo;

namespace {

// Places a control at its stored place and size, given in twips (15 twips a pixel at 96 dpi).
void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    const auto px = [](int twips) { return int(std::lround(twips / 15.0)); };
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// A picture box: a sunken frame showing a drawing at its natural size from the top-left.
QFrame *pictureBox(const QString &name, const QString &resource)
{
    auto *box = new QFrame;
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    // Clicks on the picture are not the tab strip's.
    box->setAttribute(Qt::WA_NoMousePropagation);
    auto *drawing = new QSvgWidget(resource, box);
    drawing->setGeometry(box->frameWidth(), box->frameWidth(), 320, 320);
    return box;
}

template<typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

} // namespace

formTarvo::formTarvo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("formTarvo"));
    setWindowTitle(QStringLiteral("Triangle beam with double rebar (numerical programming)"));
    setWindowIcon(programIcon());
    setFont(controlFont());
    // The window's own colour, white, shows in the margins between the controls; the frames
    // keep the usual face colour.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setGeometry(233, 175, 533, 381);

    createControls();
    setTabOrder();
    connectHandlers();
    load();
    Text1->setFocus();
}

void formTarvo::createControls()
{
    const QColor face = QPalette().color(QPalette::Window);
    const auto frame = [this, face](const char *name, const QString &title) {
        auto *box = named(new QGroupBox(title, this), name);
        QPalette p = box->palette();
        p.setColor(QPalette::Window, face);
        box->setPalette(p);
        box->setAutoFillBackground(true);
        return box;
    };
    // Labels show their text from the top-left corner of their stored box.
    const auto label = [](const char *name, const QString &caption, QWidget *container) {
        auto *l = named(new QLabel(caption, container), name);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    const auto box = [](const char *name, QWidget *container, QLabel *buddy) {
        auto *edit = named(new QLineEdit(QLatin1String(name), container), name);
        buddy->setBuddy(edit);
        return edit;
    };

    SSTab1 = named(new TabStrip(this), "SSTab1");
    placeTwips(SSTab1, 60, 60, 5055, 5595);
    {
        QPalette p = SSTab1->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        SSTab1->setPalette(p);
        SSTab1->setAutoFillBackground(true);
    }
    const int tipe1 = SSTab1->addTab(QStringLiteral("Tipe 1"));
    const int tipe2 = SSTab1->addTab(QStringLiteral("Tipe 2"));
    Picture1 = pictureBox(QStringLiteral("Picture1"), QStringLiteral(":/pictures/tipe1.svg"));
    Picture2 = pictureBox(QStringLiteral("Picture2"), QStringLiteral(":/pictures/tipe2.svg"));
    SSTab1->addToTab(tipe1, Picture1);
    SSTab1->addToTab(tipe2, Picture2);
    placeTwips(Picture1, 105, 525, 4845, 4845);
    placeTwips(Picture2, 105, 525, 4845, 4845);

    Frame1 = frame("Frame1", QStringLiteral("Section"));
    placeTwips(Frame1, 5220, 60, 2700, 2655);
    Label1 = label("Label1", QStringLiteral("b (mm)"), Frame1);
    placeTwips(Label1, 540, 345, 735, 285);
    Text1 = box("Text1", Frame1, Label1);
    placeTwips(Text1, 1200, 315, 1335, 285);
    Label2 = label("Label2", QStringLiteral("h (mm)"), Frame1);
    placeTwips(Label2, 525, 735, 645, 330);
    Text2 = box("Text2", Frame1, Label2);
    placeTwips(Text2, 1200, 690, 1335, 285);
    Label3 = label("Label3", QStringLiteral("d' (mm)"), Frame1);
    placeTwips(Label3, 525, 1125, 735, 285);
    Text3 = box("Text3", Frame1, Label3);
    placeTwips(Text3, 1200, 1065, 1335, 285);
    Label4 = label("Label4", QStringLiteral("A's (mm2)"), Frame1);
    placeTwips(Label4, 400, 1500, 855, 285);
    Text4 = box("Text4", Frame1, Label4);
    placeTwips(Text4, 1200, 1440, 1335, 285);
    Label5 = label("Label5", QStringLiteral("d (mm)"), Frame1);
    placeTwips(Label5, 525, 1850, 645, 285);
    Text5 = box("Text5", Frame1, Label5);
    placeTwips(Text5, 1200, 1815, 1335, 285);
    Label6 = label("Label6", QStringLiteral("As (mm2)"), Frame1);
    placeTwips(Label6, 420, 2295, 750, 225);
    Text6 = box("Text6", Frame1, Label6);
    placeTwips(Text6, 1200, 2205, 1335, 330);

    Frame2 = frame("Frame2", QStringLiteral("Material"));
    placeTwips(Frame2, 5220, 2790, 2700, 1065);
    Label7 = label("Label7", QStringLiteral("fy (MPa)"), Frame2);
    placeTwips(Label7, 450, 315, 645, 240);
    Text7 = box("Text7", Frame2, Label7);
    placeTwips(Text7, 1200, 270, 1335, 285);
    Label8 = label("Label8", QStringLiteral("fc (MPa)"), Frame2);
    placeTwips(Label8, 450, 630, 600, 195);
    Text8 = box("Text8", Frame2, Label8);
    placeTwips(Text8, 1200, 570, 1335, 285);

    Frame3 = frame("Frame3", QStringLiteral("Momen Nominal (kN-m)"));
    placeTwips(Frame3, 5220, 3900, 2700, 1275);
    Label9 = label("Label9", QStringLiteral("Label9"), Frame3);
    placeTwips(Label9, 210, 315, 2325, 540);
    Label9->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label9->setLineWidth(1);
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setFont(momentFont());
    Label10 = label("Label10", QStringLiteral("Kondisi keruntuhan penampang."), Frame3);
    placeTwips(Label10, 210, 945, 2325, 225);

    Command1 = named(new QPushButton(QStringLiteral("RUN"), this), "Command1");
    placeTwips(Command1, 5220, 5265, 2700, 375);
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
}

void formTarvo::setTabOrder()
{
    const QList<QWidget *> order{Text1, Text2, Text3,  Text7,    Text8,
                                 Text4, Text5, SSTab1, Command1, Text6};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void formTarvo::connectHandlers()
{
    // The box-change rule: a box's value is the leading number of its text at all times;
    // a value other than 0 makes the shown result stale.
    const auto boxes = inputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto value = kInputFields[i];
        connect(boxes[i], &QLineEdit::textChanged, this, [this, value](const QString &text) {
            m_section.*value = parseLeadingNumber(text);
            if (m_section.*value != 0)
                Kosongkan();
        });
    }
    connect(Command1, &QPushButton::clicked, this, &formTarvo::Hitung);
    connect(SSTab1, &TabStrip::currentChanged, this, &formTarvo::Hitung);
    connect(SSTab1, &TabStrip::doubleClicked, this, &formTarvo::Kosongkan);
}

void formTarvo::load()
{
    const ReadOutcome read = bacaData(m_section);
    std::size_t valuesToShow = kInputFields.size();
    if (read.missing) {
        // The very first start: an example section to begin from.
        m_section = sectionWithInputs({400, 600, 60, 226, 520, 942, 400, 25});
    } else if (!read.ok) {
        valuesToShow = std::size_t(read.valuesRead);
    }

    const auto boxes = inputBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setText(i < valuesToShow ? numberToQString(m_section.*kInputFields[i])
                                           : QString());
    }

    if (read.ok || read.missing) {
        Hitung();
        return;
    }
    // The file is left as it is until the user calculates.
    Label9->clear();
    Label10->setText(
            read.valuesRead > 0
                    ? tr("default.txt: %1 of %2 values").arg(read.valuesRead).arg(kInputCount)
                    : tr("Cannot read default.txt"));
    Label10->setToolTip(read.error);
}

std::array<QLineEdit *, kInputCount> formTarvo::inputBoxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};
}

void formTarvo::Hitung()
{
    const CapacityResult result
            = computeCapacity(m_section, sectionTypeFromTab(SSTab1->currentIndex()));
    if (result.hasResult) {
        m_section.Mn = result.Mn;
        m_section.Kondisi = result.Kondisi;
    }
    Label9->setText(QString::fromStdString(result.momentText));
    Label10->setText(QString::fromStdString(result.statusText));
    Label10->setToolTip(QString());

    const WriteOutcome saved = saveData(m_section);
    if (!saved.ok)
        warnNotSaved(saved.error);
}

void formTarvo::Kosongkan()
{
    Label9->setText(QString());
    Label10->setText(QString());
}

void formTarvo::warnNotSaved(const QString &reason)
{
    // One warning at a time: a later failure only updates it.
    if (!m_notSavedWarning) {
        m_notSavedWarning
                = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                  tr("The values were not saved."), QMessageBox::Ok, this);
        m_notSavedWarning->setObjectName(QStringLiteral("notSavedWarning"));
        m_notSavedWarning->setWindowModality(Qt::WindowModal);
    }
    m_notSavedWarning->setInformativeText(
            tr("Cannot write %1:\n%2")
                    .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(
                                 QString::fromLatin1(kInputFileName))),
                         reason));
    m_notSavedWarning->open();
}
