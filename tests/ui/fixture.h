#pragma once

#include "boxes.h"
#include "ui/app.h"
#include "ui/board/boardwindow.h"
#include "ui/setup/newracedialog.h"
#include "ui/setup/splashwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Finds a widget of type W under `root` by its text or accessible name, as a player or a
// screen reader tells them apart.
template <typename W> W* findByText(QWidget* root, const QString& text)
{
    for (W* w : root->findChildren<W*>()) {
        const QVariant t = w->property("text");
        if ((t.isValid() && t.toString() == text) || w->accessibleName() == text) {
            return w;
        }
    }
    return nullptr;
}

// The real program's windows, started in a temporary current folder. No window of one test
// lives into the next: the program and everything it made are gone when the test ends.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }

    void TearDown() override
    {
        program_.reset();
        // Windows deleted later must go now, while what they refer to still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            ADD_FAILURE_IF_VISIBLE(w);
        }
        QDir::setCurrent(previous_);
    }

    // Starts the program; the splash is closed at once unless asked to stay.
    ui::App& start(bool closeSplash = true)
    {
        program_ = std::make_unique<ui::App>(random_);
        program_->start();
        if (closeSplash) {
            program_->splash()->finish();
        }
        return *program_;
    }

    ui::NewRaceDialog& dialog() { return *program_->dialog(); }
    ui::BoardWindow* board() { return program_->boardWindow(); }

    QString path(const QString& name) const { return folder_.filePath(name); }

    BoxAnswerer boxes_;
    game::Random random_{12345};
    std::unique_ptr<ui::App> program_;

  private:
    static void ADD_FAILURE_IF_VISIBLE(QWidget* w)
    {
        if (w->isVisible() && !w->inherits("QMenu")) {
            w->hide();
            w->deleteLater();
        }
    }
    QTemporaryDir folder_;
    QString previous_;
};

#include <QAction>
#include <QFile>

// A command of a window's menus by its text.
inline QAction* findAction(QWidget* window, const QString& text)
{
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
