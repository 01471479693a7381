#include "newracedialog.h"

#include "common/fonts.h"
#include "common/namevalidator.h"
#include "common/pictures.h"
#include "common/screen.h"
#include "common/twips.h"
#include "common/wrapbutton.h"
#include "game/texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace ui {

namespace {

constexpr int kScales[] = {100, 150, 200};

const char* const kDefaultNames[8] = {"Шумахер", "Торпеда", "Колобок",  "Метеор",
                                      "Зигзаг",  "Бублик",  "Хрюндель", "Вжух"};

QLabel* label(QWidget* parent, const QString& text, int l, int t, int w, int h, double pt = 8.25,
              bool bold = false)
{
    auto* lab = new QLabel(text, parent);
    lab->setTextFormat(Qt::PlainText);
    lab->setFont(uiFont(pt, bold));
    placeTw(lab, l, t, w, h);
    // The places were measured for another font: never cut a text, let it run a little longer.
    const int need = lab->fontMetrics().horizontalAdvance(text) + 2;
    if (need > lab->width()) {
        lab->resize(need, lab->height());
    }
    return lab;
}

QFrame* box(QWidget* parent, int l, int t, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    placeTw(f, l, t, w, h);
    return f;
}

void setColors(QWidget* w, std::optional<QColor> text, std::optional<QColor> background)
{
    QPalette p = w->palette();
    if (text) {
        p.setColor(QPalette::WindowText, *text);
        p.setColor(QPalette::ButtonText, *text);
    }
    if (background) {
        p.setColor(QPalette::Window, *background);
        p.setColor(QPalette::Button, *background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

NewRaceDialog::NewRaceDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("newRaceDialog"));
    setWindowTitle(QString::fromUtf8(game::kAppTitle));
    setWindowIcon(pictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setModal(false);
    setFont(uiFont(8.25));
    setColors(this, std::nullopt, QColor(255, 255, 255));
    build();
    // Room for every control of the layout, which was made for an outer size of 7230 x 6060,
    // and for the column of the computer's seats, its level and the pace at the right.
    setFixedSize(px(9000), px(6000));
}

void NewRaceDialog::build()
{
    const QColor green(192, 255, 192);
    const QColor blue(0, 0, 255);

    auto* banner = new QLabel(this);
    banner->setPixmap(pictures::banner(devicePixelRatioF()));
    banner->setScaledContents(true);
    // Across the whole window, the computer's column included.
    placeTw(banner, 0, 0, 8985, 1065);
    box(this, 0, 0, 9000, 1095);
    auto* logo = new QLabel(this);
    logo->setPixmap(pictures::logo(devicePixelRatioF()));
    logo->setScaledContents(true);
    placeTw(logo, 480, 120, 855, 735);

    // Right of the logo, not on it.
    label(this, QStringLiteral("Krelvox(R)"), 1395, 0, 1575, 255, 9.75, true);
    // A little lower and taller than measured for the old font: its top clear of the line
    // above, the tail of its "у" inside its place.
    label(this, QStringLiteral("Бузилки™"), 1680, 165, 2415, 525, 24, true);
    label(this, QStringLiteral("Сшибайка"), 2760, 600, 2295, 495, 18, true);
    auto* release = label(this, QStringLiteral("RC 3"), 1560, 720, 735, 255, 12, true);
    setColors(release, blue, std::nullopt);
    build_ = label(this, QStringLiteral("Build"), 4680, 0, 1095, 255, 8.25, true);
    date_ = label(this, QStringLiteral("Выпуск"), 4680, 240, 1935, 255, 8.25, true);

    label(this, QStringLiteral("Выберите количество игроков и их имена:"), 120, 1080, 3615, 255);
    const char* gamerTexts[7] = {"2 игрока",  "3 игрока",  "4 игрока", "5 игроков",
                                 "6 игроков", "7 игроков", "8 игроков"};
    const int gamerWidths[7] = {1095, 1335, 1215, 1215, 1215, 1335, 1215};
    for (int i = 0; i < 7; ++i) {
        auto* op = new QRadioButton(QString::fromUtf8(gamerTexts[i]), this);
        // One below the other without overlapping; the last one as tall as the others, so
        // that its text is not cut at a large scale.
        placeTw(op, 360, 1320 + 240 * i, gamerWidths[i], 240);
        playerCounts_[i] = op;
    }
    playerCounts_[0]->setChecked(true);

    auto* validator = new NameValidator(this);
    for (int i = 0; i < 8; ++i) {
        const int column = i < 4 ? 0 : 1;
        const int row = i % 4;
        label(this, QStringLiteral("#%1").arg(i + 1), column ? 4320 : 1800, 1440 + 360 * row, 255,
              255);
        auto* edit = new QLineEdit(QString::fromUtf8(kDefaultNames[i]), this);
        edit->setMaxLength(NameValidator::kMaxLength);
        edit->setValidator(validator);
        edit->setAccessibleName(QStringLiteral("Имя игрока %1").arg(i + 1));
        placeTw(edit, column ? 4560 : 2040, 1440 + 360 * row, 1935, 285);
        names_[i] = edit;
    }

    // Which seats the computer plays: a column of its own right of the names, in the same
    // rows, for players 1 to 4 and 5 to 8.
    label(this, QStringLiteral("Компьютер:"), 7260, 1080, 1155, 255);
    for (int i = 0; i < 8; ++i) {
        auto* c = new QCheckBox(QStringLiteral("#%1").arg(i + 1), this);
        c->setAccessibleName(QStringLiteral("Компьютер %1").arg(i + 1));
        c->setToolTip(QStringLiteral("За игрока #%1 играет компьютер").arg(i + 1));
        placeTw(c, i < 4 ? 7260 : 7860, 1440 + 360 * (i % 4), 570, 285);
        computer_[i] = c;
    }
    // How well they play: below the seats.
    auto* levelLabel = new QLabel(QStringLiteral("Уровень компьютера:"), this);
    levelLabel->setTextFormat(Qt::PlainText);
    levelLabel->setFont(uiFont(8.25, false));
    levelLabel->setWordWrap(true); // two lines in the seats' narrow column
    placeTw(levelLabel, 7260, 2880, 1215, 495);
    level_ = new QComboBox(this);
    levelLabel->setBuddy(level_);
    level_->addItem(QStringLiteral("Новичок"), 0);
    level_->addItem(QStringLiteral("Любитель"), 1);
    level_->addItem(QStringLiteral("Мастер"), 2);
    level_->setCurrentIndex(1);
    level_->setAccessibleName(QStringLiteral("Уровень компьютера"));
    level_->setToolTip(QStringLiteral("Как хорошо играют все места компьютера"));
    placeTw(level_, 7260, 3405, 1695, 345);
    // How quickly the race goes: below the level, in the same column.
    auto* paceLabel = new QLabel(QStringLiteral("Темп игры:"), this);
    paceLabel->setTextFormat(Qt::PlainText);
    paceLabel->setFont(uiFont(8.25, false));
    placeTw(paceLabel, 7260, 3870, 1215, 255);
    pace_ = new QComboBox(this);
    paceLabel->setBuddy(pace_);
    pace_->addItem(QStringLiteral("Классический"), 0);
    pace_->addItem(QStringLiteral("Быстрый"), 1);
    pace_->setAccessibleName(QStringLiteral("Темп игры"));
    pace_->setToolTip(QStringLiteral("Быстрый темп: короткие паузы, снаряды и свин вдвое "
                                     "быстрее, сообщения идут в список гонки и не ждут ответа"));
    placeTw(pace_, 7260, 4140, 1695, 345);

    box(this, 120, 3000, 2655, 2055);
    auto* mapTitle = label(this, QStringLiteral("Параметры карты:"), 240, 3120, 1575, 255);
    setColors(mapTitle, blue, QColor(255, 255, 255));
    rowsLabel_ = label(this, QStringLiteral("Количество строк:"), 360, 3360, 1575, 255);
    rowsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows_ = new QLineEdit(QStringLiteral("19"), this);
    rows_->setMaxLength(files::kSizeLength);
    rows_->setAccessibleName(rowsLabel_->text());
    placeTw(rows_, 2040, 3360, 495, 285);
    columnsLabel_ = label(this, QStringLiteral("Количество столбцов:"), 240, 3720, 1695, 255);
    columnsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columns_ = new QLineEdit(QStringLiteral("22"), this);
    columns_->setMaxLength(files::kSizeLength);
    columns_->setAccessibleName(columnsLabel_->text());
    placeTw(columns_, 2040, 3720, 495, 285);

    auto check = [this](const char* text, int l, int t, int w, int h, bool checked,
                        const char* tip) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        c->setChecked(checked);
        c->setToolTip(QString::fromUtf8(tip));
        placeTw(c, l, t, w, h);
        return c;
    };
    fullScreen_ =
        check("Поле на весь экран", 240, 4080, 1935, 255, false, "Увеличивает поля на весь экран");

    // How large the board is drawn: the nodes are this many times as far apart.
    QLabel* scaleLabel = label(this, QStringLiteral("Масштаб поля:"), 240, 4470, 1215, 255);
    scale_ = new QComboBox(this);
    // On Linux a screen reader names a combo box by its label, not by its accessible name.
    scaleLabel->setBuddy(scale_);
    for (int percent : kScales) {
        scale_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
    scale_->setAccessibleName(QStringLiteral("Масштаб поля"));
    scale_->setToolTip(QStringLiteral("Во сколько раз крупнее рисуется поле"));
    placeTw(scale_, 1440, 4425, 1095, 345);

    box(this, 2880, 3000, 4215, 2055);
    auto* gameTitle = label(this, QStringLiteral("Параметры игры:"), 3000, 3120, 1695, 255);
    setColors(gameTitle, blue, std::nullopt);
    // The four close rows as tall as their spacing: a check box's square needs that.
    phrases_ = check("Включить прикольные выражения", 3000, 3345, 3375, 240, true,
                     "Показывает прикольные выражения при выбывании игрока");
    manual_ = check("Расставить игроков вручную ", 3000, 3585, 2655, 240, false,
                    "Расставляет игроков на карте вручную");
    guidance_ = check("Включить систему наведения", 3000, 3825, 2775, 240, true,
                      "(Рекомендуется) Выводит окрестность хода игрока, облегчает жизнь игрокам.");
    sound_ = check("Включить звук", 3000, 4065, 2655, 240, true,
                   "Проигрывание tada.wav (в текущей директории) победившему игроку");
    extraMessages_ = check("Выводить дополнительные сообщения", 3000, 4320, 3375, 255, false,
                           "Вывод дополнительных сообщений и подтверждений.");
    field_ = check("Включить магнитное поле", 3000, 4680, 2535, 255, false,
                   "Делает игру прикольнее. Что это такое, читайте в справке");

    auto button = [this](const char* text, int l, int t, int w, int h, QColor background,
                         bool customPointer, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setAutoDefault(false);
        setColors(b, std::nullopt, background);
        if (customPointer) {
            b->setCursor(pictures::pointerCursor());
        }
        if (tip) {
            b->setToolTip(QString::fromUtf8(tip));
        }
        placeTw(b, l, t, w, h);
        return b;
    };
    auto* more =
        button("Дополнительно", 5520, 4560, 1455, 375, QColor(224, 224, 224), false, nullptr);
    // Right of the options, in two lines.
    auto* replay = new WrapButton(QStringLiteral("Просмотреть запись..."), this);
    replay->setAutoDefault(false);
    setColors(replay, std::nullopt, green);
    replay->setCursor(pictures::pointerCursor());
    replay->setToolTip(QStringLiteral("Посмотреть записанную гонку"));
    placeTw(replay, 7260, 4560, 1695, 615);
    connect(replay, &QPushButton::clicked, this, &NewRaceDialog::replayRequested);

    auto* rule = new QFrame(this);
    rule->setAutoFillBackground(true);
    setColors(rule, std::nullopt, Qt::black);
    rule->setGeometry(px(120), px(5160) - 1, px(7080) - px(120), 3);

    label(this,
          QStringLiteral(
              "Перед запуском игры убедитесь, что режим NumLock включен. Читайте справку!"),
          240, 5280, 6255, 255);

    // It ends a little before the load button begins, so the two do not touch.
    auto* start = button("Новая гонка!", 120, 5520, 1500, 375, green, true,
                         "Запуск новой гонки с выбранными параметрами");
    start->setDefault(true);
    load_ = button("Загрузить гонку...", 1680, 5520, 1815, 375, green, true,
                   "Загрузить сохраненную гонку");
    auto* help = button("?  Помощь", 3840, 5520, 1335, 375, green, true, "Открывает помощь");
    auto* exit = button("X  Выход", 5520, 5520, 1455, 375, green, true, "Покинуть игру");

    connect(fullScreen_, &QCheckBox::toggled, this, &NewRaceDialog::fullScreenToggled);
    connect(start, &QPushButton::clicked, this, &NewRaceDialog::startRequested);
    connect(load_, &QPushButton::clicked, this, &NewRaceDialog::loadRequested);
    // At the end of the row, under the column of the computer and the pace.
    auto* network = button("Сетевая гонка...", 7260, 5520, 1695, 375, green, true,
                           "Гонка с друзьями за другими компьютерами");
    connect(network, &QPushButton::clicked, this, &NewRaceDialog::networkRequested);
    connect(help, &QPushButton::clicked, this, &NewRaceDialog::helpRequested);
    connect(more, &QPushButton::clicked, this, &NewRaceDialog::fieldRequested);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void NewRaceDialog::showBoardSize(int columns, int rows)
{
    columns_->setText(QString::number(columns));
    rows_->setText(QString::number(rows));
}

files::Settings NewRaceDialog::settings() const
{
    files::Settings s;
    for (int i = 0; i < 7; ++i) {
        if (playerCounts_[i]->isChecked()) {
            s.playerCount = 2 + i;
        }
    }
    for (int i = 0; i < 8; ++i) {
        s.names[i] = names_[i]->text();
        s.computer[i] = computer_[i]->isChecked();
    }
    s.columns = columns_->text();
    s.rows = rows_->text();
    s.fullScreen = fullScreen_->isChecked();
    s.phrases = phrases_->isChecked();
    s.manualPlacement = manual_->isChecked();
    s.guidance = guidance_->isChecked();
    s.sound = sound_->isChecked();
    s.extraMessages = extraMessages_->isChecked();
    s.field = field_->isChecked();
    s.largeField = largeField_;
    s.verticalField = verticalField_;
    s.hatchedField = hatchedField_;
    s.realTimePig = realTimePig_;
    s.scale = scale_->currentData().toInt();
    s.computerLevel = level_->currentData().toInt();
    s.pace = pace_->currentData().toInt();
    return s;
}

void NewRaceDialog::applySettings(const files::Settings& s)
{
    for (int i = 0; i < 8; ++i) {
        names_[i]->setText(s.names[i].left(NameValidator::kMaxLength));
    }
    if (s.playerCount >= 2 && s.playerCount <= 8) {
        playerCounts_[s.playerCount - 2]->setChecked(true);
    }
    columns_->setText(s.columns);
    rows_->setText(s.rows);
    fullScreen_->setChecked(s.fullScreen);
    phrases_->setChecked(s.phrases);
    manual_->setChecked(s.manualPlacement);
    guidance_->setChecked(s.guidance);
    extraMessages_->setChecked(s.extraMessages);
    sound_->setChecked(s.sound);
    field_->setChecked(s.field);
    largeField_ = s.largeField;
    verticalField_ = s.verticalField;
    hatchedField_ = s.hatchedField;
    realTimePig_ = s.realTimePig;
    for (int i = 0; i < 8; ++i) {
        computer_[i]->setChecked(s.computer[i]);
    }
    const int level = level_->findData(s.computerLevel);
    level_->setCurrentIndex(level >= 0 ? level : 1);
    const int at = scale_->findData(s.scale);
    scale_->setCurrentIndex(at >= 0 ? at : 0);
    const int pace = pace_->findData(s.pace);
    pace_->setCurrentIndex(pace >= 0 ? pace : 0);
}

bool NewRaceDialog::extraMessages() const
{
    return extraMessages_->isChecked();
}

bool NewRaceDialog::fieldOn() const
{
    return field_->isChecked();
}

void NewRaceDialog::showBuild()
{
    build_->setText(QStringLiteral("Билд %1").arg(game::kBuildNumber));
    date_->setText(QStringLiteral("Выпуск: ") + QString::fromUtf8(game::kReleaseDate));
}

void NewRaceDialog::fullScreenToggled()
{
    const bool enabled = !fullScreen_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{columns_, rows_, columnsLabel_, rowsLabel_}) {
        w->setEnabled(enabled);
    }
}

void NewRaceDialog::reject() {}

void NewRaceDialog::showEvent(QShowEvent* event)
{
    // QDialog places a window without a parent by a guess at the frame's size: centre it as
    // the other windows are, once, and leave it where the players move it afterwards.
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void NewRaceDialog::closeEvent(QCloseEvent* event)
{
    // The exit sequence may ask first; it ends the program itself when it goes on.
    event->ignore();
    emit exitRequested();
}

} // namespace ui
