/*
 * Runs the windows that come after a race: results, replay and file dialogs. At most one of each
 * is tracked, in pointers that clear themselves when a window is deleted, so the code tests them
 * before use. Dialogs and boxes answer through signals and callbacks, and what they lead to must
 * check again that the results are still there. A window held for a replay is disabled by
 * chooseReplay or startReplay and enabled again by release, which has to be reached on every way
 * out.
 */
#include "resultsflow.h"

#include "board/boardgeometry.h"
#include "board/boardwindow.h"
#include "common/language.h"
#include "common/messagebox.h"
#include "common/screen.h"
#include "game/boardsize.h"
#include "records/racelogfile.h"
#include "replay/replaywindow.h"
#include "resultswindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

QString logFilter()
{
    return ResultsFlow::tr("Записи гонок Бузилок (*%1)")
        .arg(QLatin1String(records::kRaceLogExtension));
}

QFileDialog* makeFileDialog(const QString& title, bool saving)
{
    // No parent and no loop of its own: its choice comes back through fileSelected.
    auto* d = new QFileDialog(nullptr, title, QDir::currentPath(), logFilter());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d->setDefaultSuffix(QString::fromLatin1(records::kRaceLogExtension).mid(1));
    d->setOption(QFileDialog::DontConfirmOverwrite); // the game asks, without a loop of its own
    return d;
}

} // namespace

ResultsFlow::ResultsFlow(QString lastRaceFile, Hooks hooks)
    : lastRaceFile_(std::move(lastRaceFile)), hooks_(std::move(hooks))
{
}

ResultsFlow::~ResultsFlow()
{
    // These windows were created without a parent, so nothing else deletes them with the flow. One
    // that has already been deleted leaves a null pointer here, and deleting that does nothing.
    delete files_.data();
    delete replay_.data();
    delete results_.data();
}

ResultsWindow* ResultsFlow::resultsWindow() const
{
    return results_;
}
ReplayWindow* ResultsFlow::replayWindow() const
{
    return replay_;
}
QFileDialog* ResultsFlow::fileDialog() const
{
    return files_;
}

// Returns the text of the failure, or nothing when the log was written.
std::optional<QString> ResultsFlow::keep(const game::RaceLog& log)
{
    // Nobody asked for it: a failure only shows as a line in the results, if they come up.
    return records::saveRaceLog(lastRaceFile_, log);
}

void ResultsFlow::raceClosed(const game::Board& board, double scale, QWidget* dialog)
{
    // The log is kept before the kind of ending is looked at, so an abandoned race can be replayed
    // too.
    const std::optional<QString> failed = keep(board.log());
    const game::RaceEnd end = board.tally().end();
    if (end != game::RaceEnd::Won && end != game::RaceEnd::NobodyLeft) {
        return; // ended by Esc or by closing the board: nothing to show
    }
    ResultsWindow* w = showResults(endedRace(board, scale), dialog, false);
    if (failed) {
        w->tell(*failed);
    }
}

void ResultsFlow::raceLeft(const game::Board& board)
{
    keep(board.log());
}

void ResultsFlow::raceStarting()
{
    if (files_) {
        // Rejecting the dialog brings its finished signal, whose handler frees the held window
        // when no replay is open. With a replay open that is left to the replay's closed signal.
        files_->reject();
    }
    if (replay_) {
        replay_->close();
    }
    if (results_) {
        results_->close();
    }
}

ResultsWindow* ResultsFlow::showResults(EndedRace race, QWidget* beside, bool activate)
{
    if (results_) {
        results_->close(); // one at a time
    }
    auto* w = new ResultsWindow(std::move(race));
    results_ = w;
    connect(w, &ResultsWindow::rematchRequested, this, &ResultsFlow::rematch);
    // The log goes into startReplay by value, because that call closes this very window. Passing
    // held_ on keeps a board that is already held as it is.
    connect(w, &ResultsWindow::replayRequested, this,
            [this, w] { startReplay(w->race().log, w->race().scale, QString(), held_); });
    connect(w, &ResultsWindow::saveRequested, this, &ResultsFlow::chooseSaveFile);
    // Without the hook no race counts as running.
    const bool running = hooks_.raceRunning && hooks_.raceRunning();
    w->allowRematch(!running, tr("Сначала закончите текущую гонку"));
    if (beside && beside->isVisible()) {
        placeBeside(w, beside);
    } else {
        centreOnScreen(w);
    }
    if (!activate) {
        w->setAttribute(Qt::WA_ShowWithoutActivating); // the dialog keeps the keys
    }
    w->show();
    if (activate) {
        w->raise();
        w->activateWindow();
    }
    return w;
}

// The button was enabled or disabled when the window opened, so a running race is looked for again
// here.
void ResultsFlow::rematch()
{
    if (!results_ || (hooks_.raceRunning && hooks_.raceRunning())) {
        return;
    }
    const EndedRace& r = results_->race();
    const game::RaceSettings& s = r.log.start.settings;
    // A race played here brings its own scale; one from a file takes the dialog's, or 1.0 without
    // that hook.
    const double preferred = r.scale ? *r.scale : hooks_.chosenScale ? hooks_.chosenScale() : 1.0;
    // The scale it was played at, or a smaller one when the board does not fit on this screen.
    std::vector<double> scales{preferred};
    // Only smaller scales are added, largest first: 2.0 gives 2.0, 1.5, 1.0, while 1.0 gives only
    // itself.
    for (double smaller : {1.5, 1.0}) {
        if (smaller < preferred) {
            scales.push_back(smaller);
        }
    }
    const QScreen* screen =
        results_->screen() ? results_->screen() : QGuiApplication::primaryScreen();
    std::optional<std::string> refusal;
    for (double scale : scales) {
        const game::BoardRoom room = boardRoom(maximisedWindowSize(screen), scale);
        refusal = game::refuseSize(game::columnsOf(s.lastColumn), s.lastRow, room);
        if (!refusal) {
            // The first scale without a refusal wins. The new race is built from the settings
            // before the signal goes out, and nothing in the results window is read after it.
            emit rematchRequested(game::newRace(s), scale);
            return;
        }
    }
    // Reached only when each scale was refused, so refusal holds the text for the last and
    // smallest one tried.
    openBox(results_, windowBox(game::Icon::Information, gameText(refusal->c_str())));
}

void ResultsFlow::chooseSaveFile()
{
    // Saving and opening share this pointer: whichever file dialog is already up comes to the
    // front instead of a second one.
    if (files_) {
        files_->raise();
        files_->activateWindow();
        return;
    }
    QFileDialog* d = makeFileDialog(tr("Сохранить запись"), true);
    d->selectFile(
        tr("гонка %1%2")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm")),
                 QLatin1String(records::kRaceLogExtension)));
    connect(d, &QFileDialog::fileSelected, this, &ResultsFlow::saveLog);
    files_ = d;
    d->show();
}

void ResultsFlow::saveLog(const QString& path)
{
    // The file dialog does not block, so the results may have been closed while it was open.
    if (!results_) {
        return;
    }
    if (!QFileInfo(path).isFile()) {
        writeLog(path);
        return;
    }
    const game::Box question =
        windowBox(game::Icon::Question, tr("Файл %1 уже есть. Заменить его?").arg(path),
                  game::Buttons::YesNo);
    // The path is captured by value because the answer comes after this method has returned.
    // writeLog then checks the results once more.
    openBox(results_, question, [this, path](game::Answer a) {
        if (a == game::Answer::Yes) {
            writeLog(path);
        }
    });
}

void ResultsFlow::writeLog(const QString& path)
{
    if (!results_) {
        return;
    }
    if (const std::optional<QString> failed = records::saveRaceLog(path, results_->race().log)) {
        openBox(results_, windowBox(game::Icon::Critical, *failed));
        return;
    }
    results_->tell(tr("Запись гонки сохранена в файл %1").arg(path));
}

void ResultsFlow::chooseReplay(QWidget* held)
{
    if (files_) {
        files_->raise();
        files_->activateWindow();
        return;
    }
    QFileDialog* d = makeFileDialog(tr("Просмотреть запись"), false);
    if (QFileInfo(lastRaceFile_).isFile()) {
        d->selectFile(QFileInfo(lastRaceFile_).fileName());
    }
    // The window is held from the moment the dialog opens, not from the start of the replay.
    // Another window held before is released first, since held_ remembers only one.
    if (held && held != held_) {
        release();
        held->setEnabled(false);
        held_ = held;
    }
    connect(d, &QFileDialog::fileSelected, this,
            [this, held](const QString& path) { openReplay(path, held); });
    // The choice is reported before the dialog finishes, so a log that could be played has set
    // replay_ by now and the window stays held. A cancelled dialog or an unreadable file leaves it
    // null, unless an earlier replay is still open.
    connect(d, &QDialog::finished, this, [this] {
        if (!replay_) {
            release(); // nothing to watch: the board goes on
        }
    });
    files_ = d;
    d->show();
}

void ResultsFlow::openReplay(const QString& path, QWidget* held)
{
    const records::RaceLogLoad load = records::loadRaceLog(path);
    // A refused file changes nothing else: results and replay stay as they were.
    if (!load.log) {
        openBox(held, windowBox(game::Icon::Critical, load.refusal));
        return;
    }
    startReplay(*load.log, std::nullopt, QFileInfo(path).fileName(), held);
}

// Closes the results and any earlier replay, then opens the new one. A null held leaves a window
// that is already held alone.
void ResultsFlow::startReplay(game::RaceLog log, std::optional<double> scale, const QString& name,
                              QWidget* held)
{
    if (results_) {
        results_->close();
    }
    if (replay_) {
        replay_->disconnect(this); // the window it held stays held for this one
        replay_->close();
    }
    if (held && held != held_) {
        release();
        held->setEnabled(false);
        held_ = held;
    }
    const QString title =
        name.isEmpty() ? tr("Просмотр записи гонки") : tr("Просмотр записи гонки: %1").arg(name);
    auto* w = new ReplayWindow(std::move(log), title);
    replay_ = w;
    // The results are taken from the board the replay has reached, not from those shown before.
    // The scale travels along, so a rematch from them can use it; for a file it is empty.
    connect(w, &ReplayWindow::reachedEnd, this, [this, w, scale] {
        showResults(endedRace(w->replay().board(), scale), nullptr, true);
    });
    connect(w, &ReplayWindow::closed, this, &ResultsFlow::release);
    w->showMaximized();
}

void ResultsFlow::release()
{
    // held_ is null when nothing was held or the window has since been deleted. A hidden window is
    // enabled but not activated.
    if (held_) {
        held_->setEnabled(true);
        if (held_->isVisible()) {
            held_->activateWindow();
        }
    }
    held_ = nullptr;
}

// Tries the four sides, then moving the anchor, and overlaps only as the last resort. Sizes and
// positions are reckoned with the window frame included.
void placeBeside(QWidget* window, QWidget* anchor)
{
    const QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QRect a = anchor->frameGeometry();
    const QRect inner = anchor->geometry();
    // The window is not on screen yet: its frame is taken to be the anchor's.
    const QMargins frame(inner.left() - a.left(), inner.top() - a.top(), a.right() - inner.right(),
                         a.bottom() - inner.bottom());
    // Bounded to the screen, which also keeps the clamps below valid: their upper limit never
    // falls under the lower one.
    const QSize outer = window->size().grownBy(frame).boundedTo(area.size());
    const int least = std::min(outer.width(), window->minimumSizeHint().grownBy(frame).width());
    constexpr int gap = 8;
    auto alongY = [&](int y) {
        return std::clamp(y, area.top(), area.bottom() + 1 - outer.height());
    };
    auto alongX = [&](int x) {
        return std::clamp(x, area.left(), area.right() + 1 - outer.width());
    };
    auto put = [&](QPoint at, int width) {
        // resize() takes the size without the frame, while move() places the frame's corner.
        window->resize(QSize(width, outer.height()).shrunkBy(frame));
        window->move(at);
    };
    // Where the anchor is, at its own size.
    const QRect sides[] = {
        {QPoint(a.right() + 1 + gap, alongY(a.top())), outer},
        {QPoint(a.left() - gap - outer.width(), alongY(a.top())), outer},
        {QPoint(alongX(a.left()), a.bottom() + 1 + gap), outer},
        {QPoint(alongX(a.left()), a.top() - gap - outer.height()), outer},
    };
    // The first side that fits wins: right, left, below, above.
    for (const QRect& r : sides) {
        if (area.contains(r) && !r.intersects(a)) {
            put(r.topLeft(), outer.width());
            return;
        }
    }
    // Side by side in the middle, the anchor moved over; the window narrower if it must be.
    const int room = area.width() - a.width() - gap;
    // On a 1024 px screen an anchor of 400 leaves 616. A window that wants 700 but can do with 500
    // gets 616, with the anchor at 0 and the window at 408.
    if (room >= least) {
        const int width = std::min(room, outer.width());
        const int left = area.left() + (room - width) / 2;
        anchor->move(left, a.top());
        put(QPoint(left + a.width() + gap, alongY(a.top())), width);
        return;
    }
    // The same one above the other, without shrinking: heights of 300 and 350 on 700 px leave 42,
    // so the anchor starts 21 px down.
    if (a.height() + gap + outer.height() <= area.height()) {
        const int top = area.top() + (area.height() - a.height() - gap - outer.height()) / 2;
        anchor->move(a.left(), top);
        put(QPoint(alongX(a.left()), top + a.height() + gap), outer.width());
        return;
    }
    // No room for both: where it covers least of the anchor.
    const int right = area.right() + 1 - a.right();
    const int left = a.left() - area.left();
    // The window goes flush to the screen edge on the side where the anchor leaves more space; a
    // tie goes to the right.
    put(QPoint(right >= left ? area.right() + 1 - outer.width() : area.left(), alongY(a.top())),
        outer.width());
}

} // namespace ui
