#include "appearance.h"

#include <QDir>

namespace tarvo {

QIcon programIcon()
{
    // The build draws each size into the resources, from the drawing made for that size.
    QIcon icon;
    const QDir drawn(QStringLiteral(":/icon"));
    for (const QString &file : drawn.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(drawn.filePath(file));
    return icon;
}

} // namespace tarvo
