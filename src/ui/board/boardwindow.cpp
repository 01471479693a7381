#include "boardwindow.h"

#include "boardcanvas.h"
#include "boardgeometry.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "common/language.h"
#include "common/messagebox.h"
#include "common/pictures.h"
#include "common/screen.h"
#include "common/toolwindow.h"
#include "common/twips.h"
#include "common/wrapbutton.h"
#include "game/rules/commands.h"
#include "game/view.h"
#include "weaponwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui {

namespace {

QLabel* makeLabel(QWidget* parent, const QString& text, double pt, QColor foreground,
                  std::optional<QColor> background)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(pt, true));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, foreground);
    if (background) {
        l->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, *background);
    }
    l->setPalette(pal);
    return l;
}

constexpr int kDiscPixels = 12;

// A roster row's picture: the player's colour as a disc, or, when the computer plays the seat,
// as the screen of the computer's small picture. Both as wide, so that the names stand in line.
QPixmap seatPicture(game::Rgb color, bool computer, qreal ratio)
{
    if (!computer) {
        return colorDisc(color, kDiscPixels, ratio);
    }
    QPixmap pm = pictures::computer(ratio);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(color.r, color.g, color.b));
    p.drawRect(QRectF(1.5, 1.5, 9, 6)); // the screen of computer.svg
    return pm;
}

// The placement disc: a red disc lying above everything of the window, the information panel
// included, since the first nodes a player can choose lie under the panel.
class PlacementDisc : public QWidget {
  public:
    explicit PlacementDisc(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const double w = std::max(1.0, std::round(width() / 17.0));
        p.setPen(QPen(Qt::black, w));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }
};

} // namespace

QSize maximisedWindowSize(const QScreen* screen)
{
    // What a maximised window fills: taken from the screen, so the board can be sized before
    // the window manager has maximised anything.
    return screen ? screen->availableGeometry().size() : QSize(1024, 768);
}

QPoint weaponWindowPlace(QSize outer, QRect board, QRect area, const std::vector<QRect>& players)
{
    constexpr int kGap = 8;
    auto into = [&](QPoint p) {
        return QRect(
            QPoint(std::max(area.left(), std::min(p.x(), area.right() + 1 - outer.width())),
                   std::max(area.top(), std::min(p.y(), area.bottom() + 1 - outer.height()))),
            outer);
    };
    // Beside the board, or below it, when the screen has room there.
    for (const QPoint& p : {QPoint(board.right() + 1 + kGap, board.top()),
                            QPoint(board.left(), board.bottom() + 1 + kGap)}) {
        const QRect frame = into(p);
        if (!frame.intersects(board)) {
            return frame.topLeft();
        }
    }
    // Else in a corner of the screen, the right ones first (the information panel lies on the
    // left), or the middle: the first that covers the fewest players.
    const int right = area.right() + 1 - outer.width();
    const int bottom = area.bottom() + 1 - outer.height();
    const QPoint corners[] = {
        {right, area.top()},
        {right, bottom},
        {area.left(), bottom},
        {area.left(), area.top()},
        area.center() - QPoint(outer.width() / 2, outer.height() / 2),
    };
    QPoint best;
    int fewest = -1;
    for (const QPoint& c : corners) {
        const QRect frame = into(c);
        int covered = 0;
        for (const QRect& p : players) {
            covered += frame.intersects(p) ? 1 : 0;
        }
        if (fewest < 0 || covered < fewest) {
            best = frame.topLeft();
            fewest = covered;
        }
    }
    return best;
}

QSize restoredClientSize(QSize available, QMargins frame)
{
    const QSize outer = QSize(px(8760), px(6135)).boundedTo(available);
    return outer.shrunkBy(frame).expandedTo(QSize(1, 1));
}

std::optional<int> boardKeyCode(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        return std::nullopt; // the menus' shortcuts
    }
    switch (key) {
    case Qt::Key_Up:
        return game::kArrowUp;
    case Qt::Key_Down:
        return game::kArrowDown;
    case Qt::Key_Left:
        return game::kArrowLeft;
    case Qt::Key_Right:
        return game::kArrowRight;
    default:
        break;
    }
    if (text.isEmpty()) {
        return std::nullopt;
    }
    return text.at(0).unicode();
}

BoardWindow::BoardWindow(game::Race race, uint32_t seed, double scale, QWidget* parent,
                         game::Board::Mode mode)
    : QMainWindow(parent), mode_(mode)
{
    setObjectName(QStringLiteral("boardWindow"));
    setWindowIcon(pictures::windowIcon());
    setFocusPolicy(Qt::StrongFocus);

    for (int t = 0; t < game::kTimerCount; ++t) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this,
                [this, t] { send(game::TimerFired{static_cast<game::Timer>(t)}); });
        timers_[t] = timer;
    }

    game::BoardHost& host = *this;
    board_ = std::make_unique<game::Board>(std::move(race), host, seed, mode);

    canvas_ = new BoardCanvas(this);
    canvas_->setObjectName(QStringLiteral("board"));
    canvas_->setBoard(board_.get());
    canvas_->setGeometryOfBoard(BoardGeometry(scale));
    canvas_->setMouseTracking(true);
    canvas_->installEventFilter(this);
    setCentralWidget(canvas_);
    buildMenus();
    buildPanel();

    // As created: 8760 x 6135 twips outside, centred; a race shows it maximised.
    resize(px(8760), px(6135));
    centreOnScreen(this);
    sync();
}

WeaponWindow* BoardWindow::weaponWindow()
{
    return weapon_;
}

BoardWindow::~BoardWindow()
{
    delete weapon_.data();
}

void BoardWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(uiFont(8.25));
    QMenu* race = bar->addMenu(tr("&Гонка"));
    saveItem_ = race->addAction(tr("Сохранить гонку..."));
    loadItem_ = race->addAction(tr("Загрузить гонку..."));
    connect(saveItem_, &QAction::triggered, this, [this] {
        if (board_->canSave()) {
            emit saveRequested();
        }
    });
    connect(loadItem_, &QAction::triggered, this, [this] {
        if (board_->takesInput()) {
            emit loadRequested();
        }
    });
    QAction* replay = race->addAction(tr("Просмотреть запись..."));
    connect(replay, &QAction::triggered, this, &BoardWindow::replayRequested);
    race->addSeparator();
    QAction* close = race->addAction(tr("З&акрыть"));

    QMenu* service = bar->addMenu(tr("&Сервис"));
    QAction* clear = service->addAction(tr("Очистить следы"));
    QAction* copy = service->addAction(tr("Скопировать поле в буффер"));
    service->addSeparator();
    weaponItem_ = service->addAction(tr("Выбрать оружие"));
    weaponItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* help = bar->addMenu(tr("&Помощь"));
    QAction* contents = help->addAction(tr("&Содержание"));
    help->addSeparator();
    QAction* about = help->addAction(tr("О программе..."));

    auto command = [this](QAction* item, game::Command c) {
        connect(item, &QAction::triggered, this, [this, c] { send(game::CommandGiven{c, {}}); });
    };
    command(clear, game::Command::ClearTraces);
    command(close, game::Command::CloseRace);
    connect(copy, &QAction::triggered, this, [this] {
        if (following()) {
            copyHere();
        } else {
            send(game::CommandGiven{game::Command::CopyBoard, {}});
        }
    });
    // The traces are the race's, and the race is the host's.
    clear->setEnabled(!following());
    connect(weaponItem_, &QAction::triggered, this, &BoardWindow::showWeaponWindow);
    connect(contents, &QAction::triggered, this, &BoardWindow::helpRequested);
    connect(about, &QAction::triggered, this, &BoardWindow::aboutRequested);
}

void BoardWindow::buildPanel()
{
    const QColor green(192, 255, 192);

    panel_ = new QGroupBox(tr("Бузилки Сшибайка"), canvas_);
    panel_->setFont(uiFont(8.25, true));
    panel_->setAutoFillBackground(true);
    QPalette fp = panel_->palette();
    fp.setColor(QPalette::Window, QColor(224, 224, 224));
    panel_->setPalette(fp);
    placeTw(panel_, 0, 0, 1935, 5775);

    // Below the frame's line, which this style draws under the title rather than through it.
    placeTw(
        makeLabel(panel_, tr("Информация о текущей игре:"), 9.75, QColor(0, 0, 128), std::nullopt),
        120, 270, 1695, 495);
    placeTw(makeLabel(panel_, tr("Текущий игрок:"), 9.75, QColor(128, 0, 0), std::nullopt), 120,
            840, 1815, 375);
    currentName_ = makeLabel(panel_, QString(), 9.75, Qt::black, green);
    currentName_->setWordWrap(false);
    currentName_->setContentsMargins(kDiscPixels + 6, 0, 0, 0); // room for the player's colour
    placeTw(currentName_, 120, 1080, 1695, 375);
    currentColor_ = new QLabel(panel_);
    // Beside the name's line, which hangs from the top of its field.
    const int lineHeight = currentName_->fontMetrics().height();
    currentColor_->setGeometry(px(120) + 3, px(1080) + std::max(0, (lineHeight - kDiscPixels) / 2),
                               kDiscPixels, kDiscPixels);
    // At the name's right end while the computer plays the current player.
    currentSeat_ = new QLabel(panel_);
    currentSeat_->setPixmap(pictures::computer(devicePixelRatioF()));
    currentSeat_->setAccessibleName(tr("Компьютер"));
    currentSeat_->setToolTip(tr("За этого игрока играет компьютер"));
    currentSeat_->setGeometry(px(120) + px(1695) - kDiscPixels - 3, currentColor_->y(), kDiscPixels,
                              kDiscPixels);
    currentSeat_->hide();
    placeTw(makeLabel(panel_, tr("Количество жизней:"), 9.75, QColor(128, 0, 0), std::nullopt), 120,
            1440, 1455, 495);
    currentLives_ = makeLabel(panel_, QString(), 13.5, Qt::black, green);
    placeTw(currentLives_, 120, 1920, 1695, 375);

    roster_ = new QListWidget(panel_);
    roster_->setFont(uiFont(8.25, true));
    roster_->setFocusPolicy(Qt::NoFocus);
    roster_->setAccessibleName(tr("Игроки"));
    // The colour discs at their own size: the style's icon size would blow them up.
    roster_->setIconSize(QSize(kDiscPixels, kDiscPixels));
    placeTw(roster_, 120, 2400, 1695, 2010);
    connect(roster_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { send(game::RosterRowChosen{roster_->row(item)}); });

    previewButton_ = new QPushButton(tr("Свойства игрока"), panel_);
    previewButton_->setFont(uiFont(8.25, true));
    previewButton_->setFocusPolicy(Qt::NoFocus);
    placeTw(previewButton_, 120, 4440, 1695, 375);
    connect(previewButton_, &QPushButton::clicked, this, [this] { send(game::PreviewAsked{}); });

    weaponButton_ = new WrapButton(tr("Оружие игрока CTRL+W"), panel_);
    weaponButton_->setFont(uiFont(8.25, true));
    weaponButton_->setFocusPolicy(Qt::NoFocus);
    placeTw(weaponButton_, 120, 5040, 1695, 615);
    connect(weaponButton_, &QPushButton::clicked, this, &BoardWindow::showWeaponWindow);

    // The race's messages, when they are notices: below the weapon button, down to the
    // panel's bottom (see layoutStatusLines), newest last.
    noticesTitle_ =
        makeLabel(panel_, tr("Сообщения гонки:"), 8.25, QColor(0, 0, 128), std::nullopt);
    placeTw(noticesTitle_, 120, 5720, 1695, 255);
    notices_ = new QListWidget(panel_);
    notices_->setFont(uiFont(8.25));
    notices_->setFocusPolicy(Qt::NoFocus);
    notices_->setAccessibleName(tr("Сообщения гонки"));
    notices_->setWordWrap(true);
    notices_->setAlternatingRowColors(true); // where one message ends and the next begins
    notices_->setSelectionMode(QAbstractItemView::NoSelection);
    notices_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notices_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    placeTw(notices_, 120, 5985, 1695, 1000);
    const bool notices = board_->race().settings.notices;
    noticesTitle_->setVisible(notices);
    notices_->setVisible(notices);

    statusLine_ = makeLabel(canvas_, QString(), 8.25, QColor(255, 0, 0), QColor(192, 255, 255));
    statusLine_->setWordWrap(false);
    placeTw(statusLine_, 120, 5640, 4815, 255);
    turnLine_ = makeLabel(canvas_, QString(), 8.25, QColor(255, 0, 0), QColor(255, 255, 255));
    turnLine_->setWordWrap(false);
    placeTw(turnLine_, 120, 5880, 4815, 255);

    placementDisc_ = new PlacementDisc(canvas_);
    placementDisc_->hide();
    // The first nodes a player may place himself on lie under the panel.
    panel_->installEventFilter(this);
}

void BoardWindow::showBoard()
{
    if (boardShown_) {
        return;
    }
    boardShown_ = true;
    if (const QScreen* s = screen()) {
        // Take the maximised size now: the window manager maximises later, and the board is
        // laid out before that.
        const QRect area = s->availableGeometry();
        const QMargins frame(frameGeometry().left() - geometry().left(),
                             frameGeometry().top() - geometry().top(),
                             frameGeometry().right() - geometry().right(),
                             frameGeometry().bottom() - geometry().bottom());
        setGeometry(area.marginsRemoved(frame));
    }
    boardShown_ = true;
    showMaximized();
    activateWindow();
    setFocus();
    sync();
}

void BoardWindow::begin()
{
    showBoard();
    handOn(game::Begin{});
}

void BoardWindow::leave()
{
    handOn(game::CommandGiven{game::Command::Leave, {}});
}

void BoardWindow::setSeats(BoardSeats* seats)
{
    seats_ = seats;
    sync();
}

bool BoardWindow::send(game::Event event)
{
    if (seats_) {
        std::optional<game::Event> routed = seats_->route(event);
        if (!routed) {
            return false;
        }
        event = std::move(*routed);
    }
    return handOn(std::move(event));
}

bool BoardWindow::handOn(game::Event event)
{
    events_.push_back(std::move(event));
    if (sending_) {
        return true; // it follows the event being handled
    }
    sending_ = true;
    const size_t logged = board_->log().events.size();
    bool taken = false;
    for (bool first = true; !events_.empty(); first = false) {
        game::Event next = std::move(events_.front());
        events_.pop_front();
        const bool t = board_->handle(std::move(next));
        taken = first ? t : taken;
        present();
    }
    sending_ = false;
    if (board_->log().events.size() != logged) {
        emit eventsTaken();
    }
    return taken;
}

bool BoardWindow::take(const std::vector<game::Event>& events)
{
    if (sending_) {
        events_.insert(events_.end(), events.begin(), events.end());
        return true;
    }
    sending_ = true;
    const size_t logged = board_->log().events.size();
    bool all = true;
    // A long log played at once is shown once, at its end.
    for (const game::Event& e : events) {
        if (const auto* c = std::get_if<game::CommandGiven>(&e)) {
            followedCopy_ = c->copyFailure;
        }
        all = board_->handle(e) && all;
    }
    present();
    sending_ = false;
    if (!events_.empty()) { // what the window sent meanwhile
        game::Event next = std::move(events_.front());
        events_.pop_front();
        handOn(std::move(next));
    } else if (board_->log().events.size() != logged) {
        emit eventsTaken();
    }
    return all;
}

void BoardWindow::present()
{
    if (closing_) {
        finishRace();
        return;
    }
    sync();
    // The boxes come up once the state they belong to is on screen: those still waiting (a log
    // played at once has answered most), and over the network those of this machine's players.
    for (auto& [id, box] : std::exchange(boxesToOpen_, {})) {
        if (!board_->box(id) || (seats_ && !seats_->here(box.player))) {
            continue;
        }
        QMessageBox* b = ui::openBox(this, box, [this, id = id](game::Answer a) {
            send(game::BoxAnswered{id, a});
        });
        b->setProperty("boxId", id);
        boxes_.push_back(b);
        if (box.closesByItself) {
            QTimer::singleShot(game::kSelfClosingBoxMs, b, [this, id = id] { answerByItself(id); });
        }
    }
    // A box the rules no longer wait on has been answered elsewhere (on the host, by a rule).
    for (const QPointer<QMessageBox>& b : boxes_) {
        if (b && b->isVisible() && !board_->box(b->property("boxId").toInt())) {
            b->disconnect();
            b->hide();
            b->deleteLater();
        }
    }
    std::erase_if(boxes_, [](const QPointer<QMessageBox>& b) { return b.isNull(); });
}

void BoardWindow::raceSaved(const QString& where)
{
    handOn(game::RaceSaved{where.toStdString()});
}

void BoardWindow::layoutStatusLines()
{
    // The two lines sit 1000 twips above the window's outer bottom, the panel 2000: kept inside
    // the client area whatever the title and menu bars take.
    const int outer = twips(frameGeometry().height());
    const int client = canvas_->height();
    const int turnTop = std::max(0, std::min(px(outer - 1000), client - px(255)));
    const int statusTop = std::max(0, std::min(turnTop - px(255), client - 2 * px(255)));
    turnLine_->move(px(120), turnTop);
    statusLine_->move(px(120), statusTop);
    panel_->resize(panel_->width(), std::max(px(5775) / 4, std::min(px(outer - 2000), client)));
    if (notices_->isVisibleTo(this)) {
        notices_->resize(notices_->width(),
                         std::max(0, panel_->height() - notices_->y() - px(120)));
        // A notice is a whole message on the status line: it grows with it, up to the
        // window's width.
        const int text = statusLine_->fontMetrics().horizontalAdvance(statusLine_->text()) + 8;
        statusLine_->resize(
            std::clamp(text, px(4815), std::max(px(4815), canvas_->width() - px(240))),
            statusLine_->height());
    }
}

void BoardWindow::showName(const QString& name)
{
    // The panel keeps its width: a name longer than the field ends in an ellipsis, and the
    // whole name stays the field's tool tip and accessible name.
    const int room = currentName_->contentsRect().width();
    const QFontMetrics fm = currentName_->fontMetrics();
    const bool cut = fm.horizontalAdvance(name) > room;
    const QString shown = cut ? fm.elidedText(name, Qt::ElideRight, room) : name;
    if (currentName_->text() != shown || currentName_->toolTip() != (cut ? name : QString())) {
        currentName_->setText(shown);
        currentName_->setToolTip(cut ? name : QString());
        currentName_->setAccessibleName(cut ? name : QString());
    }
}

void BoardWindow::sync()
{
    const game::BoardState& s = board_->state();
    const game::BoardView v = game::boardView(board_->race(), s);
    auto setText = [](QLabel* l, const QString& text) {
        const QString t = displayText(text);
        if (l->text() != t) {
            l->setText(t);
        }
    };
    const QString caption = shownText(v.caption);
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    const bool panelComputer =
        s.phase != game::BoardPhase::Preparing && board_->race().playedByComputer(s.panelPlayer);
    if (currentSeat_->isHidden() == panelComputer) {
        currentSeat_->setVisible(panelComputer);
        currentName_->setContentsMargins(kDiscPixels + 6, 0, panelComputer ? kDiscPixels + 6 : 0,
                                         0);
    }
    showName(shownText(v.panelName));
    setText(currentLives_, QString::fromStdString(v.panelLives));
    setText(statusLine_, shownText(s.statusLine));
    setText(turnLine_, shownText(s.turnLine));
    turnLine_->setVisible(s.turnLineVisible);
    layoutStatusLines();

    const qreal ratio = devicePixelRatioF();
    std::vector<bool> computers; // a seat of a race over the network may change hands
    for (int i = 0; i < board_->race().playerCount(); ++i) {
        computers.push_back(board_->race().playedByComputer(i));
    }
    if (v.roster != shownRoster_ || computers != shownComputers_) {
        roster_->clear();
        for (const game::RosterRow& row : v.roster) {
            // Each row shows whose colour is whose and whether the computer plays it; its text
            // stays the game's.
            const bool computer = board_->race().playedByComputer(row.player);
            auto* item = new QListWidgetItem(
                QIcon(seatPicture(game::playerColor(row.player), computer, ratio)),
                QString::fromStdString(row.text));
            if (computer) {
                item->setToolTip(tr("За этого игрока играет компьютер"));
            }
            roster_->addItem(item);
        }
        shownRoster_ = v.roster;
        shownComputers_ = computers;
    }
    if (s.notices.size() != shownNotices_) {
        if (s.notices.size() < shownNotices_) {
            notices_->clear();
            shownNotices_ = 0;
        }
        for (size_t i = shownNotices_; i < s.notices.size(); ++i) {
            const game::Notice& n = s.notices[i];
            // The list is narrow: a blank line of a message is one line break there.
            QString text = displayText(shownText(n.text));
            while (text.contains(QStringLiteral("\n\n"))) {
                text.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
            }
            notices_->addItem(tr("Круг %1: %2").arg(QString::number(n.round), text));
        }
        shownNotices_ = s.notices.size();
        notices_->scrollToBottom();
    }
    const int panelPlayer = s.phase == game::BoardPhase::Preparing ? -1 : s.panelPlayer;
    if (panelPlayer != shownPanelPlayer_) {
        currentColor_->setPixmap(
            panelPlayer < 0 ? QPixmap()
                            : colorDisc(game::playerColor(panelPlayer), kDiscPixels, ratio));
        shownPanelPlayer_ = panelPlayer;
    }
    placementDisc_->setVisible(s.placementMarkerShown);
    if (s.placementMarkerShown) {
        const QRect disc =
            canvas_->boardGeometry().box(s.placementMarker, -150, 255).toAlignedRect();
        if (placementDisc_->geometry() != disc) {
            placementDisc_->setGeometry(disc);
        }
        placementDisc_->raise();
    }
    // The rules say which row is selected: none after the roster is rebuilt.
    if (s.rosterSelection && *s.rosterSelection < roster_->count()) {
        roster_->setCurrentRow(*s.rosterSelection);
    } else if (!roster_->selectedItems().isEmpty() || roster_->currentRow() >= 0) {
        roster_->clearSelection();
        roster_->setCurrentRow(-1);
    }
    previewButton_->setEnabled(v.previewEnabled);
    // Over the network the race is saved on the host, and only left through its own window.
    saveItem_->setEnabled(board_->canSave() && !following());
    loadItem_->setEnabled(board_->takesInput() && !seats_);
    const std::optional<int> moving = board_->race().current;
    const bool weapons = board_->weaponControlsEnabled() && (!seats_ || seats_->here(moving));
    weaponButton_->setEnabled(weapons);
    weaponItem_->setEnabled(weapons);
    canvas_->sync();

    // Over the network the weapon window comes up on the machine of the player it is for.
    const bool weaponWindowHere = !seats_ || seats_->here(s.preview ? std::nullopt : moving);
    if (!s.weaponWindowShown) {
        weaponClosedHere_ = false;
    }
    if (s.weaponWindowShown && weaponWindowHere && !weaponClosedHere_ && !weapon_) {
        // The weapon window is no child of the board: disabling the board would disable it too.
        showToolWindow(weapon_, this, [this] {
            auto* w = new WeaponWindow(board_->weaponWindowView());
            placeWeaponWindow(w);
            connect(w, &WeaponWindow::weaponChosen, this, [this](game::Weapon weapon) {
                send(game::WeaponChosen{weapon, game::Presser::Person});
            });
            connect(w, &WeaponWindow::helpRequested, this, &BoardWindow::weaponHelpRequested);
            connect(w, &WeaponWindow::closed, this, [this] {
                // Over the network the host says so a moment later: it stays closed meanwhile.
                weaponClosedHere_ = true;
                send(game::WeaponWindowClosed{});
                setEnabled(true);
                if (isVisible()) {
                    activateWindow();
                    setFocus();
                }
            });
            return w;
        });
    } else if ((!s.weaponWindowShown || !weaponWindowHere) && weapon_ && weapon_->isVisible()) {
        weapon_->close(); // the race has ended under it
    }
}

void BoardWindow::showWeaponWindow()
{
    // Asked again while it is up, it comes to the front and the board waits for it again.
    if (send(game::WeaponWindowAsked{}) && weapon_) {
        showToolWindow(weapon_, this, [this] { return weapon_.data(); });
    }
}

void BoardWindow::placeWeaponWindow(WeaponWindow* w)
{
    const QScreen* s = screen();
    if (!s) {
        return;
    }
    const BoardGeometry& g = canvas_->boardGeometry();
    const game::Race& race = board_->race();
    const QPointF half(g.cell() / 2, g.cell() / 2);
    const QPointF farCorner = g.corner({race.settings.lastColumn, race.settings.lastRow}) + half;
    // The board from the window's left edge, where the information panel lies.
    const QRect board(canvas_->mapToGlobal(QPoint(0, 0)),
                      canvas_->mapToGlobal(farCorner.toPoint()));
    std::vector<QRect> players;
    const double r = g.twips(40) + 2;
    for (const game::Racer& p : race.racers) {
        if (p.alive && p.position != game::kNowhere) {
            const QPointF c = g.centre(p.position);
            players.push_back(QRect(canvas_->mapToGlobal((c - QPointF(r, r)).toPoint()),
                                    canvas_->mapToGlobal((c + QPointF(r, r)).toPoint())));
        }
    }
    // Its frame is not known before it is shown: the board window's stands in for it.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    w->placeAt(weaponWindowPlace(w->size().grownBy(frame), board, s->availableGeometry(), players));
}

void BoardWindow::openBox(int id, const game::Box& box)
{
    boxesToOpen_.emplace_back(id, box);
}

void BoardWindow::answerByItself(int id)
{
    QMessageBox* box = nullptr;
    for (const QPointer<QMessageBox>& b : boxes_) {
        if (b && b->property("boxId").toInt() == id) {
            box = b;
        }
    }
    if (!box || !board_->topBox()) {
        return;
    }
    // Boxes are answered from the top down, as a player must: a box under another waits.
    if (*board_->topBox() != id) {
        QTimer::singleShot(game::kSelfClosingBoxMs, box, [this, id] { answerByItself(id); });
        return;
    }
    if (QAbstractButton* b = box->defaultButton()) {
        b->click();
    }
}

std::optional<game::Point> BoardWindow::nodeAt(QPointF at) const
{
    return canvas_->boardGeometry().nodeAt(at);
}

bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != canvas_ && watched != panel_) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* widget = static_cast<QWidget*>(watched);
    auto onCanvas = [&](const QMouseEvent* e) {
        return widget == canvas_ ? e->position()
                                 : QPointF(panel_->mapTo(canvas_, e->position().toPoint()));
    };
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        const std::optional<game::Point> node = nodeAt(onCanvas(e));
        if (e->button() == Qt::LeftButton && node && send(game::NodeClicked{*node})) {
            return true;
        }
    } else if (event->type() == QEvent::MouseMove && watched == canvas_) {
        auto* e = static_cast<QMouseEvent*>(event);
        const std::optional<game::Point> node = nodeAt(onCanvas(e));
        const bool counts = node && board_->clickCounts(*node);
        canvas_->setCursor(counts ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QMainWindow::eventFilter(watched, event);
}

void BoardWindow::startTimer(game::Timer timer, int intervalMs)
{
    if (following()) {
        return; // the host's timers tick for every machine
    }
    QTimer* t = timers_[static_cast<int>(timer)];
    if (!t->isActive()) { // a running timer goes on as it was
        t->setInterval(intervalMs);
        t->start();
    }
}

void BoardWindow::stopTimer(game::Timer timer)
{
    timers_[static_cast<int>(timer)]->stop();
}

bool BoardWindow::timerActive(game::Timer timer) const
{
    return timers_[static_cast<int>(timer)]->isActive();
}

void BoardWindow::playWinSound()
{
    sound_.play();
}

std::optional<std::string> BoardWindow::copyDrawingToClipboard()
{
    if (following()) {
        return followedCopy_; // the host's copy, which this machine's clipboard has nothing of
    }
    return copyToClipboard();
}

void BoardWindow::copyHere()
{
    if (const std::optional<std::string> failed = copyToClipboard()) {
        ui::openBox(
            this,
            {game::Icon::Critical, game::rules::copyFailedText(*failed), game::Buttons::Ok, {}});
    }
}

std::optional<std::string> BoardWindow::copyToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        // The rules' words, as the race's log keeps them: translated when the box shows them.
        return QT_TRANSLATE_NOOP("game", "Буфер обмена недоступен.");
    }
    const QImage picture = canvas_->snapshot();
    clipboard->setImage(picture);
    // setImage reports nothing: what arrived is read back. (Another program may own the
    // clipboard, or the window system may have refused it.)
    if (clipboard->image().size() != picture.size()) {
        return QT_TRANSLATE_NOOP("game", "Рисунок не попал в буфер обмена.");
    }
    return std::nullopt;
}

void BoardWindow::closeBoardWindow()
{
    closing_ = true; // the window goes once the event that closed it has run
}

void BoardWindow::finishRace()
{
    if (ended_) {
        return;
    }
    ended_ = true;
    for (QTimer* t : timers_) {
        t->stop();
    }
    sync();
    boxesToOpen_.clear();
    // Boxes of rules that will never go on: they go without an answer.
    for (const QPointer<QMessageBox>& box : std::exchange(boxes_, {})) {
        if (box) {
            box->disconnect(); // it must not answer into the rules any more
            box->hide();
            box->deleteLater();
        }
    }
    if (weapon_) {
        weapon_->close();
    }
    hide();
    emit raceEnded();
}

void BoardWindow::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> code = boardKeyCode(event->key(), event->modifiers(), event->text());
    if (!code) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    send(game::KeyPressed{*code, game::Presser::Person});
    event->accept();
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    if (ended_ || send(game::CommandGiven{game::Command::CloseWindow, {}})) {
        event->accept();
    } else {
        event->ignore(); // a window or box it opened is still up
    }
}

void BoardWindow::keepRestoredSize(bool centre)
{
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        return;
    }
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The window manager sizes a maximised window (and keeps it so); the fixed size would
        // keep it from maximising.
        if (minimumSize() != QSize(0, 0) ||
            maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        return;
    }
    const QScreen* s = screen();
    if (!s) {
        return;
    }
    // Restored, the border is fixed: the window goes back to its size as created, whatever
    // size it had before it was maximised. Its frame is known by now.
    const QRect area = s->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize client = restoredClientSize(area.size(), frame);
    if (minimumSize() != client || maximumSize() != client) {
        setFixedSize(client);
    }
    if (centre) {
        const QSize outer = client.grownBy(frame);
        move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
}

void BoardWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && boardShown_) {
        keepRestoredSize(true);
        // The window manager tells the restored window's frame a little later, and says
        // nothing Qt would pass on: the size is checked again then.
        for (int ms : {50, 250, 1000}) {
            QTimer::singleShot(ms, this, [this] { keepRestoredSize(false); });
        }
        return;
    }
    // While a window it opened is up (saving, help, a player's weapons) nobody can press a key
    // here, and a computer does not play on behind that window either.
    if (event->type() == QEvent::EnabledChange && board_) {
        send(game::WindowHeld{!isEnabled()});
    }
}

void BoardWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (boardShown_) {
        keepRestoredSize(false); // a window manager that changes the frame moves the window
    }
}

void BoardWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (boardShown_) {
        keepRestoredSize(false); // the frame a restored window has may come after its state
    }
    if (board_) {
        layoutStatusLines();
    }
}

} // namespace ui
