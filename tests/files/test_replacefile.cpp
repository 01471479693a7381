#include "files/replacefile.h"

#include "filehelpers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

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
            std::optional<ReadOnlyFolder> folder;
            if (!folderOpen) {
                folder.emplace(scratch.dir());
                ASSERT_TRUE(folder->active());
            }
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

} // namespace
