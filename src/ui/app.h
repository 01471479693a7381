#pragma once

#include "common/language.h"
#include "game/board.h"
#include "game/boxes.h"
#include "game/race.h"
#include "game/random.h"
#include "game/task.h"
#include "net/options.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

class AboutBox;
class BoardWindow;
class FieldDialog;
class HelpWindow;
class NetRace;
class NewRaceDialog;
class ResultsFlow;
class SaveLoadWindow;
class SplashWindow;

// The program: the start-up with its splash, the new-race dialog, one board window per race,
// the secondary windows with their enabling chain, and the exit.
class App : public QObject {
    Q_OBJECT
  public:
    explicit App(game::Random& random);
    ~App() override;

    // The language of this run, whatever the settings file says (--lang); before start().
    void speakThisRun(Language language) { languageOfThisRun_ = language; }
    // Shows the splash, in the settings file's language; the rest of the start-up follows once
    // it is on screen.
    void start();
    // The window "Сетевая гонка" comes up with the dialog, as the command line asks.
    void setNetworkOptions(const net::Options& options) { networkOptions_ = options; }

    NewRaceDialog* dialog() { return dialog_.get(); }
    SplashWindow* splash();
    BoardWindow* boardWindow();
    HelpWindow* helpWindow();
    AboutBox* aboutBox();
    FieldDialog* fieldDialog();
    SaveLoadWindow* saveLoadWindow();
    NetRace* netRace() { return net_.get(); }
    // The results, replays and the last race's log.
    ResultsFlow* results() { return results_.get(); }

    // The dialog's start button: checks the size and opens the board window.
    void startRace();
    // One way into the board window, for a new race and a loaded one.
    void openBoard(game::Race race, double scale);
    // "Сетевая гонка...": the window of a race over the network.
    void openNetRace(const net::Options& options = {});

  signals:
    void finished(); // the exit sequence has run: the program ends

  private:
    // The board window of a race, not yet shown; the race it replaces ends here. A race over
    // the network has the host's seed, and a joined machine's board follows the host's.
    BoardWindow* makeBoard(game::Race race, double scale, std::optional<uint32_t> seed = {},
                           game::Board::Mode mode = game::Board::Mode::Live);
    // The race the dialog's settings start, its size checked; nothing when refused (said).
    std::optional<game::RaceSettings> chosenRace();
    NewRaceDialog* ensureDialog(); // the dialog and the settings file, made once
    void openHelp(QWidget* opener);
    void openAbout(QWidget* opener);
    void openField();
    void exitSequence();
    // Saving and loading races through the save/load window, from the board window or the
    // dialog; the window that opened it waits for it.
    void openSaveLoad(QWidget* opener, bool saving);
    void rememberRaceFile(const QString& path);
    game::Task<> saveTo(QString path);
    game::Task<> loadFrom(QString path);
    game::Task<> leaveRaceToLoad();
    game::Task<> confirmExit();
    // A box of the program's own, over `parent`: `co_await ask(parent, box)`.
    game::Boxes::Awaiter ask(QWidget* parent, game::Box box);
    void saveSettingsAndQuit();

    game::Random& random_;
    std::unique_ptr<NewRaceDialog> dialog_;
    QPointer<SplashWindow> splash_;
    QPointer<BoardWindow> board_;
    QPointer<HelpWindow> help_;
    QPointer<AboutBox> about_;
    QPointer<FieldDialog> field_;
    QPointer<SaveLoadWindow> saveLoad_;
    std::unique_ptr<NetRace> net_;
    net::Options networkOptions_;
    QPointer<QWidget> saveLoadOpener_;
    QString lastRaceFile_; // the name last used in the save/load window, while the program runs
    QPointer<QMessageBox> settingsError_; // has no window to go with: the program ends it
    bool settingsNotRead_ = false;        // a file was there at start-up and was not read
    std::optional<Language> languageOfThisRun_;
    // The file's language, and the one the program started in: a language the players have not
    // changed in the dialog is written back as the file had it.
    QString fileLanguage_ = QStringLiteral("ru");
    Language startLanguage_ = Language::Russian;
    bool exiting_ = false;
    game::Boxes boxes_;           // their boxes
    QPointer<QWidget> boxParent_; // the window the box being opened belongs to
    game::TaskGroup flows_;       // questions of the exit, saving and loading waiting for answers
    std::unique_ptr<ResultsFlow> results_;
};

} // namespace ui
