#include "boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <algorithm>

BoxAnswerer::BoxAnswerer()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
    timer_.start();
}

void BoxAnswerer::script(std::initializer_list<QString> answers)
{
    answers_.assign(answers.begin(), answers.end());
}

QStringList BoxAnswerer::texts() const
{
    QStringList out;
    for (const Seen& s : seen_) {
        out << s.text;
    }
    return out;
}

QMessageBox* BoxAnswerer::open()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

bool BoxAnswerer::press(const QString& button)
{
    QMessageBox* box = open();
    if (!box) {
        return false;
    }
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == button) {
            b->click();
            return true;
        }
    }
    return false;
}

namespace {
// Pressed once this poll has returned: what the press sets off may open the next box, and a
// timer's handler is not run again while it is still on the stack.
void pressLater(QAbstractButton* button)
{
    QTimer::singleShot(0, button, [button] { button->click(); });
}
} // namespace

void BoxAnswerer::poll()
{
    const int loop = QThread::currentThread()->loopLevel();
    deepestLoop_ = std::max(deepestLoop_, loop);
    QPointer<QMessageBox> box = open();
    if (loop > 0 && box) {
        // A box running a loop of its own would keep the test waiting: answer it at once, so
        // that the test ends and the fixture reports the loop.
        if (QAbstractButton* b = box->defaultButton()) {
            pressLater(b);
        }
        return;
    }
    if (held_ || !box || box->property("answered").toBool()) {
        return;
    }
    box->setProperty("answered", true);
    Seen s{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* b : box->buttons()) {
        s.buttons << b->text();
    }
    seen_.push_back(s);
    if (whileOpen_) {
        auto action = std::move(whileOpen_);
        whileOpen_ = nullptr;
        action();
        if (!box || !box->isVisible()) {
            return;
        }
    }
    QAbstractButton* pressed = box->defaultButton();
    if (!answers_.empty() || chooser_) {
        QString want;
        if (!answers_.empty()) {
            want = answers_.front();
            answers_.pop_front();
        } else {
            want = chooser_(s.buttons);
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == want) {
                pressed = b;
            }
        }
    }
    if (pressed) {
        pressLater(pressed);
    }
}

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void processFor(int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}
