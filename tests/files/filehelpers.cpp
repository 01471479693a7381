/*
 * Gives file tests a scratch folder and two ways to make writing fail: a size limit, or a folder
 * without write permission. Both guards act in the constructor and undo it in the destructor, so
 * the failure lasts as long as the object. Whether it took hold is kept in active_.
 */
#include "filehelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

Scratch::Scratch()
{
    EXPECT_TRUE(dir_.isValid());
}

QString Scratch::path(const QString& name) const
{
    return dir_.filePath(name);
}

QString Scratch::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(dir_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path(name);
}

QByteArray Scratch::read(const QString& name) const
{
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name.toStdString();
        return {};
    }
    return file.readAll();
}

QStringList Scratch::entries() const
{
    // Hidden files count too; sorting by name keeps comparisons stable.
    return QDir(dir_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

FileSizeLimit::FileSizeLimit(rlim_t limit)
{
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Unignored, the signal would kill the process; now an oversized write fails with EFBIG.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit drops, so raising it again needs no privilege.
    lowered.rlim_cur = limit;
    active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
}

namespace {
constexpr uid_t kNobody = 65534;
}

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(QFile::encodeName(folder))
{
    struct stat st {};
    if (stat(folder_.constData(), &st) != 0) {
        return;
    }
    savedMode_ = st.st_mode & 07777;
    wasRoot_ = geteuid() == 0;
    // Permission bits do not stop root.
    if (wasRoot_) {
        // Only the effective user changes: the saved one stays root and takes it back.
        active_ = chmod(folder_.constData(), 0755) == 0 && seteuid(kNobody) == 0;
    } else {
        // Clears every write bit: 0755 becomes 0555.
        active_ = chmod(folder_.constData(), savedMode_ & ~mode_t(0222)) == 0;
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (wasRoot_ && geteuid() != 0) {
        EXPECT_EQ(seteuid(0), 0);
    }
    // Needs the root identity back first: kNobody may not chmod another user's folder.
    chmod(folder_.constData(), savedMode_);
}
