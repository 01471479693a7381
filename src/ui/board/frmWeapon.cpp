/*
 * Builds and runs the dialog in which a weapon is picked. The constructor lays out the controls,
 * connects them and copies one view into them; the counts are not refreshed afterwards. A timer
 * blinks the indicator and puts the message into its label. The weapon buttons go through
 * choose(), which emits the weapon's number and then closes the window. Closing by button, Esc or
 * title bar ends in closeEvent(), which stops the timer and emits unloaded once. The window then
 * deletes itself, so a pointer to it must not be used after that.
 */
#include "frmWeapon.h"

#include "common/fonts.h"
#include "common/messagebox.h"
#include "common/pictures.h"
#include "common/screen.h"
#include "common/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace ui {

namespace {

// The ring drawn around the blinking indicator.
class Ring : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // The inset of half a pixel keeps the whole pen inside the widget: with a width of 25 the
        // ellipse runs from 0.5 to 24.5, and its one-pixel outline from 0 to 25.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// Places are in twips and relative to the parent. Only the horizontal alignment is the caller's
// choice, since top is added to it; a label centred vertically, such as lbl, must have its
// alignment set again afterwards.
QLabel* label(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h,
              Qt::Alignment align = Qt::AlignLeft)
{
    auto* lab = new QLabel(text, parent);
    lab->setObjectName(QString::fromLatin1(name));
    // Without this a QLabel guesses the format, and a text that looks like markup would be
    // rendered as such.
    lab->setTextFormat(Qt::PlainText);
    lab->setAlignment(align | Qt::AlignTop);
    placeTw(lab, l, t, w, h);
    return lab;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                    int h)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    placeTw(b, l, t, w, h);
    return b;
}

// Only the WindowText role changes, the one a label draws its text with. The palette is edited as
// a copy because palette() returns a const reference.
void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

FrmWeapon::FrmWeapon(const game::WeaponManagerView& view, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmWeapon"));
    // Closing deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Бузилки: Weapon Manager"));
    setWindowIcon(pictures::windowIcon());
    setFont(uiFont(8.25));
    // The font must be set before this, because build() measures wrapped text with it, and
    // formLoad() must come after, because it writes through the pointers set here.
    build();
    // The layout was made for an outer size of 5040 x 4920; the client area holds every
    // control with the layout's own margins.
    setFixedSize(px(5040), px(4935));
    formLoad(view);
}

void FrmWeapon::build()
{
    auto* Label1 = label(this, "Label1",
                         QStringLiteral("Сейчас вы находитесь в режиме выбора оружия. Чтобы "
                                        "закрыть это окно, нажмите ESC"),
                         120, 120, 4095, 375);
    // Wrapping has to be on before the height is measured below, or heightForWidth() would not
    // count the second line.
    Label1->setWordWrap(true);
    // Two lines of this font need a few pixels more than the place gives; the gap above the
    // frame holds them.
    Label1->resize(Label1->width(),
                   std::max(Label1->height(), Label1->heightForWidth(Label1->width())));

    GFrame = new QGroupBox(QStringLiteral("Состояние игрока "), this);
    GFrame->setObjectName(QStringLiteral("GFrame"));
    placeTw(GFrame, 120, 600, 4815, 1455);
    const Qt::Alignment right = Qt::AlignRight;
    // The captions end at the same place, 240 + 2535 = 120 + 2655 = 2775, and the values start at
    // 2880, which leaves a gap of 105 twips. Each "x" is replaced by formLoad() before the
    // constructor returns.
    label(GFrame, "Label2", QStringLiteral("Количество жизней:"), 240, 240, 2535, 255, right);
    lblLifes = label(GFrame, "lblLifes", QStringLiteral("x"), 2880, 240, 375, 255);
    label(GFrame, "Label3", QStringLiteral("Количество снарядов для ружья:"), 120, 480, 2655, 255,
          right);
    lblBazuka = label(GFrame, "lblBazuka", QStringLiteral("x"), 2880, 480, 495, 255);
    label(GFrame, "Label4", QStringLiteral("Количество мин:"), 120, 720, 2655, 255, right);
    lblMine = label(GFrame, "lblMine", QStringLiteral("x"), 2880, 720, 495, 255);
    label(GFrame, "Label5", QStringLiteral("Количество свинов:"), 120, 960, 2655, 255, right);
    lblSwin = label(GFrame, "lblSwin", QStringLiteral("x"), 2880, 960, 375, 255);
    label(GFrame, "Label6", QStringLiteral("Количество ракет:"), 120, 1200, 2655, 255, right);
    lblRocket = label(GFrame, "lblRocket", QStringLiteral("x"), 2880, 1200, 255, 255);

    Frame1 = new QGroupBox(QStringLiteral("Выбор оружия"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setProperty("tag", QStringLiteral("f"));
    // The frame above ends at 600 + 1455 = 2055, so the two frames share a strip of 15 twips.
    placeTw(Frame1, 120, 2040, 4815, 1695);
    cmdBazuka =
        button(Frame1, "cmdBazuka", QStringLiteral("Выстрелить из ружья"), 120, 240, 2175, 375);
    cmdSwin =
        button(Frame1, "cmdSwin", QStringLiteral("Запуск Боевого Свина"), 2400, 240, 2295, 375);
    cmdBomb = button(Frame1, "cmdBomb", QStringLiteral("Заложить мину"), 120, 720, 2175, 375);
    cmdBomb->setToolTip(QStringLiteral("Видна только последняя мина"));
    cmdRocket = button(Frame1, "cmdRocket", QStringLiteral("Запуск ракеты"), 2400, 720, 2295, 375);
    for (QPushButton* b : {cmdBazuka, cmdSwin, cmdBomb, cmdRocket}) {
        b->setProperty("tag", QStringLiteral("f"));
    }
    label(Frame1, "Label7", QStringLiteral("Чтобы отменить действие, нажмите ESC в главном окне."),
          120, 1320, 4575, 255);

    // Made before lblIndicator, so that the later sibling lies on top of the ring. Both are
    // centred on the same vertical line: 120 + 375 / 2 and 240 + 135 / 2 are each 307.5.
    auto* Shape1 = new Ring(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    placeTw(Shape1, 120, 3840, 375, 495);

    lblIndicator =
        label(this, "lblIndicator", QStringLiteral("!"), 240, 3840, 135, 375, Qt::AlignHCenter);
    lblIndicator->setFont(uiFont(18, true));
    setTextColour(lblIndicator, QColor(192, 0, 0));

    lbl = label(this, "lbl", QString(), 600, 3840, 4335, 495);
    lbl->setAlignment(Qt::AlignCenter); // the status may take two lines
    lbl->setWordWrap(true);
    lbl->setFont(uiFont(8.25, true));
    setTextColour(lbl, QColor(0, 0, 192));

    Command1 = button(this, "Command1", QStringLiteral("Закрыть &ESC"), 120, 4440, 1455, 375);
    Command3 = button(this, "Command3", QStringLiteral("&Справка"), 2040, 4440, 1335, 375);
    Command2 = button(this, "Command2", QStringLiteral("&Информация"), 3360, 4440, 1575, 375);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);

    // The numbers are the modes that weaponChosen declares, not the order on the form: the mine is
    // 2 and the pig is 3, although the pig's button is created second.
    connect(cmdBazuka, &QPushButton::clicked, this, [this] { choose(1); });
    connect(cmdBomb, &QPushButton::clicked, this, [this] { choose(2); });
    connect(cmdSwin, &QPushButton::clicked, this, [this] { choose(3); });
    connect(cmdRocket, &QPushButton::clicked, this, [this] { choose(4); });
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &FrmWeapon::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmWeapon::helpRequested);
    connect(Timer, &QTimer::timeout, this, &FrmWeapon::Timer_Timer);
}

void FrmWeapon::formLoad(const game::WeaponManagerView& view)
{
    // N is the phase of the blink: 0 while the indicator is visible, 1 while it is hidden. The
    // label starts visible, so the first tick hides it.
    N = 0;
    Mes = QString::fromStdString(view.mes);
    Timer->start();

    // Disabling the frame greys its buttons with it.
    Frame1->setEnabled(view.weaponsEnabled);
    GFrame->setTitle(QString::fromStdString(view.frameCaption));

    lblLifes->setText(QString::number(view.lifes));
    lblMine->setText(QString::number(view.mine));
    // A button can be pressed only if both its own flag and the frame's flag are true; enabling a
    // child of a disabled frame leaves it disabled.
    cmdBomb->setEnabled(view.bombEnabled);
    lblBazuka->setText(QString::number(view.bazuka));
    cmdBazuka->setEnabled(view.bazukaEnabled);
    lblSwin->setText(QString::number(view.swin));
    cmdSwin->setEnabled(view.swinEnabled);
    lblRocket->setText(QString::number(view.rocket));
    cmdRocket->setEnabled(view.rocketEnabled);
}

// The first tick, after 500 ms, fills in the message and hides the mark; the second shows the mark
// again, so a full blink takes 1000 ms.
void FrmWeapon::Timer_Timer()
{
    lbl->setText(Mes);
    if (N == 1) {
        lblIndicator->show();
        N = 0;
    } else {
        lblIndicator->hide();
        N = 1;
    }
}

// The order matters to listeners: weaponChosen comes while the window is still open, and unloaded
// follows from inside close(). A directly connected slot must not delete the window, since close()
// still runs on it.
void FrmWeapon::choose(int mode)
{
    emit weaponChosen(mode);
    close();
}

void FrmWeapon::Command2_Click()
{
    messageBox(this, game::Icon::Information,
               QStringLiteral("Это окно содержит информацию о текущем состоянии игрока. Вы "
                              "можете выбрать оружие для дальнейшего его использования. Чтобы "
                              "получить дополнительную информацию об оружии откройте справку."));
}

void FrmWeapon::keyPressEvent(QKeyEvent* event)
{
    // The keys of the buttons pass Esc on to the window.
    if (event->key() == Qt::Key_Escape) {
        // No weaponChosen is sent on this way out, only unloaded.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmWeapon::showEvent(QShowEvent* event)
{
    // A window can be shown more than once, for example after being hidden; centring only the
    // first time leaves it where the user has moved it.
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void FrmWeapon::closeEvent(QCloseEvent* event)
{
    Timer->stop();
    event->accept();
    // Deletion is deferred until after this event, so another close could still arrive; the flag
    // keeps unloaded from being sent twice.
    if (!unloaded_) {
        unloaded_ = true;
        emit unloaded();
    }
}

} // namespace ui
