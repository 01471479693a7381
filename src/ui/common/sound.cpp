#include "sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace ui {

namespace {

using PlayFunction = void (*)(const char*);

// Where the module lies: where it is installed beside the program, or in this build.
PlayFunction loadPlayer()
{
    static PlayFunction play = [] {
        const QDir program(QCoreApplication::applicationDirPath());
        const QStringList folders = {
            program.filePath(QStringLiteral(BUZILKI_MODULE_DIR_FROM_PROGRAM)),
            QStringLiteral(BUZILKI_BUILD_MODULE_DIR),
        };
        for (const QString& folder : folders) {
            QLibrary module(QDir(folder).filePath(QStringLiteral("buzilki-sound")));
            if (auto f = reinterpret_cast<PlayFunction>(module.resolve("buzilkiPlayWinSound"))) {
                return f; // the library stays loaded for the rest of the run
            }
        }
        qWarning("The win sound's player (buzilki-sound) was not found in %s: no sound.",
                 qPrintable(folders.join(QStringLiteral(", "))));
        return PlayFunction{};
    }();
    return play;
}

} // namespace

void WinSound::play()
{
    const QFileInfo file(QDir::current().absoluteFilePath(QStringLiteral("tada.wav")));
    if (!file.isFile() || !file.isReadable()) {
        return;
    }
    if (PlayFunction play = loadPlayer()) {
        play(file.absoluteFilePath().toUtf8().constData());
    }
}

} // namespace ui
