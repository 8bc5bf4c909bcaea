#include "shell/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QString>

QImage picture(const char* folder, const char* name) {
    // A picture is a PNG, or an uncompressed PPM where the build made one (the title's). The format
    // is named, so that Qt's own reader takes it without first asking every image plugin whether it
    // knows the file, which would load them all, the JPEG library with them, before the title
    // appears.
    const QString base = QStringLiteral(":/%1/%2").arg(QLatin1String(folder), QLatin1String(name));
    const QString ppm = base + QStringLiteral(".ppm");
    const bool uncompressed = QFile::exists(ppm);
    QImageReader reader(uncompressed ? ppm : base + QStringLiteral(".png"), uncompressed ? "ppm" : "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap pixmap(const char* folder, const char* name) { return QPixmap::fromImage(picture(folder, name)); }
