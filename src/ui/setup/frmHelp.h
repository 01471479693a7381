#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace ui {

// The help window: the rules and weapons in a read-only text. Created for each showing and
// destroyed when closed.
class FrmHelp : public QWidget {
    Q_OBJECT

  public:
    explicit FrmHelp(QWidget* parent = nullptr);

    QPlainTextEdit* text() { return text1_; }

  signals:
    void aboutRequested();
    void unloaded();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:

    QPlainTextEdit* text1_ = nullptr;
    QPushButton* cmdAbout_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    bool centred_ = false;
    bool unloaded_ = false;
};

} // namespace ui
