/*
 * Puts together one rich-text message box and opens it without waiting for an answer. The paths of
 * the manual and the licence decide the wording: an empty path gives plain text, any other goes
 * through link(). The lines so made become the paragraphs of the informative text.
 */
#include "ui/aboutbox.h"

#include "ui/appearance.h"

#include "data/language.h"
#include "data/platform.h"
#include "data/version.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QUrl>

using namespace tarvo;

namespace {

// The box's texts, in their own context for the translators.
class AboutBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

QString link(const QString &file, const QString &words)
{
    // Both values go in with one arg() call, so a "%20" in the encoded address is not taken for a
    // place marker.
    return QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded), words.toHtmlEscaped());
}

} // namespace

void showAbout(QWidget *parent)
{
    const QString name = programName();
    auto *box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("aboutBox"));
    // open() returns while the box is still showing, so the box has to free itself once closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(AboutBox::tr("About %1").arg(name));
    box->setIconPixmap(programIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setText(
            QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(name.toHtmlEscaped(),
                         AboutBox::tr("Version %1").arg(QString::fromLatin1(kProgramVersion))));
    const QString manual = installedManual(currentLanguage() == Language::Indonesian);
    const QString licence = installedLicence();
    const QString licenceName = AboutBox::tr("GNU General Public License, version 3 or later");
    // The sentence is escaped before the link goes in; escaping it afterwards would show the
    // link's tags as text.
    QStringList lines{
            AboutBox::tr("The nominal moment Mn of a doubly reinforced triangular concrete beam, "
                         "and the design check to SNI 2847:2019, ACI 318-19 and SNI "
                         "03-2847-2002.")
                    .toHtmlEscaped(),
            AboutBox::tr("Free software under the %1.")
                    .toHtmlEscaped()
                    .arg(licence.isEmpty() ? licenceName.toHtmlEscaped()
                                           : link(licence, licenceName))};
    lines << (manual.isEmpty() ? AboutBox::tr("The manual: man tarvo").toHtmlEscaped()
                               : link(manual, AboutBox::tr("The manual")));
    box->setInformativeText(QStringLiteral("<p>%1</p>").arg(lines.join(QStringLiteral("</p><p>"))));
    // Lets the links be followed by mouse or keyboard.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setStandardButtons(QMessageBox::Close);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}
