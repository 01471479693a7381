// The win sound's player, a module of its own: Qt Multimedia and the twenty-odd libraries it
// brings (sound servers, codecs, the network) are loaded only when somebody first wins, not
// when the program starts.
#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void buzilkiPlayWinSound(const char* utf8Path)
{
    static QPointer<QSoundEffect> effect;
    if (!effect) {
        // Gone with the application, before the module's own statics.
        effect = new QSoundEffect(QCoreApplication::instance());
    }
    const QUrl url = QUrl::fromLocalFile(QString::fromUtf8(utf8Path));
    if (effect->source() != url) {
        effect->setSource(url);
    }
    // Never wait on the playing state: without an audio device it stays "playing" for ever.
    effect->stop();
    effect->play();
}
