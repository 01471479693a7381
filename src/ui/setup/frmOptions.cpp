/*
 * Builds the dialog that sets up a race and turns its controls into a started race on the board.
 * The constructor lays out the controls through build(), which connects their signals last; from
 * then on cmdStart_Click() and StartRace() read the controls, fill the shared race_ and bring up
 * the board window obtained from board_. settings() and applySettings() carry a subset of the same
 * controls to and from files::Settings, with applied_ holding the values that have no control read
 * here. A start with an unsuitable board size stops before the dialog hides, so the players can
 * correct it and press again. Closing goes through closeEvent(), where exitHandler_ may refuse.
 */
#include "frmOptions.h"

#include "board/frmMain.h"
#include "common/fonts.h"
#include "common/messagebox.h"
#include "common/namevalidator.h"
#include "common/pictures.h"
#include "common/twips.h"
#include "files/number.h"
#include "game/texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

const char* const kDefaultNames[8] = {"Шумахер", "Торпеда", "Колобок",  "Метеор",
                                      "Зигзаг",  "Бублик",  "Хрюндель", "Вжух"};

// The object name is read as UTF-8 because some callers pass Cyrillic names; box() takes Latin-1
// ones only. The left edge stays where it was placed, so a widened label grows to the right.
QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
              double pt = 8.25, bool bold = false)
{
    auto* lab = new QLabel(text, parent);
    lab->setObjectName(QString::fromUtf8(name));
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

QFrame* box(QWidget* parent, const char* name, int l, int t, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    placeTw(f, l, t, w, h);
    return f;
}

// An empty optional leaves that colour as it is. Both the window and the button roles are set, so
// one helper serves labels, frames and buttons alike.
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
        // A child widget does not paint its Window colour by itself; without this the new
        // background would not show on a label or frame.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

} // namespace

// The provider is only stored here and first called when a race starts. Font and background are
// set before build(), so the children inherit them.
FrmOptions::FrmOptions(game::Race& race, BoardProvider board, QWidget* parent)
    : QDialog(parent), race_(race), board_(std::move(board))
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QString::fromUtf8(game::kAppTitle));
    setWindowIcon(pictures::windowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setModal(false);
    setFont(uiFont(8.25));
    setColors(this, std::nullopt, QColor(255, 255, 255));
    build();
    // Room for every control of the layout, which was made for an outer size of 7230 x 6060.
    setFixedSize(px(7215), px(6000));
}

// Every control gets the dialog as parent, so Qt deletes them with it. Sibling widgets stack in
// order of creation: each frame is made before the controls inside it, or it would lie over them
// and take their clicks.
void FrmOptions::build()
{
    const QColor green(192, 255, 192);
    const QColor blue(0, 0, 255);

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(pictures::banner(devicePixelRatioF()));
    Image1->setScaledContents(true);
    placeTw(Image1, 0, 0, 7185, 1065);
    box(this, "Shape3", 0, 0, 7215, 1095);
    auto* Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(pictures::logo(devicePixelRatioF()));
    Image2->setScaledContents(true);
    placeTw(Image2, 480, 120, 855, 735);

    label(this, "Label1", QStringLiteral("Krelvox(R)"), 1200, 0, 1575, 255, 9.75, true);
    label(this, "Label2", QStringLiteral("Бузилки™"), 1680, 120, 2415, 495, 24, true);
    label(this, "Label3", QStringLiteral("Сшибайка"), 2760, 600, 2295, 495, 18, true);
    auto* Label4 = label(this, "Label4", QStringLiteral("RC 3"), 1560, 720, 735, 255, 12, true);
    setColors(Label4, blue, std::nullopt);
    lblBuild = label(this, "lblBuild", QStringLiteral("Build"), 4680, 0, 1095, 255, 8.25, true);
    lblDate = label(this, "lblDate", QStringLiteral("Выпуск"), 4680, 240, 1935, 255, 8.25, true);

    label(this, "Метка1", QStringLiteral("Выберите количество игроков и их имена:"), 120, 1080,
          3615, 255);
    const char* gamerTexts[7] = {"2 игрока",  "3 игрока",  "4 игрока", "5 игроков",
                                 "6 игроков", "7 игроков", "8 игроков"};
    const int gamerWidths[7] = {1095, 1335, 1215, 1215, 1215, 1335, 1215};
    // Button i stands for i + 2 players. The buttons share one parent, so Qt keeps them exclusive
    // without a group. The last is lower than the others: it starts at 1320 + 240 * 6 = 2760 and
    // ends at 2955, just above the frame at 3000, where a height of 255 would reach 3015.
    for (int i = 0; i < 7; ++i) {
        auto* op = new QRadioButton(QString::fromUtf8(gamerTexts[i]), this);
        op->setObjectName(QStringLiteral("opGamers(%1)").arg(i));
        placeTw(op, 360, 1320 + 240 * i, gamerWidths[i], i == 6 ? 195 : 255);
        opGamers[i] = op;
    }
    opGamers[0]->setChecked(true);

    auto* validator = new NameValidator(this);
    for (int i = 0; i < 8; ++i) {
        // Four names to a column: i = 5 gives column 1, row 1, so "#6" stands at the right, at
        // 1440 + 360 = 1800 twips from the top.
        const int column = i < 4 ? 0 : 1;
        const int row = i % 4;
        // The temporary byte array behind constData() lives until the whole call ends, and label()
        // copies the name into a QString, so the pointer is not used after that.
        label(this, QStringLiteral("Метка%1").arg(5 + i).toUtf8().constData(),
              QStringLiteral("#%1").arg(i + 1), column ? 4320 : 1800, 1440 + 360 * row, 255, 255);
        auto* edit = new QLineEdit(QString::fromUtf8(kDefaultNames[i]), this);
        edit->setObjectName(QStringLiteral("txt(%1)").arg(i));
        edit->setMaxLength(NameValidator::kMaxLength);
        edit->setValidator(validator);
        edit->setAccessibleName(QStringLiteral("Имя игрока %1").arg(i + 1));
        placeTw(edit, column ? 4560 : 2040, 1440 + 360 * row, 1935, 285);
        txt[i] = edit;
    }

    box(this, "Shape1", 120, 3000, 2655, 2055);
    auto* Metka3 = label(this, "Метка3", QStringLiteral("Параметры карты:"), 240, 3120, 1575, 255);
    setColors(Metka3, blue, QColor(255, 255, 255));
    lblH = label(this, "lblH", QStringLiteral("Количество строк:"), 360, 3360, 1575, 255);
    lblH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtH = new QLineEdit(QStringLiteral("19"), this);
    txtH->setObjectName(QStringLiteral("txtH"));
    txtH->setMaxLength(2);
    txtH->setAccessibleName(lblH->text());
    placeTw(txtH, 2040, 3360, 495, 285);
    lblW = label(this, "lblW", QStringLiteral("Количество столбцов:"), 240, 3720, 1695, 255);
    lblW->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtW = new QLineEdit(QStringLiteral("22"), this);
    txtW->setObjectName(QStringLiteral("txtW"));
    txtW->setMaxLength(2);
    txtW->setAccessibleName(lblW->text());
    placeTw(txtW, 2040, 3720, 495, 285);

    // The initial state is set here, before the connections at the end of build(), so creating a
    // box does not run its click step or write to race_.
    auto check = [this](const char* name, const char* text, int l, int t, int w, int h,
                        bool checked, const char* tip) {
        auto* c = new QCheckBox(QString::fromUtf8(text), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(checked);
        c->setToolTip(QString::fromUtf8(tip));
        placeTw(c, l, t, w, h);
        return c;
    };
    chkMaxMap = check("chkMaxMap", "Поле на весь экран", 240, 4080, 1935, 255, false,
                      "Увеличивает поля на весь экран");

    box(this, "Shape2", 2880, 3000, 4215, 2055);
    auto* Metka4 = label(this, "Метка4", QStringLiteral("Параметры игры:"), 3000, 3120, 1695, 255);
    setColors(Metka4, blue, std::nullopt);
    chkX = check("chkX", "Включить прикольные выражения", 3000, 3360, 3375, 195, true,
                 "Показывает прикольные выражения при выбывании игрока");
    chkManual = check("chkManual", "Расставить игроков вручную ", 3000, 3600, 2655, 195, false,
                      "Расставляет игроков на карте вручную");
    chkSelTarg = check("chkSelTarg", "Включить систему наведения", 3000, 3840, 2775, 195, true,
                       "(Рекомендуется) Выводит окрестность хода игрока, облегчает жизнь игрокам.");
    chkSound = check("chkSound", "Включить звук", 3000, 4080, 2655, 195, true,
                     "Проигрывание tada.wav (в текущей директории) победившему игроку");
    chkAdv = check("chkAdv", "Выводить дополнительные сообщения", 3000, 4320, 3375, 255, false,
                   "Вывод дополнительных сообщений и подтверждений.");
    chkMagnit = check("chkMagnit", "Включить магнитное поле", 3000, 4680, 2535, 255, false,
                      "Делает игру прикольнее. Что это такое, читайте в справке");

    auto button = [this](const char* name, const char* text, int l, int t, int w, int h,
                         QColor background, bool customPointer, const char* tip) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise and would take over
        // Enter when focused; this leaves cmdStart as the default button.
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
    cmdMore = button("cmdMore", "Дополнительно", 5520, 4560, 1455, 375, QColor(224, 224, 224),
                     false, nullptr);

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setAutoFillBackground(true);
    setColors(Line1, std::nullopt, Qt::black);
    // The height is three pixels at any scale, centred on the place at 5160. The width is a
    // difference of two converted places, so the right end falls exactly on px(7080) despite
    // rounding.
    Line1->setGeometry(px(120), px(5160) - 1, px(7080) - px(120), 3);

    label(this, "Метка2",
          QStringLiteral(
              "Перед запуском игры убедитесь, что режим NumLock включен. Читайте справку!"),
          240, 5280, 6255, 255);

    cmdStart = button("cmdStart", "Новая гонка!", 120, 5520, 1575, 375, green, true,
                      "Запуск новой гонки с выбранными параметрами");
    cmdStart->setDefault(true);
    cmdLoad = button("cmdLoad", "Загрузить гонку...", 1680, 5520, 1815, 375, green, true,
                     "Загрузить сохраненную гонку");
    cmdLoad->setEnabled(false);
    cmdHelp =
        button("cmdHelp", "?  Помощь", 3840, 5520, 1335, 375, green, true, "Открывает помощь");
    cmdExit = button("cmdExit", "X  Выход", 5520, 5520, 1455, 375, green, true, "Покинуть игру");

    // Connected only after all initial states are set. The help and field buttons merely pass
    // their click on as a signal for the owner to answer.
    connect(chkMaxMap, &QCheckBox::toggled, this, &FrmOptions::chkMaxMap_Click);
    connect(chkAdv, &QCheckBox::toggled, this, &FrmOptions::chkAdv_Click);
    connect(chkMagnit, &QCheckBox::toggled, this, &FrmOptions::chkMagnit_Click);
    connect(cmdStart, &QPushButton::clicked, this, &FrmOptions::cmdStart_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &FrmOptions::helpRequested);
    connect(cmdMore, &QPushButton::clicked, this, &FrmOptions::moreRequested);
    // close() leads to closeEvent(), so this button and the window's own close button ask the same
    // exit handler.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

files::Settings FrmOptions::settings() const
{
    // Starting from the applied copy keeps every field that is not overwritten below.
    files::Settings s = applied_;
    for (int i = 0; i < 7; ++i) {
        if (opGamers[i]->isChecked()) {
            s.playerCount = 2 + i;
        }
    }
    for (int i = 0; i < 8; ++i) {
        s.names[i] = txt[i]->text();
    }
    s.phrases = chkX->isChecked();
    s.guidance = chkSelTarg->isChecked();
    s.sound = chkSound->isChecked();
    s.extraMessages = chkAdv->isChecked();
    return s;
}

void FrmOptions::applySettings(const files::Settings& s)
{
    // Kept whole, since settings() builds its result on it.
    applied_ = s;
    for (int i = 0; i < 8; ++i) {
        txt[i]->setText(s.names[i].left(NameValidator::kMaxLength));
    }
    // A count outside 2 to 8 would index past opGamers, so it leaves the current choice alone. A
    // count of 5 checks opGamers[3].
    if (s.playerCount >= 2 && s.playerCount <= 8) {
        opGamers[s.playerCount - 2]->setChecked(true);
    }
    chkX->setChecked(s.phrases);
    chkSelTarg->setChecked(s.guidance);
    // toggled is emitted only when the state really changes, so race_.AdvOn is written here only
    // then; StartRace() writes it in any case.
    chkAdv->setChecked(s.extraMessages);
    chkSound->setChecked(s.sound);
}

// With the full-screen box ticked StartRace() computes the size itself, so the typed numbers are
// locked but kept, and count again once it is unticked.
void FrmOptions::chkMaxMap_Click()
{
    const bool enabled = !chkMaxMap->isChecked();
    txtW->setEnabled(enabled);
    txtH->setEnabled(enabled);
    lblW->setEnabled(enabled);
    lblH->setEnabled(enabled);
}

// This flag and MagnitOn reach race_ at once; the other choices wait for StartRace(), which also
// writes these two again.
void FrmOptions::chkAdv_Click()
{
    race_.AdvOn = chkAdv->isChecked();
}

void FrmOptions::chkMagnit_Click()
{
    race_.MagnitOn = chkMagnit->isChecked();
}

void FrmOptions::cmdStart_Click()
{
    race_.CurG = 1;
    StartRace();
}

// Works in two parts: it reads the choices and checks the size, then hides the dialog and starts
// the board. A refusal returns between the two, with the player fields of race_ already written;
// the next press writes them anew.
void FrmOptions::StartRace()
{
    // Asked for at each start and not kept in a member, because the board window may have been
    // destroyed since the last race.
    FrmMain* board = board_();
    const QSize outer = board->maximizedOuterSizeTwips();
    const double W = outer.width();
    const double H = outer.height();

    int index = 0;
    for (int i = 0; i < 7; ++i) {
        if (opGamers[i]->isChecked()) {
            index = i;
        }
    }
    race_.NumGamers = static_cast<int16_t>(2 + index);
    race_.ShowPhrases = chkX->isChecked();
    race_.SelTargOn = chkSelTarg->isChecked();
    race_.SoundOn = chkSound->isChecked();
    // Players in G count from 1, the edits from 0. An empty name is replaced by a numbered one: an
    // empty third edit gives "Игрок 3".
    for (int i = 1; i <= race_.NumGamers; ++i) {
        const QString name = txt[i - 1]->text();
        race_.G[i].Name = name.isEmpty() ? "Игрок " + std::to_string(i) : name.toStdString();
    }

    // Rounded before the checks, so the limits are compared with the whole numbers that the race
    // will use.
    double columns = files::roundHalfEven(files::readNumber(txtW->text().toStdString()));
    double rows = files::roundHalfEven(files::readNumber(txtH->text().toStdString()));
    race_.MagnitOn = chkMagnit->isChecked();

    if (chkMaxMap->isChecked()) {
        // One column per 300 twips of width less 8, one row per 300 of height less 5. A board of
        // 15360 x 11520 twips gives 51.2 - 8 = 43.2, so 43 columns, and 38.4 - 5 = 33.4, so 33
        // rows.
        columns = files::roundHalfEven(W / 300 - 8);
        rows = files::roundHalfEven(H / 300 - 5);
    } else {
        // Only the first failing check is reported, columns before rows. The smallest board is 11
        // x 10; the upper limits are the unrounded full-screen values, so with 43.2 a width of 43
        // passes and 44 is refused.
        const char* refusal = nullptr;
        if (columns < 11) {
            refusal = "Количество столбцов слишком мало!";
        } else if (columns > W / 300 - 8) {
            refusal = "Количество столбцов слишком велико!";
        } else if (rows < 10) {
            refusal = "Количество строк слишком мало!";
        } else if (rows > H / 300 - 5) {
            refusal = "Количество строк слишком велико!";
        }
        if (refusal) {
            messageBox(this, game::Icon::Information, QString::fromUtf8(refusal));
            return;
        }
        // Shows the players the rounded numbers actually used.
        txtW->setText(QString::number(static_cast<int>(columns)));
        txtH->setText(QString::number(static_cast<int>(rows)));
    }

    game::BoardState& state = board->board().state();
    // Done after the size checks, so a refused start leaves the board's state untouched, and after
    // MagnitOn has been taken from its box.
    game::prepareMagnitShape(race_, state.MagnitShape, state.magnitFill);

    hide();
    // MW is 7 more than the columns chosen, while MH is the rows as they are: 22 x 19 gives MW =
    // 29 and MH = 19.
    race_.MW = static_cast<int16_t>(columns + 7);
    race_.MH = static_cast<int16_t>(rows);
    // The box asks for placing by hand, so the flag is its opposite.
    race_.Placed = !chkManual->isChecked();
    race_.AdvOn = chkAdv->isChecked();
    board->showForRace();
    // The size, players and options are all in race_ by now, and the window height, in twips, is
    // stored before FLoad() runs on the board. Keep this order when adding a setting.
    game::InitRace(race_);
    state.windowHeight = outer.height();
    board->board().FLoad();
    board->syncView();
}

// QDialog answers Esc with reject(), which would hide the dialog without closeEvent() and so
// without asking the exit handler.
void FrmOptions::reject() {}

// Accepts the event itself and does not pass it to QDialog::closeEvent(), which closes through
// reject(): as that is empty here, the dialog would stay open. With no handler set it closes
// without asking.
void FrmOptions::closeEvent(QCloseEvent* event)
{
    if (exitHandler_ && !exitHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace ui
