#pragma once

#include "common/toolwindow.h"

#include <QStringList>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace ui {

// The window "Сетевая гонка": create a race for friends on other computers to join, or join
// one. It shows what the race's session tells it and says what the player chose; the session
// decides.
class NetRaceWindow : public ToolWindow {
    Q_OBJECT
  public:
    explicit NetRaceWindow(QWidget* parent = nullptr);

    // "Создать гонку": the race's code, the addresses to tell friends, the seats ("Место 2: ждём
    // игрока"), of which those that wait may be given to the computer.
    struct HostView {
        QString code;
        QStringList addresses;
        QStringList seats;
        std::vector<bool> waiting; // per seat
        QString status;
        bool canStart = false;
        bool canContinue = false; // a race that was cut short may be hosted again
        bool continuing = false;
    };
    void showHost(const HostView& view);

    // "Присоединиться": how the connection stands and the race's players as they join.
    struct JoinView {
        QString status;
        QStringList players;
        bool canJoin = true;
    };
    void showJoin(const JoinView& view);

    // The page of that choice, filled in as the command line says.
    void chooseHost(int port);
    void chooseJoin(const QString& address, const QString& code, const QString& name);
    bool hosting() const;
    int port() const;

  signals:
    void hostChosen(); // the page "Создать гонку" is open: the race listens
    void joinChosen(); // the page "Присоединиться" is open: nothing listens
    void portChosen(int port);
    void continueChosen(bool on);
    void computerAsked(int seat);
    void startAsked();
    void joinAsked(const QString& address, const QString& code, const QString& name);

  private:
    QWidget* buildHostPage();
    QWidget* buildJoinPage();
    void choiceChanged();
    void seatSelected();

    QRadioButton* host_ = nullptr;
    QRadioButton* join_ = nullptr;
    QStackedWidget* pages_ = nullptr;

    QSpinBox* port_ = nullptr;
    QLabel* code_ = nullptr;
    QLabel* addresses_ = nullptr;
    QCheckBox* continue_ = nullptr;
    QListWidget* seats_ = nullptr;
    QPushButton* computer_ = nullptr;
    QLabel* hostStatus_ = nullptr;
    QPushButton* start_ = nullptr;
    std::vector<bool> waiting_;

    QLineEdit* address_ = nullptr;
    QLineEdit* joinCode_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* connect_ = nullptr;
    QLabel* joinStatus_ = nullptr;
    QListWidget* players_ = nullptr;
};

} // namespace ui
