/*
 * Shows one race's board in a window and connects Qt to the rules in game::Board. Keys, menu
 * commands, list clicks and timer ticks are passed to board_, and syncView() then copies the
 * resulting BoardState into the widgets. In the other direction the rules call this window as
 * their BoardHost to draw on surface_, ask questions, run timers and close the window. The weapon
 * window is a separate top-level window, and this one stays disabled from its opening until it
 * signals unloaded. closeBoardWindow() ends the race on screen: timers stop, boxes and the weapon
 * window close, the window hides and boardClosed() goes out.
 */
#include "frmMain.h"

#include "common/colors.h"
#include "common/fonts.h"
#include "common/messagebox.h"
#include "common/pictures.h"
#include "common/screen.h"
#include "common/twips.h"
#include "common/wrapbutton.h"
#include "frmWeapon.h"
#include "surface.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace ui {

namespace {

// The parent owns the label. Without a background the label does not fill itself, so the parent's
// colour shows through.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double pt,
                  QColor foreground, std::optional<QColor> background)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Plain text keeps a player's name containing something like <b> from being read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setFont(uiFont(pt, true));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, foreground);
    if (background) {
        l->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, *background);
    }
    l->setPalette(pal);
    return l;
}

} // namespace

FrmMain::FrmMain(game::Race& race, game::Random& random, QWidget* parent)
    : QMainWindow(parent), race_(race)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Бузилки"));
    setWindowIcon(pictures::windowIcon());
    setFocusPolicy(Qt::StrongFocus);

    surface_ = new Surface(this);
    surface_->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface_);
    buildMenus();
    buildControls();

    // The loop index doubles as the game::Timer value and the slot in timers_, so the enum must
    // run from 0 to kTimerCount - 1 without gaps. The timers are created stopped; startTimer()
    // sets them going.
    for (int t = 0; t < game::kTimerCount; ++t) {
        auto* timer = new QTimer(this);
        timer->setInterval(game::timerInterval(static_cast<game::Timer>(t)));
        connect(timer, &QTimer::timeout, this,
                [this, t] { onTimerTick(static_cast<game::Timer>(t)); });
        timers_[t] = timer;
    }

    // The surface and the timers must exist by now, because the host calls use them unchecked.
    // board_ stays null until the constructor of Board returns, so nothing that constructor calls
    // may reach syncView().
    board_ = std::make_unique<game::Board>(race, *this, random);
    surface_->setState(&board_->state());

    // The window as created: 8760 x 6135 twips outside, centred on the screen.
    resize(px(8760), px(6135));
    centreOnScreen(this);
    syncView();
}

FrmMain::~FrmMain()
{
    // This window has no parent, so Qt would not delete it along with the board. If it is already
    // gone the QPointer is null, and deleting null does nothing.
    delete weapon_.data();
}

void FrmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(uiFont(8.25));
    QMenu* mnuFile = bar->addMenu(QStringLiteral("&Гонка"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuItemSave = mnuFile->addAction(QStringLiteral("Сохранить гонку..."));
    mnuItemSave->setObjectName(QStringLiteral("mnuItemSave"));
    mnuItemSave->setEnabled(false);
    mnuItemLoad = mnuFile->addAction(QStringLiteral("Загрузить гонку..."));
    mnuItemLoad->setObjectName(QStringLiteral("mnuItemLoad"));
    mnuItemLoad->setEnabled(false);
    mnuFile->addSeparator();
    mnuItemExit = mnuFile->addAction(QStringLiteral("З&акрыть"));
    mnuItemExit->setObjectName(QStringLiteral("mnuItemExit"));

    QMenu* mnuOptions = bar->addMenu(QStringLiteral("&Сервис"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuItemClear = mnuOptions->addAction(QStringLiteral("Очистить следы"));
    mnuItemClear->setObjectName(QStringLiteral("mnuItemClear"));
    mnuItemCopyToBuf = mnuOptions->addAction(QStringLiteral("Скопировать поле в буффер"));
    mnuItemCopyToBuf->setObjectName(QStringLiteral("mnuItemCopyToBuf"));
    mnuOptions->addSeparator();
    mnuItemWeapon = mnuOptions->addAction(QStringLiteral("Выбрать оружие"));
    mnuItemWeapon->setObjectName(QStringLiteral("mnuItemWeapon"));
    mnuItemWeapon->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Помощь"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuItemContent = mnuHelp->addAction(QStringLiteral("&Содержание"));
    mnuItemContent->setObjectName(QStringLiteral("mnuItemContent"));
    mnuHelp->addSeparator();
    mnuItemAbout = mnuHelp->addAction(QStringLiteral("О программе..."));
    mnuItemAbout->setObjectName(QStringLiteral("mnuItemAbout"));

    // Wires a menu item to a rule without arguments and shows the state afterwards. board_ is
    // looked up when the item is triggered, not here, because the menus are built before the board
    // exists.
    auto command = [this](QAction* item, void (game::Board::*rule)()) {
        connect(item, &QAction::triggered, this, [this, rule] {
            (board_.get()->*rule)();
            syncView();
        });
    };
    command(mnuItemClear, &game::Board::mnuItemClear_Click);
    command(mnuItemCopyToBuf, &game::Board::mnuItemCopyToBuf_Click);
    command(mnuItemExit, &game::Board::mnuItemExit_Click);
    // This one bypasses the helper above: openWeaponManager() is a method of the window, not a
    // rule, and syncs the view itself.
    connect(mnuItemWeapon, &QAction::triggered, this, &FrmMain::openWeaponManager);
    connect(mnuItemContent, &QAction::triggered, this, &FrmMain::helpRequested);
    connect(mnuItemAbout, &QAction::triggered, this, &FrmMain::aboutRequested);
}

// Positions are in twips relative to the parent: the panel's controls count from the corner of
// Frame1, the two status lines from that of surface_. Vertical places depend on each other; the
// list, for instance, ends at 2400 + 2010 = 4410, just above the button at 4440.
void FrmMain::buildControls()
{
    const QColor panel(224, 224, 224);
    const QColor green(192, 255, 192);

    Frame1 = new QGroupBox(QStringLiteral("Бузилки Сшибайка"), surface_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(uiFont(8.25, true));
    Frame1->setAutoFillBackground(true);
    QPalette fp = Frame1->palette();
    fp.setColor(QPalette::Window, panel);
    Frame1->setPalette(fp);
    placeTw(Frame1, 0, 0, 1935, 5775);

    auto* Label1 = makeLabel(Frame1, "Label1", QStringLiteral("Информация о текущей игре:"), 9.75,
                             QColor(0, 0, 128), std::nullopt);
    placeTw(Label1, 120, 240, 1695, 495);
    auto* Label2 = makeLabel(Frame1, "Label2", QStringLiteral("Текущий игрок:"), 9.75,
                             QColor(128, 0, 0), std::nullopt);
    placeTw(Label2, 120, 840, 1815, 375);
    lblCurG = makeLabel(Frame1, "lblCurG", QStringLiteral("Игрок"), 9.75, Qt::black, green);
    lblCurG->setWordWrap(false);
    placeTw(lblCurG, 120, 1080, 1695, 375);
    auto* Label3 = makeLabel(Frame1, "Label3", QStringLiteral("Количество жизней:"), 9.75,
                             QColor(128, 0, 0), std::nullopt);
    placeTw(Label3, 120, 1440, 1455, 495);
    lblLifes = makeLabel(Frame1, "lblLifes", QStringLiteral("10"), 13.5, Qt::black, green);
    placeTw(lblLifes, 120, 1920, 1695, 375);

    GList = new QListWidget(Frame1);
    GList->setObjectName(QStringLiteral("GList"));
    GList->setFont(uiFont(8.25, true));
    // Neither the list nor the two buttons take focus. A focused list would use typed letters for
    // its own search and a focused button would take the space bar, and those keys would not reach
    // keyPressEvent().
    GList->setFocusPolicy(Qt::NoFocus);
    placeTw(GList, 120, 2400, 1695, 2010);
    connect(GList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        board_->GList_Click(GList->row(item));
        syncView();
    });

    cmdPreview = new QPushButton(QStringLiteral("Свойства игрока"), Frame1);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setFont(uiFont(8.25, true));
    cmdPreview->setFocusPolicy(Qt::NoFocus);
    placeTw(cmdPreview, 120, 4440, 1695, 375);
    connect(cmdPreview, &QPushButton::clicked, this, &FrmMain::cmdPreview_Click);

    cmdCTRLW = new WrapButton(QStringLiteral("Оружие игрока CTRL+W"), Frame1);
    cmdCTRLW->setObjectName(QStringLiteral("cmdCTRLW"));
    cmdCTRLW->setFont(uiFont(8.25, true));
    cmdCTRLW->setFocusPolicy(Qt::NoFocus);
    placeTw(cmdCTRLW, 120, 5040, 1695, 615);
    connect(cmdCTRLW, &QPushButton::clicked, this, &FrmMain::openWeaponManager);

    lblMes = makeLabel(surface_, "lblMes", QStringLiteral("Инициализация..."), 8.25,
                       QColor(255, 0, 0), QColor(192, 255, 255));
    lblMes->setWordWrap(false);
    // Only a starting place: layoutStatusLines() moves both status lines to where the board's
    // state wants them.
    placeTw(lblMes, 120, 5640, 4815, 255);
    lbl = makeLabel(surface_, "lbl", QString(), 8.25, QColor(255, 0, 0), QColor(255, 255, 255));
    lbl->setWordWrap(false);
    placeTw(lbl, 120, 5880, 4815, 255);
}

// Computed from the free area of the screen, so it can be asked for before the window is
// maximised. Without a screen it assumes 1024 x 768 pixels.
QSize FrmMain::maximizedOuterSizeTwips() const
{
    const QScreen* s = screen();
    const QRect avail = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return QSize(twips(avail.width()), twips(avail.height()));
}

void FrmMain::showForRace()
{
    // A window used for another race must be closable again; with the flag still set,
    // closeBoardWindow() would return at once.
    windowClosed_ = false;
    if (const QScreen* s = screen()) {
        // Take the maximised size now: the window manager maximises later, and the board is
        // drawn before that.
        const QRect avail = s->availableGeometry();
        const QMargins frame(frameGeometry().left() - geometry().left(),
                             frameGeometry().top() - geometry().top(),
                             frameGeometry().right() - geometry().right(),
                             frameGeometry().bottom() - geometry().bottom());
        setGeometry(avail.marginsRemoved(
            QMargins(-frame.left(), -frame.top(), -frame.right(), -frame.bottom())));
    }
    showMaximized();
    activateWindow();
    setFocus();
}

void FrmMain::layoutStatusLines()
{
    const game::BoardState& s = board_->state();
    // The rows below the board: kept inside the client area whatever the frame's size is.
    const int client = surface_->height();
    // The lower line is placed first and the message line is then kept at least one row above it.
    // With rows of 17 pixels and a client height of 400, a wanted top of 420 becomes 383, and the
    // message line goes no lower than 366. The outer max keeps both from going above the top edge.
    const int lblTop = std::max(0, std::min(px(s.lblTop), client - px(255)));
    const int mesTop = std::max(0, std::min(px(s.lblMesTop), lblTop - px(255)));
    lbl->move(px(120), lblTop);
    lblMes->move(px(120), mesTop);
    // The panel follows the board's height up to the client height, but the lower limit of a
    // quarter of its designed height wins: if that is 96 pixels and the client has 60, the panel
    // stays 96 high and is cut off.
    Frame1->resize(Frame1->width(), std::max(px(5775) / 4, std::min(px(s.frame1Height), client)));
}

void FrmMain::syncView()
{
    const game::BoardState& s = board_->state();
    const QString caption = QString::fromStdString(s.caption);
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    auto setText = [](QLabel* l, const std::string& text) {
        // The comparison uses the converted text, since that is what the label holds.
        const QString t = displayText(text);
        if (l->text() != t) {
            l->setText(t);
        }
    };
    setText(lblCurG, s.lblCurG);
    setText(lblLifes, s.lblLifes);
    setText(lblMes, s.lblMes);
    setText(lbl, s.lbl);
    lbl->setVisible(s.lblVisible);
    layoutStatusLines();

    // Refilling the list drops its selection, which cmdPreview_Click() reads. It is therefore
    // rebuilt only when the rows differ from those last shown, and a player's choice survives
    // ordinary events.
    if (s.GList != shownRows_) {
        GList->clear();
        for (const std::string& row : s.GList) {
            GList->addItem(QString::fromStdString(row));
        }
        shownRows_ = s.GList;
    }
    cmdPreview->setEnabled(s.cmdPreviewEnabled);
    cmdCTRLW->setEnabled(s.weaponControlsEnabled);
    mnuItemWeapon->setEnabled(s.weaponControlsEnabled);
    surface_->syncOverlays();
}

FrmWeapon* FrmMain::weaponManager()
{
    return weapon_;
}

void FrmMain::openWeaponManager()
{
    // Once the rules have closed the board, a late click or shortcut must not bring up a weapon
    // window for a finished race.
    if (board_->closed()) {
        return;
    }
    if (weapon_) {
        // Help closed under it has enabled the board again: one manager is enough.
        weapon_->raise();
        weapon_->activateWindow();
        return;
    }
    // Not a child of the board: disabling the board would disable it too.
    weapon_ = new FrmWeapon(game::weaponManagerView(race_));
    connect(weapon_, &FrmWeapon::weaponChosen, this, [this](int mode) {
        board_->armWeapon(mode);
        syncView();
    });
    connect(weapon_, &FrmWeapon::helpRequested, this, &FrmMain::weaponHelpRequested);
    // The rules hear of the closing first, so that syncView() shows the state after it. Enabling
    // must come before setFocus(), as a disabled widget cannot take the focus, and a hidden board
    // leaves the focus where it is.
    connect(weapon_, &FrmWeapon::unloaded, this, [this] {
        board_->weaponManagerClosed();
        setEnabled(true);
        syncView();
        if (isVisible()) {
            activateWindow();
            setFocus();
        }
    });
    // Disabling blocks the mouse and keyboard and makes closeEvent() refuse, but it does not stop
    // the timers; their ticks still reach the rules.
    setEnabled(false);
    weapon_->show();
    weapon_->activateWindow();
    syncView();
}

void FrmMain::cmdPreview_Click()
{
    QListWidgetItem* current = GList->currentItem();
    // An item can be current without being selected, so both are checked; -1 tells the rules that
    // no player is chosen.
    const int row = current && current->isSelected() ? GList->row(current) : -1;
    if (board_->cmdPreview_Click(row)) {
        openWeaponManager();
    }
    syncView();
}

game::Answer FrmMain::messageBox(game::Icon icon, const std::string& text, game::Buttons buttons,
                                 const std::string& title)
{
    // The rule is still running here, so its changes so far are not on screen yet; the player
    // should see them while answering. A hidden board is not used as the parent.
    syncView();
    return ui::messageBox(isVisible() ? this : nullptr, icon, QString::fromStdString(text), buttons,
                          QString::fromStdString(title));
}

void FrmMain::clearSurface()
{
    surface_->clear();
}

// Coordinates and colours pass through unconverted, here and in the next two calls.
void FrmMain::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, game::Rgb color)
{
    surface_->line(x1, y1, x2, y2, color);
}

void FrmMain::drawCircle(int32_t x, int32_t y, int32_t radius, game::Rgb outline,
                         std::optional<game::Rgb> fill)
{
    surface_->circle(x, y, radius, outline, fill);
}

void FrmMain::paintPicture(game::Picture picture, int32_t x, int32_t y)
{
    surface_->paintPicture(picture, x, y);
}

// repaint() paints at once, where update() would wait for the event loop. A rule can thus show an
// intermediate step before it returns.
void FrmMain::refresh()
{
    syncView();
    surface_->repaint();
}

// An empty string means success; otherwise the result is the message saying what went wrong.
std::string FrmMain::copySurfaceToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        return "Буфер обмена недоступен.";
    }
    clipboard->setImage(surface_->snapshot());
    return {};
}

void FrmMain::playWinSound()
{
    sound_.play();
}

void FrmMain::startTimer(game::Timer timer, int intervalMs)
{
    QTimer* t = timers_[static_cast<int>(timer)];
    // On a running timer this already applies the new interval, so only a stopped one needs
    // start(). The timers repeat until stopTimer() or the closing of the board.
    t->setInterval(intervalMs);
    if (!t->isActive()) {
        t->start();
    }
}

void FrmMain::stopTimer(game::Timer timer)
{
    timers_[static_cast<int>(timer)]->stop();
}

void FrmMain::closeBoardWindow()
{
    if (windowClosed_) {
        return;
    }
    // Set before anything is closed, because closing the weapon window can lead back into the
    // rules, and a second call from there must do nothing.
    windowClosed_ = true;
    for (QTimer* t : timers_) {
        t->stop();
    }
    syncView();
    // A box still open on this window belongs to a rule that will stop when it returns.
    closeBoxesOf(this);
    if (weapon_) {
        closeBoxesOf(weapon_);
        weapon_->close();
    }
    hide();
    // Sent last, so that listeners find the timers stopped and the window hidden.
    emit boardClosed();
}

void FrmMain::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys that type nothing, such as arrows and function keys, and combinations with Ctrl or Alt
    // are left to Qt. The rules get the code of the first character: 53 for the digit 5, 13 for
    // Enter, 27 for Esc.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    board_->Form_KeyPress(text.at(0).unicode());
    syncView();
    event->accept();
}

void FrmMain::onTimerTick(game::Timer t)
{
    board_->onTimer(t);
    syncView();
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    if (!isEnabled()) {
        event->ignore(); // a window it opened is still up
        return;
    }
    // The hide() in closeBoardWindow() sends no close event, so ending the race from the rules
    // does not come back through here.
    board_->close();
    event->accept();
}

void FrmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // A resize can arrive before the board has been made, and the layout reads the board's state.
    if (board_) {
        layoutStatusLines();
    }
}

} // namespace ui
