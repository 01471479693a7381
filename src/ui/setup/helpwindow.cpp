#include "helpwindow.h"

#include "helptext.h"
#include "ui/common/fonts.h"
#include "ui/common/messagebox.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

namespace ui {

HelpWindow::HelpWindow(QWidget* parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Бузилки Сшибайка: справка"));
    setFixedSize(px(7815), px(5895));
    setFont(uiFont());
    setWindowIcon(pictures::helpIcon());

    auto* text = text_ = new QPlainTextEdit(this);
    text->setReadOnly(true);
    // Read-only, but the reader can still move a cursor to select and scroll with the keys.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Every line fits across: a horizontal bar comes only if a font makes one too long.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setAccessibleName(tr("Справка"));
    QPalette pal = text->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    text->setPalette(pal);
    text->setPlainText(displayText(helpText()));
    placeTw(text, 120, 120, 7575, 5175);

    auto* about = new QPushButton(tr("О программе"), this);
    about->setAutoDefault(false);
    placeTw(about, 4680, 5400, 1455, 375);
    connect(about, &QPushButton::clicked, this, &HelpWindow::aboutRequested);

    ok_ = new QPushButton(tr("ОК"), this);
    ok_->setDefault(true);
    placeTw(ok_, 6360, 5400, 1095, 375);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::showWeapons()
{
    const QTextBlock section = text_->document()->findBlockByNumber(helpWeaponsLine());
    if (!section.isValid()) {
        return;
    }
    QTextCursor cursor(section);
    text_->setTextCursor(cursor);
    text_->verticalScrollBar()->setValue(section.firstLineNumber()); // its title on top
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // "ОК" is the default button: Enter presses it wherever the focus is. Esc does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok_->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    ToolWindow::keyPressEvent(event);
}

} // namespace ui
