#include "newracedialog.h"

#include "common/fonts.h"
#include "common/language.h"
#include "common/namevalidator.h"
#include "common/pictures.h"
#include "common/screen.h"
#include "common/twips.h"
#include "common/wrapbutton.h"
#include "game/texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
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

// The label's text, in the width it was placed with or as much more as the text needs.
void fitText(QLabel* lab, const QString& text)
{
    lab->setText(text);
    const int placed = lab->property("placedWidth").toInt();
    const int need = lab->fontMetrics().horizontalAdvance(text) + 2;
    lab->resize(std::max(placed, need), lab->height());
}

// A label placed in twips. The places were measured for another font: a text never is cut, it
// runs a little longer instead (see fitText).
QLabel* label(QWidget* parent, const QString& text, int l, int t, int w, int h, double pt = 8.25,
              bool bold = false)
{
    auto* lab = new QLabel(parent);
    lab->setTextFormat(Qt::PlainText);
    lab->setFont(uiFont(pt, bold));
    placeTw(lab, l, t, w, h);
    lab->setProperty("placedWidth", lab->width());
    fitText(lab, text);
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
    setWindowIcon(pictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setModal(false);
    setFont(uiFont(8.25));
    setColors(this, std::nullopt, QColor(255, 255, 255));
    build();
    retranslate();
    // Room for every control of the layout, which was made for an outer size of 7230 x 6060,
    // for the column of the computer's seats, its level and the pace at the right, and for the
    // row of the language under the buttons.
    setFixedSize(px(9000), px(6450));
}

void NewRaceDialog::translated(std::function<void()> setTexts)
{
    setTexts();
    texts_.push_back(std::move(setTexts));
}

void NewRaceDialog::build()
{
    const QColor green(192, 255, 192);
    const QColor blue(0, 0, 255);
    // A label whose text is one of ours, in the language the dialog speaks.
    auto text = [this](const char* source, int l, int t, int w, int h, double pt = 8.25,
                       bool bold = false) {
        QLabel* lab = label(this, QString(), l, t, w, h, pt, bold);
        translated([lab, source] { fitText(lab, tr(source)); });
        return lab;
    };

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
    // above (the English title's ascenders too), the tail of its "у" inside its place.
    text(QT_TR_NOOP("Бузилки™"), 1680, 180, 2415, 525, 24, true);
    text(QT_TR_NOOP("Сшибайка"), 2760, 600, 2295, 495, 18, true);
    auto* release = label(this, QStringLiteral("RC 3"), 1560, 720, 735, 255, 12, true);
    setColors(release, blue, std::nullopt);
    build_ = label(this, QStringLiteral("Build"), 4680, 0, 1095, 255, 8.25, true);
    date_ = label(this, QString(), 4680, 240, 1935, 255, 8.25, true);
    translated([this] {
        if (!buildShown_) {
            fitText(date_, tr("Выпуск"));
            return;
        }
        fitText(build_, tr("Билд %1").arg(game::kBuildNumber));
        fitText(date_, tr("Выпуск: %1").arg(QString::fromUtf8(game::kReleaseDate)));
    });

    text(QT_TR_NOOP("Выберите количество игроков и их имена:"), 120, 1080, 3615, 255);
    static const char* const gamerTexts[7] = {QT_TR_NOOP("2 игрока"),  QT_TR_NOOP("3 игрока"),
                                              QT_TR_NOOP("4 игрока"),  QT_TR_NOOP("5 игроков"),
                                              QT_TR_NOOP("6 игроков"), QT_TR_NOOP("7 игроков"),
                                              QT_TR_NOOP("8 игроков")};
    const int gamerWidths[7] = {1095, 1335, 1215, 1215, 1215, 1335, 1215};
    for (int i = 0; i < 7; ++i) {
        auto* op = new QRadioButton(this);
        translated([op, i] { op->setText(tr(gamerTexts[i])); });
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
        // The names stay as they are whatever the language: they are the players'.
        auto* edit = new QLineEdit(QString::fromUtf8(kDefaultNames[i]), this);
        edit->setMaxLength(NameValidator::kMaxLength);
        edit->setValidator(validator);
        translated([edit, i] { edit->setAccessibleName(tr("Имя игрока %1").arg(i + 1)); });
        placeTw(edit, column ? 4560 : 2040, 1440 + 360 * row, 1935, 285);
        names_[i] = edit;
    }

    // Which seats the computer plays: a column of its own right of the names, in the same
    // rows, for players 1 to 4 and 5 to 8.
    text(QT_TR_NOOP("Компьютер:"), 7260, 1080, 1155, 255);
    for (int i = 0; i < 8; ++i) {
        auto* c = new QCheckBox(QStringLiteral("#%1").arg(i + 1), this);
        translated([c, i] {
            c->setAccessibleName(tr("Компьютер %1").arg(i + 1));
            c->setToolTip(tr("За игрока #%1 играет компьютер").arg(i + 1));
        });
        placeTw(c, i < 4 ? 7260 : 7860, 1440 + 360 * (i % 4), 570, 285);
        computer_[i] = c;
    }
    // How well they play: below the seats.
    auto* levelLabel = new QLabel(this);
    levelLabel->setTextFormat(Qt::PlainText);
    levelLabel->setFont(uiFont(8.25, false));
    levelLabel->setWordWrap(true); // two lines in the seats' narrow column
    placeTw(levelLabel, 7260, 2880, 1215, 495);
    level_ = new QComboBox(this);
    levelLabel->setBuddy(level_);
    level_->addItem(QString(), 0);
    level_->addItem(QString(), 1);
    level_->addItem(QString(), 2);
    level_->setCurrentIndex(1);
    translated([this, levelLabel] {
        levelLabel->setText(tr("Уровень компьютера:"));
        level_->setItemText(0, tr("Новичок"));
        level_->setItemText(1, tr("Любитель"));
        level_->setItemText(2, tr("Мастер"));
        level_->setAccessibleName(tr("Уровень компьютера"));
        level_->setToolTip(tr("Как хорошо играют все места компьютера"));
    });
    placeTw(level_, 7260, 3405, 1695, 345);
    // How quickly the race goes: below the level, in the same column.
    auto* paceLabel = new QLabel(this);
    paceLabel->setTextFormat(Qt::PlainText);
    paceLabel->setFont(uiFont(8.25, false));
    placeTw(paceLabel, 7260, 3870, 1215, 255);
    pace_ = new QComboBox(this);
    paceLabel->setBuddy(pace_);
    pace_->addItem(QString(), 0);
    pace_->addItem(QString(), 1);
    translated([this, paceLabel] {
        paceLabel->setText(tr("Темп игры:"));
        pace_->setItemText(0, tr("Классический"));
        pace_->setItemText(1, tr("Быстрый"));
        pace_->setAccessibleName(tr("Темп игры"));
        pace_->setToolTip(tr("Быстрый темп: короткие паузы, снаряды и свин вдвое быстрее, "
                             "сообщения идут в список гонки и не ждут ответа"));
    });
    placeTw(pace_, 7260, 4140, 1695, 345);

    box(this, 120, 3000, 2655, 2055);
    auto* mapTitle = text(QT_TR_NOOP("Параметры карты:"), 240, 3120, 1575, 255);
    setColors(mapTitle, blue, QColor(255, 255, 255));
    rowsLabel_ = text(QT_TR_NOOP("Количество строк:"), 360, 3360, 1575, 255);
    rowsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rows_ = new QLineEdit(QStringLiteral("19"), this);
    rows_->setMaxLength(files::kSizeLength);
    placeTw(rows_, 2040, 3360, 495, 285);
    columnsLabel_ = text(QT_TR_NOOP("Количество столбцов:"), 240, 3720, 1695, 255);
    columnsLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columns_ = new QLineEdit(QStringLiteral("22"), this);
    columns_->setMaxLength(files::kSizeLength);
    placeTw(columns_, 2040, 3720, 495, 285);
    translated([this] {
        rows_->setAccessibleName(rowsLabel_->text());
        columns_->setAccessibleName(columnsLabel_->text());
    });

    auto check = [this](const char* caption, int l, int t, int w, int h, bool checked,
                        const char* tip) {
        auto* c = new QCheckBox(this);
        c->setChecked(checked);
        translated([c, caption, tip] {
            c->setText(tr(caption));
            c->setToolTip(tr(tip));
        });
        placeTw(c, l, t, w, h);
        return c;
    };
    fullScreen_ = check(QT_TR_NOOP("Поле на весь экран"), 240, 4080, 1935, 255, false,
                        QT_TR_NOOP("Увеличивает поля на весь экран"));

    // How large the board is drawn: the nodes are this many times as far apart.
    QLabel* scaleLabel = text(QT_TR_NOOP("Масштаб поля:"), 240, 4470, 1215, 255);
    scale_ = new QComboBox(this);
    // On Linux a screen reader names a combo box by its label, not by its accessible name.
    scaleLabel->setBuddy(scale_);
    for (int percent : kScales) {
        scale_->addItem(QStringLiteral("%1 %").arg(percent), percent);
    }
    translated([this] {
        scale_->setAccessibleName(tr("Масштаб поля"));
        scale_->setToolTip(tr("Во сколько раз крупнее рисуется поле"));
    });
    placeTw(scale_, 1440, 4425, 1095, 345);

    box(this, 2880, 3000, 4215, 2055);
    auto* gameTitle = text(QT_TR_NOOP("Параметры игры:"), 3000, 3120, 1695, 255);
    setColors(gameTitle, blue, std::nullopt);
    // The four close rows as tall as their spacing: a check box's square needs that.
    phrases_ = check(QT_TR_NOOP("Включить прикольные выражения"), 3000, 3345, 3375, 240, true,
                     QT_TR_NOOP("Показывает прикольные выражения при выбывании игрока"));
    manual_ = check(QT_TR_NOOP("Расставить игроков вручную "), 3000, 3585, 2655, 240, false,
                    QT_TR_NOOP("Расставляет игроков на карте вручную"));
    guidance_ = check(
        QT_TR_NOOP("Включить систему наведения"), 3000, 3825, 2775, 240, true,
        QT_TR_NOOP("(Рекомендуется) Выводит окрестность хода игрока, облегчает жизнь игрокам."));
    sound_ = check(QT_TR_NOOP("Включить звук"), 3000, 4065, 2655, 240, true,
                   QT_TR_NOOP("Проигрывание tada.wav (в текущей директории) победившему игроку"));
    extraMessages_ = check(QT_TR_NOOP("Выводить дополнительные сообщения"), 3000, 4320, 3375, 255,
                           false, QT_TR_NOOP("Вывод дополнительных сообщений и подтверждений."));
    field_ = check(QT_TR_NOOP("Включить магнитное поле"), 3000, 4680, 2535, 255, false,
                   QT_TR_NOOP("Делает игру прикольнее. Что это такое, читайте в справке"));

    auto button = [this](const char* caption, int l, int t, int w, int h, QColor background,
                         bool customPointer, const char* tip) {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);
        setColors(b, std::nullopt, background);
        if (customPointer) {
            b->setCursor(pictures::pointerCursor());
        }
        translated([b, caption, tip] {
            b->setText(tr(caption));
            if (tip) {
                b->setToolTip(tr(tip));
            }
        });
        placeTw(b, l, t, w, h);
        return b;
    };
    auto* more = button(QT_TR_NOOP("Дополнительно"), 5520, 4560, 1455, 375, QColor(224, 224, 224),
                        false, nullptr);
    // Right of the options, in two lines.
    auto* replay = new WrapButton(this);
    replay->setAutoDefault(false);
    setColors(replay, std::nullopt, green);
    replay->setCursor(pictures::pointerCursor());
    translated([replay] {
        replay->setText(tr("Просмотреть запись..."));
        replay->setToolTip(tr("Посмотреть записанную гонку"));
    });
    placeTw(replay, 7260, 4560, 1695, 615);
    connect(replay, &QPushButton::clicked, this, &NewRaceDialog::replayRequested);

    auto* rule = new QFrame(this);
    rule->setAutoFillBackground(true);
    setColors(rule, std::nullopt, Qt::black);
    rule->setGeometry(px(120), px(5160) - 1, px(7080) - px(120), 3);

    text(QT_TR_NOOP("Перед запуском игры убедитесь, что режим NumLock включен. Читайте справку!"),
         240, 5280, 6255, 255);

    // It ends a little before the load button begins, so the two do not touch.
    auto* start = button(QT_TR_NOOP("Новая гонка!"), 120, 5520, 1500, 375, green, true,
                         QT_TR_NOOP("Запуск новой гонки с выбранными параметрами"));
    start->setDefault(true);
    load_ = button(QT_TR_NOOP("Загрузить гонку..."), 1680, 5520, 1815, 375, green, true,
                   QT_TR_NOOP("Загрузить сохраненную гонку"));
    auto* help = button(QT_TR_NOOP("?  Помощь"), 3840, 5520, 1335, 375, green, true,
                        QT_TR_NOOP("Открывает помощь"));
    auto* exit = button(QT_TR_NOOP("X  Выход"), 5520, 5520, 1455, 375, green, true,
                        QT_TR_NOOP("Покинуть игру"));

    // The language of the windows, in both languages and each language by its own name, so
    // that whoever reads neither of the other finds it: in a row of its own under the network
    // button, its label at its left.
    auto* languageLabel =
        label(this, QStringLiteral("Язык / Language:"), 5520, 6030, 1695, 255, 8.25, false);
    languageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    language_ = new QComboBox(this);
    languageLabel->setBuddy(language_);
    language_->addItem(QStringLiteral("Русский"), languageCode(Language::Russian));
    language_->addItem(QStringLiteral("English"), languageCode(Language::English));
    language_->setAccessibleName(QStringLiteral("Язык / Language"));
    placeTw(language_, 7260, 5985, 1695, 345);
    connect(language_, &QComboBox::activated, this, [this] {
        if (const std::optional<Language> chosen =
                languageOfCode(language_->currentData().toString())) {
            emit languageChosen(*chosen);
        }
    });

    connect(fullScreen_, &QCheckBox::toggled, this, &NewRaceDialog::fullScreenToggled);
    connect(start, &QPushButton::clicked, this, &NewRaceDialog::startRequested);
    connect(load_, &QPushButton::clicked, this, &NewRaceDialog::loadRequested);
    // At the end of the row, under the column of the computer and the pace.
    auto* network = button(QT_TR_NOOP("Сетевая гонка..."), 7260, 5520, 1695, 375, green, true,
                           QT_TR_NOOP("Гонка с друзьями за другими компьютерами"));
    connect(network, &QPushButton::clicked, this, &NewRaceDialog::networkRequested);
    connect(help, &QPushButton::clicked, this, &NewRaceDialog::helpRequested);
    connect(more, &QPushButton::clicked, this, &NewRaceDialog::fieldRequested);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void NewRaceDialog::retranslate()
{
    setWindowTitle(gameText(game::kAppTitle));
    for (const std::function<void()>& setTexts : texts_) {
        setTexts();
    }
}

void NewRaceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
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
    s.language = language_->currentData().toString();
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
    const int language = language_->findData(s.language);
    language_->setCurrentIndex(language >= 0 ? language : 0);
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
    buildShown_ = true;
    retranslate();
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
