#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// Answers the modal boxes that the program opens, as a player would, and remembers them.
// While it polls it also watches the event loop depth: the program must never run a loop of
// its own (the tests themselves only ever process events).
class BoxAnswerer : public QObject {
  public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    BoxAnswerer();

    // Button texts to press, in order; when the script is empty the box's default is pressed.
    void script(std::initializer_list<QString> answers);
    // Picks the button to press when the script is empty (instead of the default button).
    void chooser(std::function<QString(const QStringList& buttons)> pick)
    {
        chooser_ = std::move(pick);
    }
    // Runs once while the next box is open, before it is answered.
    void whileOpen(std::function<void()> action) { whileOpen_ = std::move(action); }

    // While held, boxes stay open unanswered (and are not recorded until answered).
    void hold(bool held) { held_ = held; }

    // The modal box on top, if one is open.
    static QMessageBox* open();
    // Presses the button with that text on the open box; false when there is none.
    static bool press(const QString& button);

    const std::vector<Seen>& seen() const { return seen_; }
    QStringList texts() const;
    void clear() { seen_.clear(); }

    // The deepest event loop seen while polling: 0 unless somebody ran exec().
    int deepestLoop() const { return deepestLoop_; }

  private:
    void poll();

    QTimer timer_;
    std::deque<QString> answers_;
    std::vector<Seen> seen_;
    std::function<void()> whileOpen_;
    std::function<QString(const QStringList&)> chooser_;
    bool held_ = false;
    int deepestLoop_ = 0;
};

// Processes events until `done` holds or `ms` pass; true when it held.
bool waitUntil(const std::function<bool()>& done, int ms = 5000);

// Processes events for `ms` milliseconds.
void processFor(int ms);
