#pragma once

#include "common/toolwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// The window in which a race is saved to a file or loaded from one. One window serves both;
// the last of showForSave() and showForLoad() decides what it does.
class SaveLoadWindow : public ToolWindow {
    Q_OBJECT
  public:
    // The game's own files; a name typed without an extension gets this one.
    static constexpr const char* kExtension = ".buz";

    explicit SaveLoadWindow(QWidget* parent = nullptr);

    void showForSave(const QString& name);
    void showForLoad(const QString& name);
    bool saving() const { return saving_; }

    // The file the typed name means: relative names from the current folder, and the game's
    // extension added when the name has none; for loading, only when no file has the name as
    // typed (a save may have been named without the extension).
    static QString fileFor(const QString& typed, bool saving);

  signals:
    // OK with a name: the race is to be written there (saving) or read from there.
    void chosen(const QString& path);

  private:
    void offer(const QString& name); // the name box as the window opens
    void browse();
    void accept() override;

    QLabel* saveLabel_ = nullptr;
    QLabel* loadLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool saving_ = false;
};

} // namespace ui
