#pragma once

#include <QDialog>
#include <QRadioButton>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace game {
struct Race;
}

namespace ui {

// An option button whose caption wraps onto as many lines as its place holds, as the tall
// option buttons of the field dialog expect. The whole place answers a click.
class WrapRadio : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

    // Where the caption is drawn, right of the indicator.
    QRect textArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// The magnetic-field dialog: size, orientation and look of the field, and the real-time pig.
// Created for each showing and destroyed when closed; the opener waits for unloaded().
class FrmMore : public QDialog {
    Q_OBJECT
  public:
    explicit FrmMore(game::Race& race, QWidget* parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<WrapRadio*, 2> opSize{};
    std::array<WrapRadio*, 2> opOrient{};
    std::array<WrapRadio*, 2> opAppear{};
    QCheckBox* chkRTM = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

  signals:
    void unloaded();

  public slots:
    void reject() override; // Esc is no button's key here

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void build();
    void formLoad();
    void chkRTM_Click();

    game::Race& race_;
    bool centred_ = false;
    bool unloaded_ = false;
};

} // namespace ui
