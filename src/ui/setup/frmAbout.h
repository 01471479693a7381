#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace game {
struct Race;
}

namespace ui {

// The about box: name, edition, build and release date. Created for each showing and
// destroyed when closed.
class FrmAbout : public QWidget {
    Q_OBJECT

  public:
    explicit FrmAbout(const game::Race& race, QWidget* parent = nullptr);

    // The whole edition text, CR LF and credits included; its label shows the first line.
    QString versionText() const { return versionText_; }

  signals:
    void unloaded();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void formLoad(const game::Race& race);

    QLabel* lblVersion_ = nullptr;
    QLabel* lblDate_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QString versionText_;
    bool centred_ = false;
    bool unloaded_ = false;
};

} // namespace ui
