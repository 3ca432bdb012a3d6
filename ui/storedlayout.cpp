#include "ui/storedlayout.h"

#include "ui/appearance.h"
#include "ui/formtarvo.h"
#include "ui/pictureview.h"
#include "ui/tabstrip.h"

#include "report/vocabulary.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace tarvo;

namespace {

// A stored length in twips in pixels, 15 twips a pixel at 96 dpi.
int px(int twips)
{
    return int(std::lround(twips / 15.0));
}

// Places a control at its stored place and size, given in twips.
void placeTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
}

// The margin of a frame's title at each side, px.
constexpr int kFrameTitleMargin = 8;

// A picture box: a sunken frame showing the picture of an orientation at its natural size from
// the top-left.
QFrame *pictureBox(SectionType type)
{
    auto *box = new QFrame;
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    // Clicks on the picture are not the tab strip's.
    box->setAttribute(Qt::WA_NoMousePropagation);
    auto *drawing = new PictureView(type, box);
    drawing->setGeometry(QRect(QPoint(box->frameWidth(), box->frameWidth()), drawing->sizeHint()));
    return box;
}

enum class Kind { TabStrip, Picture, Frame, Label, Box, Button };

// One stored control: its name, kind, caption (none for a picture, which shows its tab's
// orientation; for a box, the label that names it), container and place in twips. The captions
// of the frames and the button are marked for translation in the window's context; the labels
// name symbols and units, the same in every language.
struct StoredControl
{
    const char *name;
    Kind kind;
    const char *caption;
    const char *container;
    int left, top, width, height;
};

// The window's controls as stored, containers before what they hold.
constexpr StoredControl kControls[] = {
        {"SSTab1", Kind::TabStrip, "", "formTarvo", 60, 60, 5055, 5595},
        {"Picture1", Kind::Picture, "", "SSTab1", 105, 525, 4845, 4845},
        {"Picture2", Kind::Picture, "", "SSTab1", 105, 525, 4845, 4845},
        {"Frame1", Kind::Frame, QT_TRANSLATE_NOOP("formTarvo", "Section"), "formTarvo", 5220, 60,
         2700, 2655},
        {"Label1", Kind::Label, "b (mm)", "Frame1", 540, 345, 735, 285},
        {"Text1", Kind::Box, "Label1", "Frame1", 1200, 315, 1335, 285},
        {"Label2", Kind::Label, "h (mm)", "Frame1", 525, 735, 645, 330},
        {"Text2", Kind::Box, "Label2", "Frame1", 1200, 690, 1335, 285},
        {"Label3", Kind::Label, "d' (mm)", "Frame1", 525, 1125, 735, 285},
        {"Text3", Kind::Box, "Label3", "Frame1", 1200, 1065, 1335, 285},
        {"Label4", Kind::Label, "A's (mm2)", "Frame1", 400, 1500, 855, 285},
        {"Text4", Kind::Box, "Label4", "Frame1", 1200, 1440, 1335, 285},
        {"Label5", Kind::Label, "d (mm)", "Frame1", 525, 1850, 645, 285},
        {"Text5", Kind::Box, "Label5", "Frame1", 1200, 1815, 1335, 285},
        {"Label6", Kind::Label, "As (mm2)", "Frame1", 420, 2295, 750, 225},
        {"Text6", Kind::Box, "Label6", "Frame1", 1200, 2205, 1335, 330},
        {"Frame2", Kind::Frame, QT_TRANSLATE_NOOP("formTarvo", "Material"), "formTarvo", 5220, 2790,
         2700, 1065},
        {"Label7", Kind::Label, "fy (MPa)", "Frame2", 450, 315, 645, 240},
        {"Text7", Kind::Box, "Label7", "Frame2", 1200, 270, 1335, 285},
        {"Label8", Kind::Label, "fc (MPa)", "Frame2", 450, 630, 600, 195},
        {"Text8", Kind::Box, "Label8", "Frame2", 1200, 570, 1335, 285},
        {"Frame3", Kind::Frame, QT_TRANSLATE_NOOP("formTarvo", "Momen Nominal (kN-m)"), "formTarvo",
         5220, 3900, 2700, 1275},
        {"Label9", Kind::Label, "Label9", "Frame3", 210, 315, 2325, 540},
        {"Label10", Kind::Label, "Kondisi keruntuhan penampang.", "Frame3", 210, 945, 2325, 225},
        {"Command1", Kind::Button, QT_TRANSLATE_NOOP("formTarvo", "RUN"), "formTarvo", 5220, 5265,
         2700, 375},
};

// Makes the stored control in container as its kind is made, with its caption: made holds the
// controls made before it, and tab is the tab of the next picture, moved on past a picture.
QWidget *newStoredControl(const StoredControl &stored, QWidget *container,
                          const QHash<QLatin1String, QWidget *> &made, int &tab)
{
    const QString caption = QString::fromUtf8(stored.caption);
    QWidget *control = nullptr;
    switch (stored.kind) {
    case Kind::TabStrip: {
        auto *strip = new TabStrip(container);
        QPalette p = strip->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        strip->setPalette(p);
        strip->setAutoFillBackground(true);
        for (const OrientationInfo &orientation : kOrientations)
            strip->addTab(QString::fromUtf8(orientation.caption));
        control = strip;
        break;
    }
    case Kind::Picture: {
        QFrame *box = pictureBox(formTarvo::sectionTypeOfTab(tab));
        static_cast<TabStrip *>(container)->addToTab(tab++, box);
        control = box;
        break;
    }
    case Kind::Frame: {
        auto *frame = new QGroupBox(caption, container);
        QPalette p = frame->palette();
        // The usual face colour, the application's, not the window's white.
        p.setColor(QPalette::Window, QPalette().color(QPalette::Window));
        frame->setPalette(p);
        frame->setAutoFillBackground(true);
        control = frame;
        break;
    }
    case Kind::Label: {
        // Labels show their text from the top-left corner of their stored box.
        auto *label = new QLabel(caption, container);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = label;
        break;
    }
    case Kind::Box: {
        // Made empty and given its text after: a box made with its text shapes that text first
        // in the application's face, before it takes the window's, for nothing.
        auto *box = new QLineEdit(container);
        box->setText(QLatin1String(stored.name));
        static_cast<QLabel *>(made.value(QLatin1String(stored.caption)))->setBuddy(box);
        control = box;
        break;
    }
    case Kind::Button: {
        auto *button = new QPushButton(caption, container);
        // Enter in a box does not press it.
        button->setAutoDefault(false);
        button->setDefault(false);
        control = button;
        break;
    }
    }
    return control;
}

// The caption of a frame or the button in the language in place.
QString translatedCaption(const StoredControl &stored)
{
    return QCoreApplication::translate("formTarvo", stored.caption);
}

bool isTranslated(const StoredControl &stored)
{
    return stored.kind == Kind::Frame || stored.kind == Kind::Button;
}

} // namespace

QList<StoredCaption> storedTitles()
{
    QList<StoredCaption> titles;
    for (const StoredControl &stored : kControls) {
        if (!isTranslated(stored))
            continue;
        const int margins = stored.kind == Kind::Frame ? 2 * kFrameTitleMargin : 0;
        titles.append({translatedCaption(stored), px(stored.width) - margins, px(stored.height)});
    }
    return titles;
}

void retranslateStoredControls(QWidget *window)
{
    for (const StoredControl &stored : kControls) {
        if (!isTranslated(stored))
            continue;
        QWidget *control = window->findChild<QWidget *>(QLatin1String(stored.name));
        if (auto *frame = qobject_cast<QGroupBox *>(control))
            frame->setTitle(translatedCaption(stored));
        else if (auto *button = qobject_cast<QPushButton *>(control))
            button->setText(translatedCaption(stored));
    }
}

void createStoredControls(QWidget *window)
{
    // The controls made so far, by name, and the window itself as a container.
    QHash<QLatin1String, QWidget *> made{{QLatin1String("formTarvo"), window}};
    int tab = 0;
    for (const StoredControl &stored : kControls) {
        QWidget *container = made.value(QLatin1String(stored.container));
        Q_ASSERT(container);
        QWidget *control = newStoredControl(stored, container, made, tab);
        control->setObjectName(QLatin1String(stored.name));
        placeTwips(control, stored.left, stored.top, stored.width, stored.height);
        made.insert(QLatin1String(stored.name), control);
    }

    // Label9, the moment, stands out: in its own face, centred, in a sunken border.
    auto *moment = static_cast<QLabel *>(made.value(QLatin1String("Label9")));
    moment->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    moment->setLineWidth(1);
    moment->setAlignment(Qt::AlignCenter);
    moment->setFont(momentFont());
}
