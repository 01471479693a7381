#include "app.h"

#include "board/boardgeometry.h"
#include "board/boardwindow.h"
#include "board/saveloadwindow.h"
#include "common/language.h"
#include "common/messagebox.h"
#include "common/toolwindow.h"
#include "files/number.h"
#include "files/settings.h"
#include "game/boardsize.h"
#include "game/texts.h"
#include "net/netrace.h"
#include "program.h"
#include "records/racesave.h"
#include "records/racesetup.h"
#include "results/resultsflow.h"
#include "setup/aboutbox.h"
#include "setup/fielddialog.h"
#include "setup/helpwindow.h"
#include "setup/newracedialog.h"
#include "setup/splashwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

#include <variant>

namespace ui {

namespace {

const QString kSettingsFile = QStringLiteral("tolbix.cfg");
// Beside the settings: the log of the last race played, whether anybody saved it or not.
const QString kLastRaceFile = QStringLiteral("lastrace.buzlog");

// The room a board has in a maximised window on the screen the dialog is on.
game::BoardRoom roomNear(const QWidget* near, double scale)
{
    const QScreen* screen =
        near && near->screen() ? near->screen() : QGuiApplication::primaryScreen();
    return boardRoom(maximisedWindowSize(screen), scale);
}

double readSize(const QString& text)
{
    return files::roundHalfEven(files::readNumber(text.toStdString()));
}

// The start-up box's text for a settings file that was not read.
QString settingsNotReadText(const files::SettingsLoad& loaded)
{
    QString text = App::tr("Файл настроек %1 не прочитан: %2.\r\n\r\nИгра начинается с "
                           "настройками по умолчанию. ")
                       .arg(kSettingsFile, *loaded.notRead);
    const QString backup = QFileInfo(files::backupName(kSettingsFile)).fileName();
    if (!loaded.plainFile) {
        text += App::tr("Настройки этого запуска сохранены не будут: игра записывает их только "
                        "в обычный файл.");
    } else if (backup.isEmpty()) {
        text += App::tr("Настройки этого запуска сохранены не будут: прежний файл негде "
                        "сохранить, имена от %1.bak до %1.bak9 заняты.")
                    .arg(kSettingsFile);
    } else {
        text += App::tr("При выходе настройки этого запуска будут записаны в новый файл %1, а "
                        "прежний файл останется рядом под именем %2.")
                    .arg(kSettingsFile, backup);
    }
    return text;
}

} // namespace

App::App(game::Random& random)
    : random_(random), boxes_([this](int id, const game::Box& box) {
          openBox(boxParent_, box, [this, id](game::Answer a) { boxes_.answer(id, a); });
      })
{
    results_ = std::make_unique<ResultsFlow>(
        QFileInfo(kSettingsFile).dir().filePath(kLastRaceFile),
        ResultsFlow::Hooks{[this] { return board_ && !board_->board().closed(); },
                           [this] { return records::boardScale(ensureDialog()->settings()); }});
    connect(results_.get(), &ResultsFlow::rematchRequested, this, &App::openBoard);
}

game::Boxes::Awaiter App::ask(QWidget* parent, game::Box box)
{
    boxParent_ = parent;
    return boxes_.ask(std::move(box));
}

App::~App()
{
    net_.reset();
    results_.reset();
    delete saveLoad_.data();
    delete about_.data();
    delete help_.data();
    delete field_.data();
    delete splash_.data();
    delete board_.data();
    delete settingsError_.data();
}

SplashWindow* App::splash()
{
    return splash_;
}
BoardWindow* App::boardWindow()
{
    return board_;
}
HelpWindow* App::helpWindow()
{
    return help_;
}
AboutBox* App::aboutBox()
{
    return about_;
}
FieldDialog* App::fieldDialog()
{
    return field_;
}
SaveLoadWindow* App::saveLoadWindow()
{
    return saveLoad_;
}

void App::start()
{
    // The splash already speaks the language: only that is read of the settings now, the rest
    // (and what is said of a file that cannot be read) when the dialog is made.
    files::Settings read;
    (void)files::loadSettings(kSettingsFile, read);
    fileLanguage_ = read.language;
    startLanguage_ =
        languageOfThisRun_.value_or(languageOfCode(fileLanguage_).value_or(Language::Russian));
    // Qt's own Russian waits for the splash to be on screen (installQtTranslations), unless
    // another language was spoken before.
    if (startLanguage_ != language()) {
        setLanguage(startLanguage_);
    }
    splash_ = new SplashWindow();
    connect(splash_, &SplashWindow::firstPainted, this, [this] {
        installQtTranslations();
        ensureDialog();
    });
    connect(splash_, &SplashWindow::finished, this, [this] {
        installQtTranslations();
        NewRaceDialog* d = ensureDialog();
        d->show();
        d->showBuild();
        if (networkOptions_.any()) {
            openNetRace(std::exchange(networkOptions_, {}));
        }
    });
    splash_->show();
}

NewRaceDialog* App::ensureDialog()
{
    if (dialog_) {
        return dialog_.get();
    }
    dialog_ = std::make_unique<NewRaceDialog>();
    NewRaceDialog* d = dialog_.get();
    connect(d, &NewRaceDialog::startRequested, this, &App::startRace);
    connect(d, &NewRaceDialog::helpRequested, this, [this] { openHelp(dialog_.get()); });
    connect(d, &NewRaceDialog::fieldRequested, this, &App::openField);
    connect(d, &NewRaceDialog::exitRequested, this, &App::exitSequence);
    connect(d, &NewRaceDialog::loadRequested, this, [this] { openSaveLoad(dialog_.get(), false); });
    connect(d, &NewRaceDialog::networkRequested, this, [this] { openNetRace(); });
    connect(d, &NewRaceDialog::replayRequested, this, [this] { results_->chooseReplay(nullptr); });
    // At once in the dialog and in every window opened after it; Qt's own texts follow.
    connect(d, &NewRaceDialog::languageChosen, this,
            [](Language language) { setLanguage(language); });

    d->setCursor(Qt::WaitCursor);
    files::Settings controls = d->settings();
    const files::SettingsLoad loaded = files::loadSettings(kSettingsFile, controls);
    controls.language = languageCode(startLanguage_);
    d->applySettings(controls);
    d->unsetCursor();
    // Owned by nobody: the splash may close while it is being read.
    if (loaded.error) {
        settingsError_ = openBox(nullptr, windowBox(game::Icon::Critical, *loaded.error));
    } else if (loaded.notRead) {
        // Said now, and kept in mind for the exit: a file that was not read is never replaced
        // without keeping it beside the new one.
        settingsNotRead_ = true;
        settingsError_ =
            openBox(nullptr, windowBox(game::Icon::Exclamation, settingsNotReadText(loaded)));
    }
    return d;
}

void App::startRace()
{
    if (const std::optional<game::RaceSettings> settings = chosenRace()) {
        openBoard(game::newRace(*settings), records::boardScale(ensureDialog()->settings()));
    }
}

std::optional<game::RaceSettings> App::chosenRace()
{
    NewRaceDialog* d = ensureDialog();
    const files::Settings chosen = d->settings();
    const double scale = records::boardScale(chosen);
    const game::BoardRoom room = roomNear(d, scale);

    game::BoardSize size;
    if (chosen.fullScreen) {
        size = game::fullScreenSize(room);
    } else {
        const double columns = readSize(chosen.columns);
        const double rows = readSize(chosen.rows);
        if (const std::optional<std::string> refusal = game::refuseSize(columns, rows, room)) {
            openBox(d, windowBox(game::Icon::Information, gameText(refusal->c_str())));
            return std::nullopt;
        }
        size = {static_cast<int>(columns), static_cast<int>(rows)};
        d->showBoardSize(size.columns, size.rows);
    }
    return records::raceSettings(chosen, size);
}

void App::openNetRace(const net::Options& options)
{
    if (!net_) {
        NetProgram program;
        program.dialog = [this] { return static_cast<QWidget*>(ensureDialog()); };
        program.settings = [this] { return ensureDialog()->settings(); };
        program.newRace = [this] { return chosenRace(); };
        program.board = [this](game::Race race, uint32_t seed, double scale,
                               game::Board::Mode mode) {
            return makeBoard(std::move(race), scale, seed, mode);
        };
        program.seed = [this] { return random_.seed(); };
        net_ = std::make_unique<NetRace>(std::move(program));
    }
    net_->open(options);
}

void App::openBoard(game::Race race, double scale)
{
    makeBoard(std::move(race), scale)->begin();
}

BoardWindow* App::makeBoard(game::Race race, double scale, std::optional<uint32_t> seed,
                            game::Board::Mode mode)
{
    if (board_) {
        // A finished race's window, or the race left for a loaded one: the next race gets a
        // new window, and the old one goes without bringing back the dialog. A left race ends
        // here: none of its timers may run a rule, nor its keys, before the window is deleted.
        board_->disconnect(this);
        const bool running = !board_->board().closed();
        board_->leave();
        if (running) {
            results_->raceLeft(board_->board());
        }
        board_->deleteLater();
    }
    results_->raceStarting();
    ensureDialog()->hide();
    auto* w = new BoardWindow(std::move(race), seed ? *seed : random_.seed(), scale, nullptr, mode);
    board_ = w;
    connect(w, &BoardWindow::raceEnded, this, [this, w, scale] {
        NewRaceDialog* d = ensureDialog();
        d->show();
        results_->raceClosed(w->board(), scale, d); // beside the dialog, which keeps the keys
        d->raise();
        d->activateWindow();
        w->deleteLater();
    });
    connect(w, &BoardWindow::helpRequested, this, [this, w] { openHelp(w); });
    connect(w, &BoardWindow::aboutRequested, this, [this] { openAbout(nullptr); });
    // From the weapon window: help comes up and the weapon window stays as it is.
    connect(w, &BoardWindow::weaponHelpRequested, this, [this] {
        openHelp(nullptr);
        help_->showWeapons();
    });
    connect(w, &BoardWindow::saveRequested, this, [this, w] { openSaveLoad(w, true); });
    connect(w, &BoardWindow::loadRequested, this, [this] { flows_.start(leaveRaceToLoad()); });
    connect(w, &BoardWindow::replayRequested, this, [this, w] { results_->chooseReplay(w); });
    return w;
}

void App::openHelp(QWidget* opener)
{
    showToolWindow(help_, opener, [this] {
        auto* h = new HelpWindow();
        connect(h, &HelpWindow::aboutRequested, this, [this] { openAbout(help_); });
        connect(h, &ToolWindow::closed, this, [this] {
            // Both wait for help, whichever opened it; a hidden window stays hidden.
            ensureDialog()->setEnabled(true);
            if (board_) {
                board_->setEnabled(true);
            }
        });
        return h;
    });
}

void App::openAbout(QWidget* opener)
{
    showToolWindow(about_, opener, [this] {
        auto* a = new AboutBox();
        connect(a, &ToolWindow::closed, this, [this] {
            if (help_) {
                help_->setEnabled(true);
            }
        });
        return a;
    });
}

void App::openField()
{
    NewRaceDialog* d = ensureDialog();
    showToolWindow(field_, d, [this, d] {
        const files::Settings now = d->settings();
        auto* f = new FieldDialog(records::fieldSettings(now), now.field, now.realTimePig);
        // The field dialog's choices are the new-race dialog's, which keeps them.
        connect(f, &FieldDialog::realTimePigChanged, this, [this](bool on) {
            files::Settings s = ensureDialog()->settings();
            s.realTimePig = on;
            ensureDialog()->applySettings(s);
        });
        connect(f, &FieldDialog::accepted, this, [this](game::FieldSettings chosen, bool realTime) {
            files::Settings s = ensureDialog()->settings();
            s.largeField = chosen.large;
            s.verticalField = chosen.vertical;
            s.hatchedField = chosen.hatched;
            s.realTimePig = realTime;
            ensureDialog()->applySettings(s);
        });
        connect(f, &ToolWindow::closed, this, [this] { ensureDialog()->setEnabled(true); });
        return f;
    });
}

void App::openSaveLoad(QWidget* opener, bool saving)
{
    SaveLoadWindow* w = showToolWindow(saveLoad_, opener, [this] {
        auto* made = new SaveLoadWindow();
        connect(made, &SaveLoadWindow::chosen, this, [this](const QString& path) {
            flows_.start(saveLoad_ && saveLoad_->saving() ? saveTo(path) : loadFrom(path));
        });
        connect(made, &ToolWindow::closed, this, [this] {
            if (saveLoadOpener_) {
                saveLoadOpener_->setEnabled(true);
            }
        });
        return made;
    });
    if (saveLoadOpener_ && saveLoadOpener_ != opener) {
        saveLoadOpener_->setEnabled(true); // opened from elsewhere before: that one goes on
    }
    saveLoadOpener_ = opener;
    if (saving) {
        w->showForSave(lastRaceFile_);
    } else {
        w->showForLoad(lastRaceFile_);
    }
}

void App::rememberRaceFile(const QString& path)
{
    // Offered the next time the window opens: the file last written or read, not a name
    // that failed (the window keeps that one in its box while it stays open).
    lastRaceFile_ = QDir::current().relativeFilePath(path);
    if (lastRaceFile_.startsWith(QLatin1String(".."))) {
        lastRaceFile_ = path;
    }
}

game::Task<> App::saveTo(QString path)
{
    if (!board_ || !board_->board().canSave()) {
        co_return; // the race no longer waits for a move: nothing is written
    }
    if (QFileInfo(path).isFile()) { // a folder of that name is no file to replace: it fails below
        const game::Box question =
            windowBox(game::Icon::Question, tr("Файл %1 уже есть. Заменить его?").arg(path),
                      game::Buttons::YesNo);
        const game::Answer a = co_await ask(saveLoad_, question);
        if (a != game::Answer::Yes || !board_ || !board_->board().canSave()) {
            co_return;
        }
    }
    const std::optional<QString> failed =
        files::saveRace(path, records::savedRace(board_->board().race()));
    if (failed) {
        const game::Box error = windowBox(game::Icon::Critical, *failed);
        co_await ask(saveLoad_, error);
        co_return;
    }
    rememberRaceFile(path);
    board_->raceSaved(lastRaceFile_);
    if (saveLoad_) {
        saveLoad_->close(); // the race goes on where it was
    }
}

game::Task<> App::loadFrom(QString path)
{
    QWidget* near = saveLoad_ ? static_cast<QWidget*>(saveLoad_) : dialog_.get();
    const files::RaceLoad read = files::readRaceSave(path);
    if (!read.race) {
        const game::Box error = windowBox(game::Icon::Critical, read.refusal);
        co_await ask(near, error);
        co_return;
    }
    const files::Settings chosen = ensureDialog()->settings();
    const double scale = records::boardScale(chosen);
    std::variant<records::LoadedRace, QString> made =
        records::raceFromSave(*read.race, chosen, roomNear(near, scale), path);
    if (const QString* refusal = std::get_if<QString>(&made)) {
        const game::Box error = windowBox(game::Icon::Critical, *refusal);
        co_await ask(near, error);
        co_return;
    }
    records::LoadedRace loaded = std::move(std::get<records::LoadedRace>(made));
    rememberRaceFile(path);
    if (saveLoad_) {
        saveLoad_->close();
    }
    // The race left for this one ends here, before anything is said: none of its rules may run
    // a box any more. The new board is on screen first, and the players are told over it how
    // it was made to fit the room; then it is theirs.
    const QPointer<BoardWindow> board = makeBoard(std::move(loaded.race), scale);
    board->showBoard();
    for (const std::string& correction : loaded.corrections) {
        const game::Box told = windowBox(game::Icon::Information, gameText(correction.c_str()));
        co_await ask(board, told);
        if (!board) {
            co_return; // closed meanwhile
        }
    }
    board->begin();
}

game::Task<> App::leaveRaceToLoad()
{
    const game::Box question =
        windowBox(game::Icon::Question, tr("Прервать текущую гонку, чтобы загрузить сохраненную?"),
                  game::Buttons::YesNo);
    const game::Answer a = co_await ask(board_, question);
    if (a == game::Answer::Yes && board_ && !board_->board().closed()) {
        openSaveLoad(board_, false);
    }
}

void App::exitSequence()
{
    NewRaceDialog* d = ensureDialog();
    if (exiting_ || !d->isEnabled()) {
        return; // asked already, or a window it opened is still up
    }
    if (d->extraMessages()) {
        exiting_ = true;
        flows_.start(confirmExit());
        return;
    }
    saveSettingsAndQuit();
}

game::Task<> App::confirmExit()
{
    // A named box, not a braced temporary in the co_await (see game/task.h).
    game::Box question = windowBox(
        game::Icon::Information, tr("Вы уверены, что хотите выйти из игры Жмякалки 2000 Бузилки?"),
        game::Buttons::YesNo);
    const game::Answer a = co_await ask(dialog_.get(), std::move(question));
    exiting_ = false;
    if (a == game::Answer::Yes) {
        saveSettingsAndQuit();
    }
}

void App::saveSettingsAndQuit()
{
    NewRaceDialog* d = ensureDialog();
    d->setCursor(Qt::WaitCursor);
    files::Settings kept = d->settings();
    if (kept.language == languageCode(startLanguage_)) {
        kept.language = fileLanguage_; // --lang was for this run only
    }
    const std::optional<QString> failed =
        files::saveSettings(kSettingsFile, kept, settingsNotRead_);
    d->unsetCursor();
    // The program ends at once: no other window's closing steps run.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != d) {
            w->hide();
        }
    }
    if (failed) {
        exiting_ = true;
        openBox(d, windowBox(game::Icon::Critical, *failed),
                [this](game::Answer) { emit finished(); });
        return;
    }
    emit finished();
}

} // namespace ui
