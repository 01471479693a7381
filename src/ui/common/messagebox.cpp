#include "messagebox.h"

#include "game/texts.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <vector>

namespace ui {

namespace {
std::vector<QPointer<QMessageBox>>& openBoxes()
{
    static std::vector<QPointer<QMessageBox>> boxes;
    return boxes;
}
} // namespace

QString displayText(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString displayText(const std::string& text)
{
    return displayText(QString::fromStdString(text));
}

game::Answer messageBox(QWidget* parent, game::Icon icon, const QString& text,
                        game::Buttons buttons, const QString& title)
{
    // On the heap: timers run while the box is open, and one of them may close the window the
    // box belongs to, which takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(parent);
    box->setWindowTitle(title.isEmpty() ? QString::fromUtf8(game::kAppTitle) : title);
    box->setTextFormat(Qt::PlainText);
    box->setText(displayText(text));
    switch (icon) {
    case game::Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case game::Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case game::Icon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case game::Icon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case game::Icon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }

    QPushButton* yes = nullptr;
    if (buttons == game::Buttons::YesNo) {
        yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton* no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
        box->setEscapeButton(no);
    } else {
        QPushButton* ok = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }

    openBoxes().push_back(box);
    box->exec();
    std::erase_if(openBoxes(), [&](const QPointer<QMessageBox>& p) { return !p || p == box; });
    if (!box) {
        return buttons == game::Buttons::YesNo ? game::Answer::No : game::Answer::Ok;
    }
    const bool answeredYes = yes && box->clickedButton() == yes;
    delete box.data();
    if (buttons == game::Buttons::YesNo) {
        return answeredYes ? game::Answer::Yes : game::Answer::No;
    }
    return game::Answer::Ok;
}

void closeBoxesOf(QWidget* window)
{
    for (const QPointer<QMessageBox>& box : openBoxes()) {
        if (box && box->parentWidget() && box->parentWidget()->window() == window) {
            box->reject();
        }
    }
}

} // namespace ui
