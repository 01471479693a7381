#include "splashwindow.h"

#include "game/texts.h"
#include "ui/common/fonts.h"
#include "ui/common/outline.h"
#include "ui/common/pictures.h"
#include "ui/common/screen.h"
#include "ui/common/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

namespace ui {

namespace {

constexpr int kShownForMs = 4000;

const QColor kPaleGreen(192, 255, 192);
const QColor kBlue(0, 0, 255);
const QColor kPaleCyan(192, 255, 255);
const QColor kOrange(255, 192, 128);

QLabel* addLabel(QWidget* parent, const QString& text, QRect twipsRect, const QColor& colour,
                 const QFont& font, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Texts hang from the top of their place, so a line taller than its label loses only
    // the empty space under the letters.
    label->setAlignment(align | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setText(text);
    placeTw(label, twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    return label;
}

void addPicture(QWidget* parent, const QPixmap& picture, QRect twipsRect)
{
    auto* image = new QLabel(parent);
    image->setScaledContents(true);
    image->setPixmap(picture);
    placeTw(image, twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
}

// Labels that follow their text: a right-aligned one keeps its right edge, so the text still
// ends where the layout puts it.
QLabel* sizeToText(QLabel* label)
{
    const QRect place = label->geometry();
    QRect fitted(place.topLeft(), label->sizeHint());
    if (label->alignment() & Qt::AlignRight) {
        fitted.moveRight(place.right());
    }
    label->setGeometry(fitted);
    return label;
}

} // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(7380), px(4170));
    setFont(uiFont());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(pal);

    frame_ = new QFrame(this);
    frame_->setAutoFillBackground(true);
    QPalette framePal = frame_->palette();
    framePal.setColor(QPalette::Window, Qt::black);
    frame_->setPalette(framePal);
    placeTw(frame_, 150, 60, 7080, 4050);
    frame_->installEventFilter(this);

    // The frame around the date is only a drawing: clicks pass through it to the frame.
    placeTw(new Outline(kPaleGreen, frame_), 120, 240, 2775, 495);

    const QFont normal = uiFont();
    addLabel(frame_, tr("Выпуск: ") + QString::fromUtf8(game::kReleaseDate), {240, 240, 2535, 255},
             kPaleGreen, normal);
    addLabel(frame_, tr("Основано в 1999 г."), {240, 480, 2535, 255}, kPaleGreen, normal);
    addLabel(frame_, tr("Придумано и сделано в Krelvox"), {3240, 480, 3735, 255}, kBlue,
             uiFont(9.75, true), Qt::AlignRight);
    sizeToText(addLabel(frame_, QStringLiteral("Krelvox"), {1320, 840, 1170, 360}, Qt::white,
                        uiFont(13.5)));
    // The sign is a pixel wider than its place in our font.
    sizeToText(addLabel(frame_, QStringLiteral("®"), {2520, 840, 135, 255}, QColor(224, 224, 224),
                        uiFont(9.75, true)));
    sizeToText(
        addLabel(frame_, tr("Бузилки™"), {2640, 960, 3915, 840}, Qt::white, arialFont(36, true)));
    const qreal dpr = devicePixelRatioF();
    addPicture(frame_, pictures::splashPicture(dpr), {120, 1320, 2520, 1800});
    addPicture(frame_, pictures::logo(dpr), {6360, 1320, 600, 600});
    addLabel(frame_, tr("Сшибайка"), {2760, 1680, 3495, 495}, kBlue, uiFont(24, true),
             Qt::AlignRight);
    sizeToText(addLabel(frame_,
                        tr("V%1. Билд %2 beta").arg(game::kMajorVersion).arg(game::kBuildNumber),
                        {5850, 2700, 1005, 300}, Qt::white, uiFont(12, true), Qt::AlignRight));
    sizeToText(addLabel(frame_, tr("для Windows 9x"), {240, 3120, 2325, 360}, kOrange,
                        uiFont(13.5, true), Qt::AlignRight));
    addLabel(frame_, QStringLiteral("© 1999–2000 Krelvox"), {4560, 3060, 2415, 255}, kPaleCyan,
             normal);
    addLabel(frame_, QStringLiteral("krelvox@example.org"), {4560, 3270, 2415, 375}, kPaleCyan,
             arialFont(8.25));
    addLabel(frame_,
             tr("Предупреждение: обо всех глюках и проблемах сообщайте в корпорацию "
                "Krelvox(R)."),
             {150, 3720, 6855, 195}, Qt::white, normal);

    timer_ = new QTimer(this);
    timer_->setInterval(kShownForMs);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &SplashWindow::finish);
    timer_->start();
}

void SplashWindow::finish()
{
    if (finished_) {
        return;
    }
    finished_ = true;
    timer_->stop();
    emit finished();
    close();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != frame_) {
        return QWidget::eventFilter(watched, event);
    }
    // Only the bare frame closes the splash, like a click: pressed and released there. A
    // label's or picture's unhandled click reaches the frame too, so look at what lies there.
    const auto isBare = [this](const QMouseEvent* mouse) {
        const QPoint at = mouse->position().toPoint();
        return mouse->button() == Qt::LeftButton && frame_->rect().contains(at) &&
               frame_->childAt(at) == nullptr;
    };
    if (event->type() == QEvent::MouseButtonPress) {
        pressedOnFrame_ = isBare(static_cast<QMouseEvent*>(event));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const bool click = pressedOnFrame_ && isBare(static_cast<QMouseEvent*>(event));
        pressedOnFrame_ = false;
        if (click) {
            finish();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    event->accept(); // keys do nothing here
}

void SplashWindow::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void SplashWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // The hourglass right after: finding a pointer in the desktop's cursor theme reads
        // files, which the first paint need not wait for.
        QTimer::singleShot(0, this, [this] {
            setCursor(Qt::WaitCursor);
            frame_->setCursor(Qt::WaitCursor);
            emit firstPainted();
        });
    }
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // However the window goes away, the new-race dialog must still come up.
    if (!finished_) {
        finished_ = true;
        timer_->stop();
        emit finished();
    }
    event->accept();
}

} // namespace ui
