#include "sound.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace ui {

WinSound::WinSound() = default;
WinSound::~WinSound() = default;

void WinSound::play()
{
    const QFileInfo file(QDir::current().absoluteFilePath(QStringLiteral("tada.wav")));
    if (!file.isFile() || !file.isReadable()) {
        return;
    }
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
    }
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect_->source() != url) {
        effect_->setSource(url);
    }
    // Never wait on the playing state: without an audio device it stays "playing" for ever.
    effect_->stop();
    effect_->play();
}

} // namespace ui
