/*
 * Turns a game::Box into a QMessageBox that is shown without blocking and reports its answer
 * through a callback. openBox translates the texts with shownText, cleans the main text's line
 * breaks with displayText, maps the icon, and adds buttons by the box's kind. The answer comes
 * later, from the event loop, so code that depends on it belongs in the callback and not after the
 * call.
 */
#include "messagebox.h"

#include "game/texts.h"
#include "language.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

QString displayText(const QString& text)
{
    QString s = text;
    // The pair must go first: "a\r\nb" becomes "a\nb", while replacing the single \r first would
    // leave two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString displayText(const std::string& text)
{
    return displayText(QString::fromStdString(text));
}

game::Box windowBox(game::Icon icon, const QString& text, game::Buttons buttons,
                    const QString& title)
{
    return {icon, game::Text::verbatim(text.toStdString()), buttons,
            title.isEmpty() ? game::Text() : game::Text::verbatim(title.toStdString())};
}

namespace {
QMessageBox::Icon iconOf(game::Icon icon)
{
    switch (icon) {
    case game::Icon::Information:
        return QMessageBox::Information;
    case game::Icon::Exclamation:
        return QMessageBox::Warning;
    case game::Icon::Question:
        return QMessageBox::Question;
    case game::Icon::Critical:
        return QMessageBox::Critical;
    case game::Icon::None:
        break;
    }
    // Icon::None ends here, as would a value outside the enum.
    return QMessageBox::NoIcon;
}
} // namespace

QMessageBox* openBox(QWidget* parent, const game::Box& box,
                     std::function<void(game::Answer)> answered)
{
    auto* b = new QMessageBox(parent);
    // The box deletes itself once closed, so a caller that keeps the returned pointer needs a
    // QPointer to notice.
    b->setAttribute(Qt::WA_DeleteOnClose);
    b->setWindowModality(Qt::ApplicationModal);
    b->setWindowTitle(box.title.empty() ? gameText(game::kAppTitle) : shownText(box.title));
    b->setTextFormat(Qt::PlainText);
    b->setText(displayText(shownText(box.text)));
    b->setIcon(iconOf(box.icon));

    QPushButton* yes = nullptr;
    if (box.buttons == game::Buttons::YesNo) {
        yes = b->addButton(QCoreApplication::translate("ui::Box", "Да"), QMessageBox::YesRole);
        QPushButton* no =
            b->addButton(QCoreApplication::translate("ui::Box", "Нет"), QMessageBox::NoRole);
        b->setDefaultButton(yes);
        // Esc and the window's close button count as a click on the escape button, so dismissing a
        // question answers No.
        b->setEscapeButton(no);
    } else {
        QPushButton* ok = b->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        b->setDefaultButton(ok);
        b->setEscapeButton(ok);
    }
    // finished() also comes when the box is closed by its close button or Esc; it does not come
    // when the box is simply destroyed.
    QObject::connect(b, &QMessageBox::finished, b,
                     [b, yes, buttons = box.buttons, answered = std::move(answered)](int) {
                         if (!answered) {
                             return;
                         }
                         if (buttons == game::Buttons::YesNo) {
                             // Only a click on Yes gives Yes. The pointer stays null in a box with
                             // just OK, which is why the kind of box is tested first.
                             answered(b->clickedButton() == yes ? game::Answer::Yes
                                                                : game::Answer::No);
                         } else {
                             answered(game::Answer::Ok);
                         }
                     });
    // A short text makes a narrow box, and the window manager then cuts its title: room for
    // the title, with its buttons and the box's margins.
    if (auto* grid = qobject_cast<QGridLayout*>(b->layout())) {
        QFont title = b->font();
        title.setBold(true);
        // A title 200 pixels wide asks for 320. It is measured in bold, so that a bold title bar
        // has room as well.
        const int want = QFontMetrics(title).horizontalAdvance(b->windowTitle()) + 120;
        // The spacer goes in a new row below the others, across all columns and with no height, so
        // it widens the box without making it taller. The grid takes ownership of it.
        grid->addItem(new QSpacerItem(want, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    b->show(); // not open(), which would make it modal to its window only
    return b;
}

} // namespace ui
