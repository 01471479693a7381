#pragma once

#include "game/board.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

// The weapon manager: the shown player's lives and stock, and the buttons that arm a weapon.
// Created for each showing from what the rules say it shows, and destroyed when closed. It
// decides nothing itself: the board window arms the weapon and re-enables itself on unloaded().
class FrmWeapon : public QWidget {
    Q_OBJECT
  public:
    explicit FrmWeapon(const game::WeaponManagerView& view, QWidget* parent = nullptr);

    // The text the blink timer copies into lbl.
    const QString& mes() const { return Mes; }
    QTimer* blinkTimer() { return Timer; }
    void Timer_Timer();

  signals:
    void weaponChosen(int mode); // 1 bazooka, 2 mine, 3 pig, 4 rocket; the manager then closes
    void helpRequested();        // the manager stays open
    void unloaded();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void formLoad(const game::WeaponManagerView& view);
    void choose(int mode);
    void Command2_Click();

    QGroupBox* GFrame = nullptr;
    QLabel* lblLifes = nullptr;
    QLabel* lblBazuka = nullptr;
    QLabel* lblMine = nullptr;
    QLabel* lblSwin = nullptr;
    QLabel* lblRocket = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdBazuka = nullptr;
    QPushButton* cmdSwin = nullptr;
    QPushButton* cmdBomb = nullptr;
    QPushButton* cmdRocket = nullptr;
    QLabel* lblIndicator = nullptr;
    QLabel* lbl = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QTimer* Timer = nullptr;

    QString Mes;
    int16_t N = 0;
    bool centred_ = false;
    bool unloaded_ = false;
};

} // namespace ui
