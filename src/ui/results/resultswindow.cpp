/*
 * Shows how a race ended: a heading, a table of players, the final board, a chart of lives and a
 * row of buttons. Everything is built once in the constructor from the EndedRace the window owns,
 * and afterwards only the note, the rematch button and the table's height change. The table is
 * filled and its columns are sized before the window's width is worked out from them. Apart from
 * closing, the buttons only send signals; whoever listens starts the rematch, the replay or the
 * saving.
 */
#include "resultswindow.h"

#include "boardpicture.h"
#include "common/colors.h"
#include "common/fonts.h"
#include "common/language.h"
#include "common/pictures.h"
#include "groupedheader.h"
#include "liveschart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

using game::Cause;

// The hits' columns, in the order of the weapon window, then the ram; the losses' columns in
// the order of the causes.
constexpr Cause kHitColumns[5] = {Cause::Shell, Cause::Rocket, Cause::Mine, Cause::Pig, Cause::Ram};
// Must stay in step with kHitColumns, since both are read with the same index. The macro only
// marks the words for translation; tr() looks them up when the table is filled.
const char* const kHitNames[5] = {QT_TRANSLATE_NOOP("ui::ResultsWindow", "ружьё"),
                                  QT_TRANSLATE_NOOP("ui::ResultsWindow", "ракета"),
                                  QT_TRANSLATE_NOOP("ui::ResultsWindow", "мина"),
                                  QT_TRANSLATE_NOOP("ui::ResultsWindow", "свин"),
                                  QT_TRANSLATE_NOOP("ui::ResultsWindow", "таран")};
// Read with the number of the cause itself, so a change in the order of the causes must be made
// here too.
const char* const kLossNames[game::kCauseCount] = {QT_TRANSLATE_NOOP("ui::ResultsWindow", "край"),
                                                   QT_TRANSLATE_NOOP("ui::ResultsWindow", "таран"),
                                                   QT_TRANSLATE_NOOP("ui::ResultsWindow", "снаряд"),
                                                   QT_TRANSLATE_NOOP("ui::ResultsWindow", "ракета"),
                                                   QT_TRANSLATE_NOOP("ui::ResultsWindow", "мина"),
                                                   QT_TRANSLATE_NOOP("ui::ResultsWindow", "свин")};

// Plain text, because player names and file paths end up in such labels: a name like <b>x</b> must
// show as typed.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// How a player's race ended, in a word or two.
QString outText(const game::ResultRow& row, const game::RaceResults& results,
                const game::Race& race)
{
    // The winner is tested first, as he is not out and would otherwise read as still in play.
    // Without a winner the comparison is false for every row.
    if (results.winner == row.player) {
        return ResultsWindow::tr("победил");
    }
    if (!row.out) {
        return ResultsWindow::tr("в игре");
    }
    // Out, but with no cause recorded: only the general word can be given.
    if (!row.how) {
        return ResultsWindow::tr("выбыл");
    }
    const QString cause = gameText(game::causeName(row.how->cause));
    // Somebody else did it, so his name follows the cause, as in "cause: name".
    if (row.how->by && *row.how->by != row.player) {
        return cause + QStringLiteral(": ") +
               QString::fromStdString(race.racers[*row.how->by].name);
    }
    // What is left has no author or the player himself as author. The edge stays a bare word, any
    // other cause is marked as his own.
    if (row.how->cause != Cause::Edge) {
        return ResultsWindow::tr("%1 (свой)").arg(cause); // his own mine or pig
    }
    return cause;
}

// A centred number for a table cell; the table takes ownership once the item is set.
QTableWidgetItem* figure(int value)
{
    auto* item = new QTableWidgetItem(QString::number(value));
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

QString outcomeText(const game::RaceResults& results, const game::Race& race)
{
    // An ending marked as won but without a winner leaves the switch and gets the same closing
    // sentence as a log that stops while the race is running.
    switch (results.end) {
    case game::RaceEnd::Won:
        if (results.winner) {
            return ResultsWindow::tr("Победил игрок %1")
                .arg(QString::fromStdString(race.racers[*results.winner].name));
        }
        break;
    case game::RaceEnd::NobodyLeft:
        return ResultsWindow::tr("Победителя нет: последние игроки выбыли разом");
    case game::RaceEnd::Abandoned:
        return ResultsWindow::tr("Гонка прервана, победителя нет");
    case game::RaceEnd::Left:
        return ResultsWindow::tr("Гонка оставлена ради сохранённой, победителя нет");
    case game::RaceEnd::Running:
        break;
    }
    return ResultsWindow::tr("Запись обрывается до конца гонки");
}

ResultsWindow::ResultsWindow(EndedRace race, QWidget* parent)
    : QWidget(parent, Qt::Window), race_(std::move(race))
{
    setObjectName(QStringLiteral("resultsWindow"));
    setWindowTitle(tr("Итоги гонки"));
    setWindowIcon(pictures::windowIcon());
    // Closing deletes the window, so whoever keeps a pointer to it needs one that notices.
    setAttribute(Qt::WA_DeleteOnClose);
    // Worked out from the member, since the parameter has been moved from by now. Heading, table
    // and chart all use this one copy.
    const game::RaceResults results = race_.results();

    auto* heading = plainLabel(outcomeText(results, race_.race), this);
    heading->setFont(uiFont(12, true));
    int moves = 0;
    // The summary counts the moves of all players together, while the table gives them for each.
    for (const game::PlayerTally& t : race_.tally.players()) {
        moves += t.moves;
    }
    auto* summary = plainLabel(
        tr("Сыграно кругов: %1, ходов: %2").arg(race_.tally.roundsPlayed()).arg(moves), this);

    table_ = new QTableWidget(this);
    table_->setAccessibleName(tr("Игроки гонки"));
    // Has to come before the width is summed up below, because it settles the column widths.
    fillTable(results);

    auto* picture = new BoardPicture(race_.race.settings, race_.shown, this);
    picture->setAccessibleName(tr("Поле в конце гонки"));
    std::vector<std::string> names;
    for (const game::Racer& r : race_.race.racers) {
        names.push_back(r.name);
    }
    chart_ = new LivesChart(std::move(names), results.lives, results.endedMidRound, this);

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(plainLabel(tr("Поле в конце гонки:"), this));
    pictureColumn->addWidget(picture, 1);
    auto* chartColumn = new QVBoxLayout;
    chartColumn->addWidget(plainLabel(tr("Жизни по кругам:"), this));
    chartColumn->addWidget(chart_, 1);
    auto* pictures = new QHBoxLayout;
    // Equal stretch gives the board and the chart the same share of the width.
    pictures->addLayout(pictureColumn, 1);
    pictures->addLayout(chartColumn, 1);

    note_ = plainLabel(QString(), this);
    note_->setWordWrap(true);
    // Hidden while empty, so the note takes no space until tell() has something to say.
    note_->hide();

    rematch_ = new QPushButton(tr("Ещё раз"), this);
    rematch_->setToolTip(tr("Новая гонка с теми же игроками и настройками"));
    auto* replay = new QPushButton(tr("Просмотреть запись"), this);
    replay->setToolTip(tr("Посмотреть эту гонку ещё раз с начала"));
    auto* save = new QPushButton(tr("Сохранить запись..."), this);
    save->setToolTip(tr("Записать гонку в файл, чтобы посмотреть её потом"));
    auto* close = new QPushButton(tr("Закрыть"), this);
    for (QPushButton* b : {rematch_, replay, save, close}) {
        b->setAutoDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4); // narrow enough to stand beside the dialog on a 1024 px screen
    buttons->addWidget(rematch_);
    buttons->addWidget(replay);
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 6, 8);
    layout->addWidget(heading);
    layout->addWidget(summary);
    layout->addWidget(table_);
    // The only row with a stretch: height gained by enlarging the window goes to the board and the
    // chart.
    layout->addLayout(pictures, 1);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    connect(rematch_, &QPushButton::clicked, this, &ResultsWindow::rematchRequested);
    connect(replay, &QPushButton::clicked, this, &ResultsWindow::replayRequested);
    connect(save, &QPushButton::clicked, this, &ResultsWindow::saveRequested);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // As wide as the table, as tall as the pictures want, within the screen.
    const QMargins m = layout->contentsMargins();
    // Starts with the table's frame on both sides; the columns and the layout's margins are added
    // to it.
    int width = 2 * table_->frameWidth();
    for (int c = 0; c < table_->columnCount(); ++c) {
        width += table_->columnWidth(c);
    }
    width += m.left() + m.right();
    const QScreen* s = screen();
    // 40 by 60 px of the free screen area are left over: 1024 by 768 allows 984 by 708. Without a
    // screen a fixed size serves.
    const QSize room = s ? s->availableGeometry().size() - QSize(40, 60) : QSize(1024, 700);
    // The wider of the table and the layout's own wish wins, and the pictures get 60 px above the
    // height the layout asks for.
    resize(QSize(std::max(width, sizeHint().width()), sizeHint().height() + 60).boundedTo(room));
}

// Fills the table in a fixed order: counts, headings, cells, fonts, then sizes. Each size depends
// on what was set before it.
void ResultsWindow::fillTable(const game::RaceResults& results)
{
    // The counts come first, because an item set outside them would not be stored.
    table_->setColumnCount(ColumnCount);
    table_->setRowCount(static_cast<int>(results.rows.size()));
    auto* header = new GroupedHeader(table_);
    table_->setHorizontalHeader(header);
    // Each heading carries two texts: the whole one as its ordinary text and the short one for
    // GroupedHeader to draw.
    auto heading = [&](int column, const QString& whole, const QString& shown, const QString& tip) {
        auto* item = new QTableWidgetItem(whole);
        item->setData(Qt::UserRole, shown);
        item->setToolTip(tip);
        table_->setHorizontalHeaderItem(column, item);
    };
    heading(Place, tr("Место"), tr("Место"), {});
    heading(Name, tr("Игрок"), tr("Игрок"), {});
    heading(Seat, tr("Играл"), tr("Играл"), tr("Человек или компьютер"));
    heading(Out, tr("Итог"), tr("Итог"), tr("Победил, в игре или чем выбит и кем"));
    heading(Lives, tr("Жизни"), tr("Жизни"), tr("Жизней осталось"));
    heading(Moves, tr("Ходы"), tr("Ходы"), tr("Сделано ходов"));
    for (int i = 0; i < 5; ++i) {
        const QString name = tr(kHitNames[i]);
        // Index 4 is the ram, the last of kHitColumns. Its tip speaks of players knocked out, the
        // others of hits scored.
        heading(FirstHit + i, tr("Попадания: %1").arg(name), name,
                i == 4 ? tr("Сколько других игроков забил тараном")
                       : tr("Сколько раз попал в других: %1").arg(name));
    }
    for (int i = 0; i < game::kCauseCount; ++i) {
        const QString name = tr(kLossNames[i]);
        const QString cause = gameText(game::causeName(static_cast<Cause>(i)));
        heading(FirstLoss + i, tr("Потеряно жизней: %1").arg(cause), name,
                tr("Сколько жизней отнял %1").arg(cause));
    }
    // Both ends of a group are inclusive, hence the + 4 for five hit columns and the - 1 for the
    // losses.
    header->setGroups({{FirstHit, FirstHit + 4, tr("Попадания")},
                       {FirstLoss, FirstLoss + game::kCauseCount - 1, tr("Потеряно жизней")}});

    // The discs are drawn for the screen's pixel density, so that they stay sharp when it is
    // scaled.
    const qreal ratio = devicePixelRatioF();
    for (int r = 0; r < static_cast<int>(results.rows.size()); ++r) {
        const game::ResultRow& row = results.rows[r];
        table_->setItem(r, Place, figure(row.place));
        auto* name =
            new QTableWidgetItem(QIcon(colorDisc(game::playerColor(row.player), 12, ratio)),
                                 QString::fromStdString(row.name));
        table_->setItem(r, Name, name);
        table_->setItem(r, Seat,
                        new QTableWidgetItem(row.computer ? tr("компьютер") : tr("человек")));
        table_->setItem(r, Out, new QTableWidgetItem(outText(row, results, race_.race)));
        table_->setItem(r, Lives, figure(row.livesLeft));
        table_->setItem(r, Moves, figure(row.figures.moves));
        for (int i = 0; i < 5; ++i) {
            // The hits are stored by cause, so the column goes through kHitColumns to find its
            // figure; the losses below use the column's index directly.
            table_->setItem(r, FirstHit + i, figure(row.figures.hits[int(kHitColumns[i])]));
        }
        for (int i = 0; i < game::kCauseCount; ++i) {
            table_->setItem(r, FirstLoss + i, figure(row.figures.livesLost[i]));
        }
    }
    // Runs over every cell and takes for granted that each has an item. A new column must be
    // filled in the loop above, or item() returns null here.
    for (int r = 0; r < table_->rowCount(); ++r) {
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            // Replaces the default flags, which would also allow editing and dragging.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (results.winner == results.rows[r].player) {
                // Bold is set before the columns are measured, as bold text is wider and could be
                // cut off otherwise.
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
    }
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setIconSize(QSize(12, 12));
    table_->setWordWrap(false);
    // Contents first, then the group titles: fitGroupTitles only adds to the widths it finds, and
    // measuring again after it would undo them.
    table_->resizeColumnsToContents();
    header->fitGroupTitles();
    table_->resizeRowsToContents();
    // No current cell, so the window does not open with a row picked out.
    table_->setCurrentCell(-1, -1);
    // The height is fixed to hold every row, so there is nothing to scroll vertically.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fitTableHeight();
}

void ResultsWindow::fitTableHeight()
{
    // Exactly as tall as its rows: the pictures take the rest.
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int r = 0; r < table_->rowCount(); ++r) {
        height += table_->rowHeight(r);
    }
    int across = 2 * table_->frameWidth();
    for (int c = 0; c < table_->columnCount(); ++c) {
        across += table_->columnWidth(c);
    }
    // A table too narrow for its columns gets a horizontal scroll bar, which would cover the last
    // row without extra height. Columns and frame of 702 px in a table of 650 need it, in one of
    // 702 they do not.
    if (across > table_->width()) {
        height += table_->horizontalScrollBar()->sizeHint().height();
    }
    // Setting the height asks for a new layout, and this runs at every resize, so an unchanged
    // height is left alone.
    if (table_->height() != height || table_->minimumHeight() != height) {
        table_->setFixedHeight(height);
    }
}

// A new width can bring the horizontal scroll bar or take it away, so the table's height is worked
// out again.
void ResultsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTableHeight();
}

// While the button is disabled its tool tip gives the reason; when it is allowed, `why` is ignored
// and the usual tip returns.
void ResultsWindow::allowRematch(bool allowed, const QString& why)
{
    rematch_->setEnabled(allowed);
    rematch_->setToolTip(allowed ? tr("Новая гонка с теми же игроками и настройками") : why);
}

// A new note replaces the one before, and an empty one hides the line again.
void ResultsWindow::tell(const QString& note)
{
    note_->setText(note);
    note_->setVisible(!note.isEmpty());
}

} // namespace ui
