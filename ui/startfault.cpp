/*
 * Reports a refused start on the standard error and, where the caller or the platform check asks
 * for it, in a modal box too. The exit status is only returned: ending the program is left to the
 * caller.
 */
#include "ui/startfault.h"

#include "ui/appearance.h"

#include "data/language.h"
#include "data/platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace tarvo {

StartFaultBox whereStartFaultsAreShown()
{
    const QString platform = QGuiApplication::platformName();
    // Asked before the standard error, since without a screen the box's exec() would wait for a
    // click that cannot come.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return StartFaultBox::No;
    return standardErrorIsShown() ? StartFaultBox::No : StartFaultBox::Yes;
}

QString startFaultTitle()
{
    return QCoreApplication::translate("Program", "%1 cannot start").arg(programName());
}

int refuseStart(const StartFault &fault, StartFaultBox box)
{
    std::fprintf(stderr, "tarvo: %s\n", qUtf8Printable(fault.reason));
    std::fflush(stderr);
    if (box == StartFaultBox::Yes) {
        // The reason as a sentence of its own.
        QString sentence = fault.reason;
        // An empty reason has no first character to raise. "cannot open x" becomes "Cannot open
        // x."
        if (!sentence.isEmpty())
            sentence[0] = sentence[0].toUpper();
        if (!sentence.endsWith(QLatin1Char('.')))
            sentence += QLatin1Char('.');
        QMessageBox message(QMessageBox::Critical, startFaultTitle(), sentence, QMessageBox::Ok);
        message.setObjectName(QStringLiteral("startFault"));
        message.setWindowIcon(programIcon());
        message.setInformativeText(fault.remedy);
        message.exec();
    }
    return 1;
}

} // namespace tarvo
