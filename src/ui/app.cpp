#include "app.h"

#include "board/frmMain.h"
#include "common/messagebox.h"
#include "common/twips.h"
#include "files/number.h"
#include "files/racesave.h"
#include "files/settings.h"
#include "game/texts.h"
#include "setup/frmAbout.h"
#include "setup/frmHelp.h"
#include "setup/frmMore.h"
#include "setup/frmOptions.h"
#include "setup/frmSplash.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdint>

namespace ui {

App::App(game::Random& random) : random_(random) {}

App::~App()
{
    delete about_.data();
    delete help_.data();
    delete more_.data();
    delete splash_.data();
    delete board_.data();
}

FrmSplash* App::splash()
{
    return splash_;
}
FrmMain* App::boardWindow()
{
    return board_;
}
FrmHelp* App::help()
{
    return help_;
}
FrmAbout* App::about()
{
    return about_;
}

FrmMore* App::more()
{
    return more_;
}

void App::start()
{
    race_.ReleaseDate = "18.09.2000.0";
    race_.MagnitBig = true;
    race_.NumGamers = 2;
    race_.CfgPath = "tolbix.cfg";
    race_.Placed = false;

    // The splash is the first thing on screen: it is shown and painted before the dialog, the
    // settings and the board window, which nobody sees yet, are made.
    splash_ = new FrmSplash(race_);
    connect(splash_, &FrmSplash::closing, this, [this] {
        options_->show();
        options_->lblBuild->setText(QStringLiteral("Билд %1").arg(race_.Revision));
        options_->lblDate->setText(QStringLiteral("Выпуск: ") +
                                   QString::fromStdString(race_.ReleaseDate));
    });
    splash_->show();
    waitForFirstPaint(splash_);

    options_ = std::make_unique<FrmOptions>(race_, [this] { return ensureBoardWindow(); });
    options_->setExitHandler([this] { return exitSequence(); });
    connect(options_.get(), &FrmOptions::helpRequested, this, [this] { openHelp(options_.get()); });
    connect(options_.get(), &FrmOptions::moreRequested, this, &App::openMore);
    options_->hide();

    options_->setCursor(Qt::WaitCursor);
    files::Settings controls = options_->settings();
    const files::SettingsLoad loaded =
        files::loadSettings(QString::fromStdString(race_.CfgPath), controls);
    options_->applySettings(controls);
    if (!loaded.fileFound) {
        race_.SoundOn = true;
    }
    options_->unsetCursor();
    if (loaded.error) {
        // Not owned by the splash: its timer may close it while the message is read.
        messageBox(nullptr, game::Icon::Critical, displayText(*loaded.error));
    }

    // The sixteen mine slots refer to the board window's mine image, which creates that window,
    // hidden, during start-up.
    ensureBoardWindow()->board().createMinePics();
}

void App::waitForFirstPaint(QWidget* window)
{
    struct Probe : QObject {
        QWidget* window = nullptr;
        bool painted = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() &&
                static_cast<QWidget*>(o)->window() == window) {
                painted = true;
            }
            return false;
        }
    } probe;
    probe.window = window;
    qApp->installEventFilter(&probe);
    QElapsedTimer waited;
    waited.start();
    while (!probe.painted && window->isVisible() && waited.elapsed() < 250) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!probe.painted) {
            window->repaint(); // paints at once where the window system allows it
            QThread::usleep(500);
        }
    }
    qApp->removeEventFilter(&probe);
}

void App::closeSplash()
{
    if (splash_) {
        splash_->closeSplash();
    }
}

FrmMain* App::ensureBoardWindow()
{
    if (board_ && boardUsed_) {
        // A finished race's window: the next race gets a new one, as created.
        board_->deleteLater();
        board_ = nullptr;
    }
    if (!board_) {
        board_ = new FrmMain(race_, random_);
        boardUsed_ = false;
        connect(board_, &FrmMain::boardClosed, this, [this] {
            boardUsed_ = true;
            options_->show();
            options_->raise();
            options_->activateWindow();
        });
        connect(board_, &FrmMain::helpRequested, this, [this] { openHelp(board_); });
        connect(board_, &FrmMain::aboutRequested, this, [this] { openAbout(board_, false); });
        // From the weapon manager: help comes up and the manager stays as it is.
        connect(board_, &FrmMain::weaponHelpRequested, this, [this] { openHelp(nullptr); });
    }
    return board_;
}

void App::openHelp(QWidget* opener)
{
    if (help_) {
        help_->raise();
        help_->activateWindow();
        return;
    }
    if (opener) {
        opener->setEnabled(false);
    }
    help_ = new FrmHelp();
    connect(help_, &FrmHelp::aboutRequested, this, [this] { openAbout(help_, true); });
    connect(help_, &FrmHelp::unloaded, this, [this] {
        options_->setEnabled(true);
        if (board_) {
            board_->setEnabled(true);
        }
    });
    help_->show();
}

void App::openAbout(QWidget* opener, bool disableOpener)
{
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    if (disableOpener) {
        opener->setEnabled(false);
    }
    about_ = new FrmAbout(race_);
    connect(about_, &FrmAbout::unloaded, this, [this] {
        if (help_) {
            help_->setEnabled(true);
        }
    });
    about_->show();
}

void App::openMore()
{
    if (more_) {
        more_->raise();
        more_->activateWindow();
        return;
    }
    options_->setEnabled(false);
    more_ = new FrmMore(race_);
    connect(more_, &FrmMore::unloaded, this, [this] { options_->setEnabled(true); });
    more_->show();
}

bool App::LoadRace(const std::string& path)
{
    // A file that is missing or damaged loads nothing: the race would not be playable.
    const files::RaceLoad load = files::readRaceSave(QString::fromStdString(path));
    if (!load.race) {
        messageBox(options_.get(), game::Icon::Critical, load.refusal);
        return false;
    }
    const files::SavedRace& saved = *load.race;

    FrmMain* board = ensureBoardWindow();
    board->show();
    const double W = twips(board->frameGeometry().width());
    const double H = twips(board->frameGeometry().height());
    race_.MW = saved.lastColumn;
    race_.MH = saved.lastRow;
    race_.ShowPhrases = options_->chkX->isChecked();
    race_.SelTargOn = options_->chkSelTarg->isChecked();

    auto tell = [&](const char* text) {
        messageBox(board, game::Icon::Information, QString::fromUtf8(text), game::Buttons::Ok,
                   QString::fromUtf8(game::kAppTitle));
    };
    if (race_.MW <= 5) {
        tell("Количество столбцов слишком мало!");
        race_.MW = 6;
    } else if (race_.MW > W / 300 - 1) {
        tell("Количество столбцов слишком велико!");
        race_.MW = static_cast<int16_t>(files::roundHalfEven(W / 300 - 1));
    }
    if (race_.MH <= 5) {
        tell("Количество строк слишком мало!");
        race_.MH = 6;
    } else if (race_.MH > H / 300 - 4) {
        tell("Количество строк слишком велико!");
        race_.MH = static_cast<int16_t>(files::roundHalfEven(H / 300 - 4));
    }
    race_.NumGamers = static_cast<int16_t>(saved.players.size());
    game::InitRace(race_);
    for (int i = 1; i <= race_.NumGamers; ++i) {
        const files::SavedPlayer& p = saved.players[size_t(i - 1)];
        game::TGamer& g = race_.G[i];
        g.Name = p.name.toStdString();
        g.Alive = p.alive;
        // The rules need players on nodes: a position between nodes goes to the nearest one,
        // and the nodes nearest the 32-bit limits are the last that fit.
        auto node = [](int32_t v) {
            constexpr double last = double(INT32_MAX / game::kCell);
            const double n = std::clamp(files::roundHalfEven(v / double(game::kCell)), -last, last);
            return static_cast<int32_t>(n) * game::kCell;
        };
        g.CX = node(p.position.x);
        g.CY = node(p.position.y);
        g.CVX = node(p.velocity.x);
        g.CVY = node(p.velocity.y);
    }
    race_.Placed = true;
    race_.CurG = saved.current;
    if (race_.CurG < 1 || race_.CurG > race_.NumGamers || !race_.G[race_.CurG].Alive) {
        // The turn goes to the first living player instead of a player who cannot move.
        race_.CurG = 1;
        for (int16_t i = 1; i <= race_.NumGamers; ++i) {
            if (race_.G[i].Alive) {
                race_.CurG = i;
                break;
            }
        }
    }
    board->board().state().windowHeight = static_cast<int32_t>(H);
    board->board().FLoad();
    board->show();
    board->syncView();
    options_->hide(); // it comes back when this race ends
    return true;
}

bool App::exitSequence()
{
    if (!options_->isEnabled()) {
        return false; // a window it opened is still up
    }
    if (race_.AdvOn) {
        const game::Answer a = messageBox(
            options_.get(), game::Icon::Information,
            QStringLiteral("Вы уверены, что хотите выйти из игры Жмякалки 2000 Бузилки?"),
            game::Buttons::YesNo, QString::fromUtf8(game::kAppTitle));
        if (a != game::Answer::Yes) {
            return false;
        }
    }
    options_->setCursor(Qt::WaitCursor);
    const std::optional<QString> failed =
        files::saveSettings(QString::fromStdString(race_.CfgPath), options_->settings());
    options_->unsetCursor();
    if (failed) {
        messageBox(options_.get(), game::Icon::Critical, displayText(*failed));
    }
    // The program ends at once: no other window's unload step runs.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != options_.get()) {
            w->hide();
        }
    }
    emit finished();
    return true;
}

} // namespace ui
