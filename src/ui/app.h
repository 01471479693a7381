#pragma once

#include "game/race.h"

#include <QObject>
#include <QPointer>

class QWidget;

#include <memory>
#include <string>

namespace ui {

class FrmAbout;
class FrmHelp;
class FrmMain;
class FrmMore;
class FrmOptions;
class FrmSplash;

// Owns the one race and the windows, and runs the start-up and exit sequences.
class App : public QObject {
    Q_OBJECT
  public:
    explicit App(game::Random& random);
    ~App() override;

    // The start-up sequence: the dialog hidden, the defaults, the splash, the settings file,
    // the board window created hidden.
    void start();

    game::Race& race() { return race_; }
    FrmOptions* options() { return options_.get(); }
    FrmSplash* splash();
    FrmMain* boardWindow();
    FrmHelp* help();
    FrmAbout* about();
    FrmMore* more();

    void closeSplash();
    // opener: the window that waits, disabled, until help closes; none from the weapon manager
    void openHelp(QWidget* opener);
    void openAbout(QWidget* opener, bool disableOpener);
    void openMore();

    // Restores a race from a save file and shows its board ready for play; false when the file
    // is missing or damaged (a box says so and nothing changes). Nothing in the menus leads
    // here yet: the save and load commands stay disabled.
    bool LoadRace(const std::string& path);

  signals:
    void finished(); // the exit sequence has run; the program ends

  private:
    FrmMain* ensureBoardWindow();
    static void waitForFirstPaint(QWidget* window);
    bool exitSequence();

    game::Race race_;
    game::Random& random_;
    std::unique_ptr<FrmOptions> options_;
    QPointer<FrmSplash> splash_;
    QPointer<FrmMain> board_;
    bool boardUsed_ = false;
    QPointer<FrmHelp> help_;
    QPointer<FrmAbout> about_;
    QPointer<FrmMore> more_;
};

} // namespace ui
