/*
 * Hands the .ttf files of one folder to Qt's font database.
 */
#include "draw/bundledfonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace tarvo {

void loadBundledFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    // A missing folder lists no files, so nothing is added.
    for (const QString &face : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(face));
}

} // namespace tarvo
