// Writes a picture again as an uncompressed PPM: ppm_copy IN.png OUT.ppm.
// The title's pictures are on the first screen the game paints, and Qt reads a PPM in a fraction
// of the time it takes to decode a PNG; the pictures themselves stay PNG in the repository.
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ppm_copy IN.png OUT.ppm\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        std::fprintf(stderr, "ppm_copy: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    if (picture.hasAlphaChannel()) {
        std::fprintf(stderr, "ppm_copy: %s has transparency, which a PPM does not keep\n", argv[1]);
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PPM")) {
        std::fprintf(stderr, "ppm_copy: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
