// Renders the pictures the first windows show, at the common screen ratios, at build time, as
// raw pixels: the program then starts without parsing their drawings or decoding an image. Each argument is
// FILE:WIDTH:HEIGHT:RATIO; the result goes to OUTPUT-DIR under the name the program looks for.
#include "ui/common/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR FILE:WIDTH:HEIGHT:RATIO...\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "prerender: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QStringList parts = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
        bool w = false, h = false, r = false;
        const QSize size(parts.value(1).toInt(&w), parts.value(2).toInt(&h));
        const double ratio = parts.value(3).toDouble(&r);
        if (parts.size() != 4 || !w || !h || !r || size.isEmpty() || ratio <= 0) {
            std::fprintf(stderr, "prerender: not FILE:WIDTH:HEIGHT:RATIO: %s\n", argv[i]);
            return 2;
        }
        const QImage image = ui::pictures::renderDrawing(parts[0], size, ratio);
        const QString name = QFileInfo(ui::pictures::prerenderedName(parts[0], size, ratio)).fileName();
        QSaveFile file(out.filePath(name));
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        bool written = !pixels.isNull() && file.open(QIODevice::WriteOnly);
        for (int y = 0; written && y < pixels.height(); ++y) {
            const qint64 row = qint64(pixels.width()) * 4;
            written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), row) == row;
        }
        if (!written || !file.commit()) {
            std::fprintf(stderr, "prerender: cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
    }
    return 0;
}
