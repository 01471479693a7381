#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <ostream>
#include <sys/resource.h>
#include <sys/types.h>

// Texts in the tests' messages as UTF-8.
inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
}
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A temporary folder that holds the files a test writes.
class Scratch {
  public:
    Scratch();
    QString path(const QString& name) const;
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    QString dir() const { return dir_.path(); }
    // Every entry of the folder, hidden ones included.
    QStringList entries() const;

  private:
    QTemporaryDir dir_;
};

// Bytes from a literal that may hold NUL bytes.
template <size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

// Makes writes of more than limit bytes to any file fail, as a full disk would; root is not
// exempt, unlike with file permissions.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

// A file that anyone may read and write, "nobody" included.
inline constexpr QFile::Permissions kWritableByAll = QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadGroup | QFile::WriteGroup |
                                                     QFile::ReadOther | QFile::WriteOther;

// While it lives, no file can be created in folder, as in a folder the user may not write:
// root, who may write anywhere, acts as the user "nobody" meanwhile (the folder is then opened
// to reading; root's groups stay, so a file "nobody" should write needs kWritableByAll).
// Anyone else loses the write permission of the folder.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool active() const { return active_; }

  private:
    QByteArray folder_;
    mode_t savedMode_ = 0;
    bool wasRoot_ = false;
    bool active_ = false;
};
