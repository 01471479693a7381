#include "replaywindow.h"

#include "board/boardcanvas.h"
#include "board/boardgeometry.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "common/language.h"
#include "common/messagebox.h"
#include "common/pictures.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr int kPanelWidth = 129; // the board window's panel: the board begins right of it
constexpr int kDiscPixels = 12;
constexpr double kLargestScale = 3.0;

QLabel* lineLabel(QWidget* parent, QColor foreground, QColor background, bool bold = true)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(8.25, bold));
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, foreground);
    pal.setColor(QPalette::Window, background);
    l->setPalette(pal);
    return l;
}

// A box's text on one line, for the status line.
QString oneLine(const QString& text)
{
    return displayText(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

} // namespace

ReplayWindow::ReplayWindow(game::RaceLog log, const QString& title, QWidget* parent)
    : QMainWindow(parent), replay_(std::make_unique<game::Replay>(std::move(log))),
      pace_(std::make_unique<game::ReplayPace>(*replay_))
{
    setObjectName(QStringLiteral("replayWindow"));
    setWindowTitle(title);
    setWindowIcon(pictures::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(uiFont(8.25));

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* boardSide = new QVBoxLayout;
    boardSide->setSpacing(0);
    canvas_ = new BoardCanvas(central);
    canvas_->setObjectName(QStringLiteral("replayBoard"));
    canvas_->setAccessibleName(tr("Поле записи"));
    canvas_->setBoard(&replay_->board());
    canvas_->setGeometryOfBoard(BoardGeometry(1.0));
    canvas_->setMinimumSize(kPanelWidth + 200, 200);
    canvas_->installEventFilter(this);
    boardSide->addWidget(canvas_, 1);
    statusLine_ = lineLabel(central, QColor(255, 0, 0), QColor(192, 255, 255));
    turnLine_ = lineLabel(central, QColor(255, 0, 0), QColor(255, 255, 255));
    boardSide->addWidget(statusLine_);
    boardSide->addWidget(turnLine_);
    row->addLayout(boardSide, 1);

    auto* column = new QWidget(central);
    column->setFixedWidth(280);
    buildControls(column);
    row->addWidget(column);
    setCentralWidget(central);
    buildPanel();

    lastBox_ = new QLabel(this);
    lastBox_->setTextFormat(Qt::PlainText);
    lastBox_->setAccessibleName(tr("Последнее сообщение"));
    statusBar()->addWidget(lastBox_, 1);

    clock_.setSingleShot(true);
    connect(&clock_, &QTimer::timeout, this, &ReplayWindow::advance);
    resize(1000, 700);
    present();
    play();
}

ReplayWindow::~ReplayWindow() = default;

void ReplayWindow::buildPanel()
{
    // Over the columns left of the board, as in the board window.
    auto* panel = new QGroupBox(tr("Запись гонки"), canvas_);
    panel->setObjectName(QStringLiteral("replayPanel"));
    panel->setFont(uiFont(8.25, true));
    panel->setAutoFillBackground(true);
    QPalette fp = panel->palette();
    fp.setColor(QPalette::Window, QColor(224, 224, 224));
    panel->setPalette(fp);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* who = new QLabel(tr("Текущий игрок:"), panel);
    who->setTextFormat(Qt::PlainText);
    layout->addWidget(who);
    currentName_ = new QLabel(panel);
    currentName_->setTextFormat(Qt::PlainText);
    layout->addWidget(currentName_);
    auto* lives = new QLabel(tr("Количество жизней:"), panel);
    lives->setTextFormat(Qt::PlainText);
    layout->addWidget(lives);
    currentLives_ = new QLabel(panel);
    currentLives_->setTextFormat(Qt::PlainText);
    currentLives_->setFont(uiFont(13.5, true));
    layout->addWidget(currentLives_);
    roster_ = new QListWidget(panel);
    roster_->setAccessibleName(tr("Игроки"));
    roster_->setFocusPolicy(Qt::NoFocus);
    roster_->setSelectionMode(QAbstractItemView::NoSelection);
    roster_->setIconSize(QSize(kDiscPixels, kDiscPixels));
    layout->addWidget(roster_, 1);
    panel->setGeometry(0, 0, kPanelWidth, canvas_->height());
}

void ReplayWindow::buildControls(QWidget* column)
{
    auto* layout = new QVBoxLayout(column);
    auto* controls = new QGroupBox(tr("Просмотр"), column);
    auto* inside = new QVBoxLayout(controls);
    auto* buttons = new QHBoxLayout;
    playButton_ = new QPushButton(tr("Пауза"), controls);
    stepButton_ = new QPushButton(tr("Шаг"), controls);
    stepButton_->setToolTip(tr("Одно событие гонки"));
    endButton_ = new QPushButton(tr("В конец"), controls);
    endButton_->setToolTip(tr("Сразу к концу гонки"));
    for (QPushButton* b : {playButton_, stepButton_, endButton_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    inside->addLayout(buttons);
    auto* speedRow = new QHBoxLayout;
    auto* speedLabel = new QLabel(tr("Скорость:"), controls);
    speedLabel->setTextFormat(Qt::PlainText);
    speedRow->addWidget(speedLabel);
    speeds_ = new QButtonGroup(this);
    for (int times : {1, 4, 16}) {
        auto* b = new QRadioButton(QStringLiteral("×%1").arg(times), controls);
        b->setAccessibleName(tr("Скорость ×%1").arg(times));
        b->setChecked(times == speed_);
        speeds_->addButton(b, times);
        speedRow->addWidget(b);
    }
    speedRow->addStretch(1);
    inside->addLayout(speedRow);
    position_ = new QLabel(controls);
    position_->setTextFormat(Qt::PlainText);
    inside->addWidget(position_);
    layout->addWidget(controls);

    auto* said = new QLabel(tr("Сообщения гонки:"), column);
    said->setTextFormat(Qt::PlainText);
    layout->addWidget(said);
    boxes_ = new QListWidget(column);
    boxes_->setAccessibleName(tr("Сообщения гонки"));
    boxes_->setWordWrap(true);
    boxes_->setAlternatingRowColors(true); // one box from the next
    said->setBuddy(boxes_);
    layout->addWidget(boxes_, 1);

    connect(playButton_, &QPushButton::clicked, this, [this] { playing_ ? pause() : play(); });
    connect(stepButton_, &QPushButton::clicked, this, &ReplayWindow::stepOnce);
    connect(endButton_, &QPushButton::clicked, this, &ReplayWindow::toEnd);
    connect(speeds_, &QButtonGroup::idClicked, this, &ReplayWindow::setSpeed);
}

int ReplayWindow::nextDelayMs() const
{
    const int64_t wait = pace_->nextAt() - pace_->now();
    return static_cast<int>((wait + speed_ / 2) / speed_);
}

void ReplayWindow::play()
{
    if (replay_->atEnd()) {
        return;
    }
    playing_ = true;
    schedule();
    present();
}

void ReplayWindow::pause()
{
    playing_ = false;
    clock_.stop();
    present();
}

void ReplayWindow::stepOnce()
{
    pause();
    advance();
}

void ReplayWindow::toEnd()
{
    pause();
    while (pace_->step()) {
    }
    advance(); // says the end
}

void ReplayWindow::setSpeed(int times)
{
    speed_ = std::max(1, times);
    if (QAbstractButton* b = speeds_->button(speed_)) {
        b->setChecked(true);
    }
    if (playing_) {
        schedule(); // the wait begins again at the new pace
    }
}

void ReplayWindow::schedule()
{
    clock_.start(nextDelayMs());
}

void ReplayWindow::advance()
{
    pace_->step();
    present();
    if (replay_->atEnd() || replay_->refused()) {
        playing_ = false;
        clock_.stop();
        present();
        if (!ended_) {
            ended_ = true;
            emit reachedEnd();
        }
        return;
    }
    if (playing_) {
        schedule();
    }
}

void ReplayWindow::present()
{
    const game::Board& board = replay_->board();
    const game::BoardState& s = board.state();
    const game::BoardView v = game::boardView(board.race(), s);
    canvas_->sync();
    statusLine_->setText(displayText(shownText(s.statusLine)));
    turnLine_->setText(displayText(shownText(s.turnLine)));
    turnLine_->setVisible(s.turnLineVisible);

    const qreal ratio = devicePixelRatioF();
    // A name longer than the panel ends in an ellipsis, whole in its tool tip and accessible name.
    const QString name = shownText(v.panelName);
    const QFontMetrics fm = currentName_->fontMetrics();
    const bool cut = fm.horizontalAdvance(name) > currentName_->contentsRect().width();
    currentName_->setText(
        cut ? fm.elidedText(name, Qt::ElideRight, currentName_->contentsRect().width()) : name);
    currentName_->setToolTip(cut ? name : QString());
    currentName_->setAccessibleName(cut ? name : QString());
    currentLives_->setText(QString::fromStdString(v.panelLives));
    if (v.roster != shownRoster_) {
        roster_->clear();
        for (const game::RosterRow& r : v.roster) {
            roster_->addItem(
                new QListWidgetItem(QIcon(colorDisc(game::playerColor(r.player), kDiscPixels, ratio)),
                                    QString::fromStdString(r.text)));
        }
        shownRoster_ = v.roster;
    }

    const auto& shown = replay_->boxes();
    for (; boxesShown_ < shown.size(); ++boxesShown_) {
        const game::Replay::ShownBox& b = shown[boxesShown_];
        auto* item = new QListWidgetItem(displayText(shownText(b.box.text)));
        item->setToolTip(tr("Событие %1").arg(b.event + 1));
        boxes_->addItem(item);
        boxes_->scrollToBottom();
        lastBox_->setText(tr("Сообщение: %1").arg(oneLine(shownText(b.box.text))));
    }

    const size_t total = replay_->log().events.size();
    position_->setText(tr("Событие %1 из %2").arg(replay_->position()).arg(total));
    const bool more = !replay_->atEnd() && !replay_->refused();
    playButton_->setText(playing_ ? tr("Пауза") : tr("Пуск"));
    playButton_->setEnabled(more);
    stepButton_->setEnabled(more);
    endButton_->setEnabled(more);
}

void ReplayWindow::fitBoard()
{
    const game::RaceSettings& s = replay_->board().race().settings;
    const double across = (s.lastColumn - game::kFirstColumn) * BoardGeometry::kCellPixels;
    const double down = s.lastRow * BoardGeometry::kCellPixels;
    const double fit =
        std::min((canvas_->width() - BoardGeometry::kPanelRight - 12) / std::max(1.0, across),
                 (canvas_->height() - 12) / std::max(1.0, down));
    const double scale = std::clamp(fit, 0.25, kLargestScale);
    if (std::abs(scale - canvas_->boardGeometry().scale()) > 1e-9) {
        canvas_->setGeometryOfBoard(BoardGeometry(scale));
    }
}

bool ReplayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && event->type() == QEvent::Resize) {
        fitBoard();
        if (auto* panel = canvas_->findChild<QGroupBox*>(QStringLiteral("replayPanel"))) {
            panel->setGeometry(0, 0, kPanelWidth, canvas_->height());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ReplayWindow::closeEvent(QCloseEvent* event)
{
    clock_.stop();
    playing_ = false;
    event->accept();
    emit closed();
}

} // namespace ui
