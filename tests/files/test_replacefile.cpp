/*
 * Checks files::replaceFile on a real folder: what it writes, what it refuses and what lies on
 * disk afterwards. The tests prepare a scratch folder, close it or cap the file size inside an
 * inner block, call replaceFile there and keep its answer, an error text or nothing. That block
 * has to end before the file and the folder list are examined, since the guards act for as long as
 * they live. Where a write fails, the old bytes must still be there with no extra file beside
 * them.
 */
#include "files/replacefile.h"

#include "filehelpers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// No write bit for anybody, so a user other than root cannot open the file for writing, although
// it can still be read.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadOther;

TEST(ReplaceFile, InAFolderWhereNoFileCanBeCreated)
{
    struct Case {
        const char* what;
        std::optional<QByteArray> before; // nullopt: no file
        QFile::Permissions permissions;
        QByteArray bytes;
        bool written;
    };
    // The lengths matter, because here the old file itself is overwritten. In the second row 3
    // bytes go over 16: unless the file is cut as well, "new" would be followed by the old " and
    // longer".
    const Case cases[] = {
        {"longer", QByteArray("old"), kWritableByAll, "new and longer\r\n", true},
        {"shorter", QByteArray("old and longer\r\n"), kWritableByAll, "new", true},
        {"same size", QByteArray("old"), kWritableByAll, "new", true},
        {"emptied", QByteArray("old"), kWritableByAll, "", true},
        {"from empty", QByteArray(""), kWritableByAll, "new", true},
        {"a file closed to writing", QByteArray("old"), kReadOnly, "new", false},
        {"no file to write in place", std::nullopt, kWritableByAll, "new", false},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        const QString path = scratch.path("file.txt");
        if (c.before) {
            scratch.write("file.txt", *c.before);
            ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
        }
        std::optional<QString> error;
        {
            ReadOnlyFolder folder(scratch.dir());
            // In a folder left open these rows would not exercise writing in place, so the test
            // stops here.
            ASSERT_TRUE(folder.active());
            error = files::replaceFile(path, c.bytes);
        }
        if (c.written) {
            EXPECT_EQ(error, std::nullopt) << c.what;
            EXPECT_EQ(scratch.read("file.txt"), c.bytes) << c.what;
        } else {
            ASSERT_TRUE(error.has_value()) << c.what;
            EXPECT_FALSE(error->isEmpty());
            if (c.before) {
                EXPECT_EQ(scratch.read("file.txt"), *c.before) << c.what;
            }
        }
        // No temporary file is left behind, and none is made where there was no file.
        EXPECT_EQ(scratch.entries(), c.before ? QStringList{"file.txt"} : QStringList{}) << c.what;
    }
}

TEST(ReplaceFile, ADiskFullPartWayKeepsTheOldFileEitherWay)
{
    const QByteArray old = "the old contents\r\n";
    const QByteArray longer = QByteArray(200, 'n');
    for (const bool folderOpen : {true, false}) {
        Scratch scratch;
        const QString path = scratch.write("file.txt", old);
        ASSERT_TRUE(QFile::setPermissions(path, kWritableByAll));
        std::optional<QString> error;
        {
            // The optional lets the guard exist in one round only and still end with this block,
            // before the file is read back.
            std::optional<ReadOnlyFolder> folder;
            if (!folderOpen) {
                folder.emplace(scratch.dir());
                ASSERT_TRUE(folder->active());
            }
            // The old file has 18 bytes, so the cap is 28: the 200 new bytes stop part-way, past
            // the old length, while the old text still fits.
            FileSizeLimit limit(rlim_t(old.size() + 10));
            ASSERT_TRUE(limit.active());
            error = files::replaceFile(path, longer);
        }
        ASSERT_TRUE(error.has_value()) << folderOpen;
        EXPECT_EQ(error->contains(QStringLiteral("на месте")), !folderOpen) << *error;
        EXPECT_EQ(scratch.read("file.txt"), old) << folderOpen;
        EXPECT_EQ(scratch.entries(), QStringList{"file.txt"}) << folderOpen;
    }
}

// A device or a pipe under the name, or a link to one, stays what it is: nothing is written.
TEST(ReplaceFile, OnlyAPlainFileIsReplaced)
{
    Scratch scratch;
    const QByteArray pipe = QFile::encodeName(scratch.path("pipe"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    ASSERT_EQ(symlink("pipe", QFile::encodeName(scratch.path("to-pipe")).constData()), 0);
    QStringList specials = {"pipe", "to-pipe"};
    // The null device's numbers, made in the test's own folder (root only).
    const QByteArray device = QFile::encodeName(scratch.path("device"));
    // Without root this fails, and the test goes on with the two pipe names alone.
    if (mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        ASSERT_EQ(symlink("device", QFile::encodeName(scratch.path("to-device")).constData()), 0);
        specials << "device"
                 << "to-device";
    }
    for (const bool folderOpen : {true, false}) {
        for (const QString& name : specials) {
            SCOPED_TRACE(name.toStdString() + (folderOpen ? "" : " in a closed folder"));
            std::optional<QString> error;
            {
                std::optional<ReadOnlyFolder> folder;
                if (!folderOpen) {
                    folder.emplace(scratch.dir());
                    ASSERT_TRUE(folder->active());
                }
                error = files::replaceFile(scratch.path(name), "new");
            }
            ASSERT_TRUE(error.has_value());
            EXPECT_TRUE(error->contains(QStringLiteral("не обычный файл"))) << *error;
            struct stat st {};
            ASSERT_EQ(stat(pipe.constData(), &st), 0);
            EXPECT_TRUE(S_ISFIFO(st.st_mode));
            if (specials.contains("device")) {
                ASSERT_EQ(stat(device.constData(), &st), 0);
                EXPECT_TRUE(S_ISCHR(st.st_mode));
            }
            // System makes the list include pipes and devices. The count is 2, or 4 when the
            // device could be made, so a leftover temporary file would show.
            const QStringList all = QDir(scratch.dir())
                                        .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                   QDir::NoDotAndDotDot);
            EXPECT_EQ(all.size(), specials.size()) << all.join(' ');
        }
    }
}

} // namespace
