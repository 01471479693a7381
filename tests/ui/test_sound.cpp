#include "ui/common/sound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The sound and Qt Multimedia come in with the first win, from the module of their own.
TEST(WinSoundTest, TheFirstPlayLoadsTheSoundModule)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_TADA_WAV), QStringLiteral("tada.wav")));

    ui::WinSound().play();

    EXPECT_TRUE(mapped("buzilki-sound.so"));
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    QDir::setCurrent(previous);
}

} // namespace
