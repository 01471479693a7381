#pragma once

#include "boxes.h"
#include "ui/app.h"
#include "ui/board/frmMain.h"
#include "ui/setup/frmOptions.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The real program's windows, started in a temporary current folder, past the splash.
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
        QDir::setCurrent(previous_);
    }

    // Starts the program; the splash is closed at once unless asked to stay.
    ui::App& start(bool closeSplash = true)
    {
        program_ = std::make_unique<ui::App>(random_);
        program_->start();
        if (closeSplash) {
            program_->closeSplash();
        }
        return *program_;
    }

    ui::FrmOptions& options() { return *program_->options(); }
    ui::FrmMain& board() { return *program_->boardWindow(); }

    QString path(const QString& name) const { return folder_.filePath(name); }

    BoxAnswerer boxes_;
    game::Random random_{12345};
    std::unique_ptr<ui::App> program_;

  private:
    QTemporaryDir folder_;
    QString previous_;
};
