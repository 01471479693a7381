/*
 * Shows the help text in a read-only pane above two buttons, in a window that deletes itself when
 * closed. The constructor does all the building, and the about button only passes its click on as
 * aboutRequested, leaving the opening of that box to the listener. Two flags make the centring and
 * the unloaded signal happen once each.
 */
#include "frmHelp.h"

#include "helptext.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/screen.h"
#include "ui/common/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace ui {

FrmHelp::FrmHelp(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Бузилки Сшибайка: справка"));
    setFixedSize(px(7815), px(5895));
    setFont(uiFont());
    setWindowIcon(pictures::helpIcon());

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    // Read-only, but the reader can still move a cursor to select and scroll with the keys.
    text1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines keep their own breaks; one wider than the pane is reached with the horizontal scroll
    // bar.
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = text1_->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    text1_->setPalette(pal);
    QString shown = helpText();
    // Works on a local copy and turns each CR LF pair into a single LF, so "a", CR, LF, "b"
    // becomes "a", LF, "b". Lone CR or LF characters stay as they are.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text1_->setPlainText(shown);
    placeTw(text1_, 120, 120, 7575, 5175);

    cmdAbout_ = new QPushButton(QStringLiteral("О программе"), this);
    cmdAbout_->setObjectName(QStringLiteral("cmdAbout"));
    placeTw(cmdAbout_, 4680, 5400, 1455, 375);
    connect(cmdAbout_, &QPushButton::clicked, this, &FrmHelp::aboutRequested);

    cmdOK_ = new QPushButton(QStringLiteral("ОК"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    placeTw(cmdOK_, 6360, 5400, 1095, 375);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
}

void FrmHelp::keyPressEvent(QKeyEvent* event)
{
    // "ОК" is the default button: Enter presses it wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Escape is not caught here: it falls through to QWidget, which closes only popups on it,
        // so this window stays open.
        cmdOK_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmHelp::showEvent(QShowEvent* event)
{
    if (!centred_) {
        centred_ = true;
        ui::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void FrmHelp::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Guards against a second close event before the deferred deletion, which would otherwise emit
    // unloaded again.
    if (!unloaded_) {
        unloaded_ = true;
        emit unloaded();
    }
}

} // namespace ui
