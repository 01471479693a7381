#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>

// A temporary folder that holds the files a test writes.
class Scratch {
  public:
    Scratch();
    // Absolute path of name inside the folder, in UTF-8.
    std::string path(const QString& name) const;
    std::string write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    QString dir() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// Bytes from a literal that may hold NUL bytes.
template <size_t N> QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}
