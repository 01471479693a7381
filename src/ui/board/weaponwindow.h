#pragma once

#include "common/toolwindow.h"
#include "game/board.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {

// The weapon window: the shown player's lives and stock, and the buttons that arm a weapon.
// Made for each showing from what the rules say it shows; it decides nothing itself.
class WeaponWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit WeaponWindow(const game::WeaponWindowView& view, QWidget* parent = nullptr);

    // The text its blinking line shows.
    QString message() const { return message_; }
    void blink();

  signals:
    void weaponChosen(game::Weapon weapon); // the window then closes
    void helpRequested();                   // the window stays open

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    void fill(const game::WeaponWindowView& view);
    void choose(game::Weapon weapon);

    QGroupBox* playerFrame_ = nullptr;
    QLabel* lives_ = nullptr;
    QLabel* shells_ = nullptr;
    QLabel* mines_ = nullptr;
    QLabel* pigs_ = nullptr;
    QLabel* rockets_ = nullptr;
    QGroupBox* weaponFrame_ = nullptr;
    QPushButton* bazooka_ = nullptr;
    QPushButton* pig_ = nullptr;
    QPushButton* mine_ = nullptr;
    QPushButton* rocket_ = nullptr;
    QLabel* indicator_ = nullptr;
    QLabel* line_ = nullptr;
    QTimer* blinkTimer_ = nullptr;
    QString message_;
    bool indicatorShown_ = true;
};

} // namespace ui
