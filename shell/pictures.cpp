/*
 * Loads pictures from Qt resources: folder "title" and name "QuitBut" give ":/title/QuitBut.png".
 */
#include "shell/pictures.h"

#include <QString>

QImage picture(const char* folder, const char* name) {
    return QImage(QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder), QLatin1String(name)));
}

QPixmap pixmap(const char* folder, const char* name) { return QPixmap::fromImage(picture(folder, name)); }
