// Renders the program icon into the icon theme's folder layout at build time, from the same
// drawing the game uses for its window icon.
#include "ui/common/pictures.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

// Takes the sizes one by one, and for each makes its folder, draws the icon at that size and saves
// it as a PNG. The first bad size or failed write ends the run, and icons finished before it stay
// on disk.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIR SIZE...\n", argc > 0 ? argv[0] : "render_icons");
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "render_icons: not an icon size: %s\n", argv[i]);
            return 2;
        }
        // One arg() fills both places of %2, so size 48 gives 48x48/apps under the output folder.
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "render_icons: cannot create %s\n", qPrintable(dir));
            return 1;
        }
        const QString path = dir + QStringLiteral("/buzilki.png");
        QSaveFile file(path);
        const QImage icon = ui::pictures::programIconImage(size);
        // The order matters: the image goes into the open file, and only commit() puts it under
        // its final name.
        if (!file.open(QIODevice::WriteOnly) || !icon.save(&file, "PNG") || !file.commit()) {
            std::fprintf(stderr, "render_icons: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
