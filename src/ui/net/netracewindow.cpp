/*
 * Builds the window in which a player creates or joins a network race, and shows what its owner
 * tells it. It holds no session: user actions leave as signals, and the state comes back through
 * showHost() and showJoin(), which overwrite the widgets. The two radio buttons choose between a
 * host page and a join page. chooseHost() and chooseJoin() fill in fields and then check a button,
 * which sets off the same signals as a click. State shown from outside must not be reported back
 * as if the user had entered it.
 */
#include "netracewindow.h"

#include "common/fonts.h"
#include "common/namevalidator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// By default QLabel guesses the format, and text that looks like HTML would be drawn as markup.
QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A label that shows what the session says. A screen reader reads its text as its name (an
// accessible name would hide the text), and what it is as its description.
QLabel* statusLabel(const QString& name, QWidget* parent)
{
    QLabel* l = plainLabel(QString(), parent);
    l->setAccessibleDescription(name);
    l->setWordWrap(true);
    // Two lines, and room under them for the tails of the letters, which at two device pixels
    // a pixel reach a pixel below the lines' height.
    l->setMinimumHeight(l->fontMetrics().height() * 2 + 2);
    // Keeps a one-line status at the top of the two-line space and not in its middle.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Leaves the list alone when nothing differs, so frequent updates do not disturb the selection or
// the scroll position. Otherwise it is refilled and the selection restored by row number, not by
// text: with row 3 selected, a new list of five keeps row 3 and a list of two ends with none
// selected.
void setItems(QListWidget* list, const QStringList& texts)
{
    if (list->count() == texts.size()) {
        bool same = true;
        for (int i = 0; i < texts.size() && same; ++i) {
            same = list->item(i)->text() == texts[i];
        }
        if (same) {
            return;
        }
    }
    const int row = list->currentRow();
    list->clear();
    list->addItems(texts);
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row);
    }
}

} // namespace

NetRaceWindow::NetRaceWindow(QWidget* parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("netRaceWindow"));
    setWindowTitle(tr("Сетевая гонка"));
    setFont(uiFont(8.25));

    host_ = new QRadioButton(tr("Создать гонку"), this);
    join_ = new QRadioButton(tr("Присоединиться"), this);
    auto* choice = new QHBoxLayout;
    choice->addWidget(host_);
    choice->addWidget(join_);
    choice->addStretch();

    pages_ = new QStackedWidget(this);
    // The order matters: choiceChanged() shows index 0 for hosting and 1 for joining.
    pages_->addWidget(buildHostPage());
    pages_->addWidget(buildJoinPage());

    auto* close = new QPushButton(tr("Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(pages_);
    layout->addLayout(bottom);
    // The window takes the size its layout asks for and the user cannot resize it, so it follows a
    // status that grows or a box that is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(host_, &QRadioButton::toggled, this, &NetRaceWindow::choiceChanged);
    connect(join_, &QRadioButton::toggled, this, &NetRaceWindow::choiceChanged);
    pages_->setEnabled(false); // until one is chosen
}

QWidget* NetRaceWindow::buildHostPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;

    port_ = new QSpinBox(page);
    port_->setRange(1024, 65535);
    port_->setValue(47000);
    port_->setAccessibleName(tr("Порт"));
    QLabel* portLabel = plainLabel(tr("Порт:"), page);
    portLabel->setBuddy(port_);
    form->addRow(portLabel, port_);
    // Reported when editing ends and not at each digit, because NetRace makes a new session for
    // every port reported. Losing the focus ends editing too, so the check keeps the field from
    // asking for a host session while joining is chosen.
    connect(port_, &QSpinBox::editingFinished, this, [this] {
        if (hosting()) {
            emit portChosen(port_->value());
        }
    });

    code_ = plainLabel(QString(), page);
    code_->setAccessibleDescription(tr("Код гонки"));
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = code_->font();
    // Larger than the text around it, to be read out easily: a 10 point font becomes 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    code_->setFont(big);
    form->addRow(plainLabel(tr("Код гонки:"), page), code_);

    addresses_ = plainLabel(QString(), page);
    addresses_->setAccessibleDescription(tr("Адреса этого компьютера"));
    addresses_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addresses_->setWordWrap(true);
    form->addRow(plainLabel(tr("Адреса этого компьютера:"), page), addresses_);

    continue_ = new QCheckBox(tr("Продолжить прерванную гонку"), page);
    // Any change of the box passes straight on as a request, so code that sets it must block its
    // signals, as showHost() does.
    connect(continue_, &QCheckBox::toggled, this, &NetRaceWindow::continueChosen);

    seats_ = new QListWidget(page);
    seats_->setAccessibleName(tr("Места"));
    seats_->setMinimumWidth(320);
    // Room for about eight lines of text: a font height of 13 gives 13 * 8 + 8 = 112 pixels. More
    // seats scroll.
    seats_->setFixedHeight(seats_->fontMetrics().height() * 8 + 8);
    QLabel* seatsLabel = plainLabel(tr("Места:"), page);
    seatsLabel->setBuddy(seats_);
    connect(seats_, &QListWidget::currentRowChanged, this, &NetRaceWindow::seatSelected);

    computer_ = new QPushButton(tr("Отдать место компьютеру"), page);
    computer_->setEnabled(false);
    connect(computer_, &QPushButton::clicked, this, [this] {
        // The row is -1 when nothing is selected, and that must not go out as a seat number.
        if (seats_->currentRow() >= 0) {
            emit computerAsked(seats_->currentRow());
        }
    });

    hostStatus_ = statusLabel(tr("Состояние гонки"), page);
    start_ = new QPushButton(tr("Начать гонку"), page);
    start_->setEnabled(false);
    connect(start_, &QPushButton::clicked, this, &NetRaceWindow::startAsked);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(computer_);
    buttons->addStretch();
    buttons->addWidget(start_);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addWidget(continue_);
    layout->addWidget(seatsLabel);
    layout->addWidget(seats_);
    layout->addWidget(hostStatus_);
    layout->addLayout(buttons);
    return page;
}

QWidget* NetRaceWindow::buildJoinPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout;
    // The accessible name goes without the colon that the visible label gets. The label's buddy
    // lets its text lead the keyboard focus to the field.
    auto field = [&](const QString& name, QLineEdit* edit) {
        edit->setAccessibleName(name);
        QLabel* label = plainLabel(name + QLatin1Char(':'), page);
        label->setBuddy(edit);
        form->addRow(label, edit);
    };
    address_ = new QLineEdit(page);
    address_->setPlaceholderText(tr("192.168.1.5 или имя:порт"));
    field(tr("Адрес"), address_);
    joinCode_ = new QLineEdit(page);
    // Takes up to six digits, so a shorter code can still be typed and sent; NetRace::join()
    // checks the full length.
    joinCode_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), page));
    field(tr("Код гонки"), joinCode_);
    name_ = new QLineEdit(page);
    name_->setValidator(new NameValidator(page));
    name_->setMaxLength(NameValidator::kMaxLength);
    field(tr("Имя"), name_);

    connect_ = new QPushButton(tr("Присоединиться"), page);
    // Sends the fields as they stand. NetRace::join() checks them and answers through showJoin().
    connect(connect_, &QPushButton::clicked, this,
            [this] { emit joinAsked(address_->text(), joinCode_->text(), name_->text()); });
    joinStatus_ = statusLabel(tr("Состояние подключения"), page);
    players_ = new QListWidget(page);
    players_->setAccessibleName(tr("Игроки гонки"));
    players_->setFixedHeight(players_->fontMetrics().height() * 8 + 8);
    // The list is for reading only, as no action applies to a chosen player.
    players_->setSelectionMode(QAbstractItemView::NoSelection);
    QLabel* playersLabel = plainLabel(tr("Игроки гонки:"), page);
    playersLabel->setBuddy(players_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(connect_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(joinStatus_);
    layout->addWidget(playersLabel);
    layout->addWidget(players_);
    return page;
}

void NetRaceWindow::choiceChanged()
{
    // Until one button is checked there is no page to show, and the pages stay disabled.
    if (!host_->isChecked() && !join_->isChecked()) {
        return;
    }
    pages_->setEnabled(true);
    pages_->setCurrentIndex(host_->isChecked() ? 0 : 1);
    // The buttons exclude each other, so a switch toggles both and this slot runs twice. Going
    // from joining to hosting, join_ reports being unchecked and host_ being checked, and only the
    // second emits hostChosen. Without the sender test both calls would emit, and NetRace would
    // make the host session twice.
    if (sender() == host_ && host_->isChecked()) {
        emit hostChosen();
    } else if (sender() == join_ && join_->isChecked()) {
        emit joinChosen();
    }
}

void NetRaceWindow::seatSelected()
{
    const int row = seats_->currentRow();
    // Only a seat that still waits for a player can be given to the computer. The bounds cover no
    // selection (-1) and a row that waiting_ has no entry for.
    computer_->setEnabled(row >= 0 && row < static_cast<int>(waiting_.size()) && waiting_[row]);
}

bool NetRaceWindow::hosting() const
{
    return host_->isChecked();
}

int NetRaceWindow::port() const
{
    return port_->value();
}

void NetRaceWindow::chooseHost(int port)
{
    // The port goes in first: checking the button emits hostChosen at once, and NetRace reads
    // port() in answer. The spin box pulls a value outside its range to the nearest bound.
    port_->setValue(port);
    host_->setChecked(true);
}

void NetRaceWindow::chooseJoin(const QString& address, const QString& code, const QString& name)
{
    // The fields are filled before the button is checked, so whoever handles joinChosen already
    // finds them. setText() does not apply the validators, so this text may be something the user
    // could not have typed.
    address_->setText(address);
    joinCode_->setText(code);
    name_->setText(name);
    join_->setChecked(true);
}

void NetRaceWindow::showHost(const HostView& view)
{
    code_->setText(view.code);
    addresses_->setText(view.addresses.join(QStringLiteral(", ")));
    // Refilling the list can move the selection while waiting_ still describes the old seats. The
    // button is therefore worked out again by seatSelected() once both are new, which also covers
    // a selected seat that has just been taken.
    setItems(seats_, view.seats);
    waiting_ = view.waiting;
    seatSelected();
    hostStatus_->setText(view.status);
    start_->setEnabled(view.canStart);
    continue_->setVisible(view.canContinue);
    // After a refused save the box is ticked while continuing is false, so it is unticked here.
    // Unblocked, that would emit continueChosen(false), and NetRace would clear the refusal before
    // it could be read and make yet another session.
    if (continue_->isChecked() != view.continuing) {
        const QSignalBlocker quiet(continue_);
        continue_->setChecked(view.continuing);
    }
}

void NetRaceWindow::showJoin(const JoinView& view)
{
    // While canJoin is false the fields are locked along with the button, so they keep showing the
    // address, code and name of the attempt under way.
    joinStatus_->setText(view.status);
    setItems(players_, view.players);
    connect_->setEnabled(view.canJoin);
    address_->setEnabled(view.canJoin);
    joinCode_->setEnabled(view.canJoin);
    name_->setEnabled(view.canJoin);
}

} // namespace ui
