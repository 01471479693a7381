#include "filehelpers.h"

#include <QFile>

#include <gtest/gtest.h>

Scratch::Scratch()
{
    EXPECT_TRUE(dir_.isValid());
}

std::string Scratch::path(const QString& name) const
{
    return dir_.filePath(name).toStdString();
}

std::string Scratch::write(const QString& name, const QByteArray& bytes) const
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
