#pragma once

#include "files/settings.h"
#include "game/race.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {

class FrmMain;

// The new-race dialog: players, names, board size and options; every race starts here.
class FrmOptions : public QDialog {
    Q_OBJECT
  public:
    // Gives the board window for the next race, creating it when an earlier race destroyed it.
    using BoardProvider = std::function<FrmMain*()>;
    // Asked when the dialog is about to close; false keeps it open.
    using ExitHandler = std::function<bool()>;

    FrmOptions(game::Race& race, BoardProvider board, QWidget* parent = nullptr);

    void setExitHandler(ExitHandler handler) { exitHandler_ = std::move(handler); }

    // The controls' choices, over the last settings applied: what the dialog does not show
    // yet (computer seats, board scale) is kept as the file gave it.
    files::Settings settings() const;
    // Sets the controls as a user would, so their click steps run.
    void applySettings(const files::Settings& s);

    void cmdStart_Click();

    std::array<QRadioButton*, 7> opGamers{};
    std::array<QLineEdit*, 8> txt{};
    QLineEdit* txtH = nullptr;
    QLineEdit* txtW = nullptr;
    QLabel* lblH = nullptr;
    QLabel* lblW = nullptr;
    QLabel* lblBuild = nullptr;
    QLabel* lblDate = nullptr;
    QCheckBox* chkMaxMap = nullptr;
    QCheckBox* chkX = nullptr;
    QCheckBox* chkManual = nullptr;
    QCheckBox* chkSelTarg = nullptr;
    QCheckBox* chkSound = nullptr;
    QCheckBox* chkAdv = nullptr;
    QCheckBox* chkMagnit = nullptr;
    QPushButton* cmdMore = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdExit = nullptr;

  signals:
    void helpRequested();
    void moreRequested();

  public slots:
    void reject() override; // Esc does not close the dialog

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void StartRace();
    void chkMaxMap_Click();
    void chkAdv_Click();
    void chkMagnit_Click();

    game::Race& race_;
    BoardProvider board_;
    ExitHandler exitHandler_;
    files::Settings applied_; // the last settings applied
};

} // namespace ui
