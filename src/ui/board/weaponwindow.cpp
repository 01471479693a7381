#include "weaponwindow.h"

#include "common/fonts.h"
#include "common/language.h"
#include "common/messagebox.h"
#include "common/pictures.h"
#include "common/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace ui {

namespace {

constexpr int kBlinkMs = 500;

// The ring around the blinking indicator.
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
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

QLabel* label(QWidget* parent, const QString& text, int l, int t, int w, int h,
              Qt::Alignment align = Qt::AlignLeft)
{
    auto* lab = new QLabel(text, parent);
    lab->setTextFormat(Qt::PlainText);
    lab->setAlignment(align | Qt::AlignTop);
    placeTw(lab, l, t, w, h);
    return lab;
}

// A count with its caption before it.
QLabel* count(QWidget* parent, const QString& caption, int captionLeft, int top, int width)
{
    label(parent, caption, captionLeft, top, 2775 - captionLeft, 255, Qt::AlignRight);
    QLabel* value = label(parent, QStringLiteral("x"), 2880, top, width, 255);
    return value;
}

QPushButton* button(QWidget* parent, const QString& caption, int l, int t, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    placeTw(b, l, t, w, h);
    return b;
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

} // namespace

WeaponWindow::WeaponWindow(const game::WeaponWindowView& view, QWidget* parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("weaponWindow"));
    setWindowTitle(tr("Бузилки: Weapon Manager"));
    setWindowIcon(pictures::windowIcon());
    setFont(uiFont(8.25));
    build();
    // The layout was made for an outer size of 5040 x 4920; the client area holds every
    // control with the layout's own margins.
    setFixedSize(px(5040), px(4935));
    fill(view);
}

void WeaponWindow::build()
{
    auto* intro = label(this,
                        tr("Сейчас вы находитесь в режиме выбора оружия. Чтобы "
                           "закрыть это окно, нажмите ESC"),
                        120, 120, 4095, 375);
    intro->setWordWrap(true);
    // Two lines of this font need a few pixels more than the place gives; the gap above the
    // frame holds them.
    intro->resize(intro->width(), std::max(intro->height(), intro->heightForWidth(intro->width())));

    playerFrame_ = new QGroupBox(tr("Состояние игрока "), this);
    placeTw(playerFrame_, 120, 600, 4815, 1455);
    // The counts start below the frame's line, which this style draws under the title rather
    // than through it, and come a pixel closer together to stay above its bottom line.
    lives_ = count(playerFrame_, tr("Количество жизней:"), 240, 270, 375);
    shells_ = count(playerFrame_, tr("Количество снарядов для ружья:"), 120, 495, 495);
    mines_ = count(playerFrame_, tr("Количество мин:"), 120, 720, 495);
    pigs_ = count(playerFrame_, tr("Количество свинов:"), 120, 945, 375);
    rockets_ = count(playerFrame_, tr("Количество ракет:"), 120, 1170, 255);

    weaponFrame_ = new QGroupBox(tr("Выбор оружия"), this);
    placeTw(weaponFrame_, 120, 2040, 4815, 1695);
    bazooka_ = button(weaponFrame_, tr("Выстрелить из ружья"), 120, 240, 2175, 375);
    pig_ = button(weaponFrame_, tr("Запуск Боевого Свина"), 2400, 240, 2295, 375);
    mine_ = button(weaponFrame_, tr("Заложить мину"), 120, 720, 2175, 375);
    mine_->setToolTip(tr("Видна только последняя мина"));
    rocket_ = button(weaponFrame_, tr("Запуск ракеты"), 2400, 720, 2295, 375);
    label(weaponFrame_, tr("Чтобы отменить действие, нажмите ESC в главном окне."), 120, 1320, 4575,
          255);

    placeTw(new Ring(this), 120, 3840, 375, 495);
    indicator_ = label(this, QStringLiteral("!"), 240, 3840, 135, 375, Qt::AlignHCenter);
    indicator_->setFont(uiFont(18, true));
    setTextColour(indicator_, QColor(192, 0, 0));

    line_ = label(this, QString(), 600, 3840, 4335, 495);
    line_->setAlignment(Qt::AlignCenter); // the message may take two lines
    line_->setWordWrap(true);
    line_->setFont(uiFont(8.25, true));
    setTextColour(line_, QColor(0, 0, 192));

    QPushButton* close = button(this, tr("Закрыть &ESC"), 120, 4440, 1455, 375);
    // Ends where the next one begins.
    QPushButton* help = button(this, tr("&Справка"), 2040, 4440, 1320, 375);
    QPushButton* info = button(this, tr("&Информация"), 3360, 4440, 1575, 375);

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setInterval(kBlinkMs);

    connect(bazooka_, &QPushButton::clicked, this, [this] { choose(game::Weapon::Bazooka); });
    connect(mine_, &QPushButton::clicked, this, [this] { choose(game::Weapon::Mine); });
    connect(pig_, &QPushButton::clicked, this, [this] { choose(game::Weapon::Pig); });
    connect(rocket_, &QPushButton::clicked, this, [this] { choose(game::Weapon::Rocket); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(help, &QPushButton::clicked, this, &WeaponWindow::helpRequested);
    connect(info, &QPushButton::clicked, this, [this] {
        openBox(this, {game::Icon::Information,
                       game::Text::verbatim(
                           tr("Это окно содержит информацию о текущем состоянии игрока. Вы "
                              "можете выбрать оружие для дальнейшего его использования. Чтобы "
                              "получить дополнительную информацию об оружии откройте справку.")
                               .toStdString()),
                       game::Buttons::Ok,
                       {}});
    });
    connect(blinkTimer_, &QTimer::timeout, this, &WeaponWindow::blink);
}

void WeaponWindow::fill(const game::WeaponWindowView& view)
{
    message_ = shownText(view.message);
    blinkTimer_->start();
    // Disabling the frame greys its buttons with it.
    weaponFrame_->setEnabled(view.weaponsEnabled);
    playerFrame_->setTitle(shownText(view.frameCaption));
    lives_->setText(QString::number(view.lives));
    mines_->setText(QString::number(view.mines));
    mine_->setEnabled(view.mineEnabled);
    shells_->setText(QString::number(view.shells));
    bazooka_->setEnabled(view.bazookaEnabled);
    pigs_->setText(QString::number(view.pigs));
    pig_->setEnabled(view.pigEnabled);
    rockets_->setText(QString::number(view.rockets));
    rocket_->setEnabled(view.rocketEnabled);
}

void WeaponWindow::blink()
{
    // The line stays empty for the first half second; the indicator, shown at first, blinks
    // with a period of one second.
    line_->setText(message_);
    indicatorShown_ = !indicatorShown_;
    indicator_->setVisible(indicatorShown_);
}

void WeaponWindow::choose(game::Weapon weapon)
{
    emit weaponChosen(weapon);
    close();
}

void WeaponWindow::keyPressEvent(QKeyEvent* event)
{
    // The buttons pass Esc on to the window: it closes without arming anything.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

} // namespace ui
