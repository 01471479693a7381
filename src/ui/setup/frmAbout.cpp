/*
 * Shows an about window whose version and date come from a Race, and which deletes itself when
 * closed. The constructor lays out the widgets at twips coordinates and leaves those two labels
 * empty; formLoad, its last step, fills them and sets the title. Return, Enter and Escape end in a
 * click on OK, which closes the window. The first showing centres it, and the first close event
 * emits unloaded.
 */
#include "frmAbout.h"

#include "game/race.h"
#include "game/texts.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/screen.h"
#include "ui/common/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace ui {

namespace {

// The name becomes the object name, by which the label can be found among the window's children.
// The rectangle is in twips, as left, top, width and height, and wrapping is off unless asked for.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect twipsRect,
                 const QColor& colour, const QFont& font, bool wrap = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->setText(text);
    placeTw(label, twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    return label;
}

// A one-pixel-high strip standing in for a line control.
QFrame* addLine(QWidget* parent, const char* name, int left, int top, int right, int widthPx,
                const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromUtf8(name));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    // Both ends are converted before subtracting, and the end pixel is counted: from pixel 7 to
    // pixel 376 the strip is 370 wide. Only widthPx is in pixels from the start.
    line->setGeometry(px(left), px(top), px(right) - px(left) + 1, widthPx);
    return line;
}

} // namespace

FrmAbout::FrmAbout(const game::Race& race, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // The window must be created with new, and a plain pointer to it is no longer valid once the
    // deletion after closing has run.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(5730), px(3555));
    setFont(uiFont());
    setWindowIcon(pictures::windowIcon());

    const QColor black(Qt::black);
    const QFont normal = uiFont();

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    const QSize iconSize(px(540), px(540));
    picIcon->setPixmap(pictures::programIcon(iconSize.width(), devicePixelRatioF()));
    picIcon->setGeometry(QRect(QPoint(px(240), px(240)), iconSize));

    addLabel(this, "lblTitle", QStringLiteral("Krelvox® Бузилки®2000 Сшибайка. Classic"),
             {1050, 240, 3885, 240}, QColor(128, 0, 128), normal);
    addLabel(this, "Label2", QStringLiteral("Идея, код и картинки: команда Krelvox"),
             {1080, 480, 4215, 255}, QColor(0, 0, 255), uiFont(8.25, true));
    lblVersion_ = addLabel(this, "lblVersion", QString(), {1050, 780, 3885, 225}, black, normal);

    // Drawn before the date so the date lies on top of its frame.
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    // Clicks on the frame go to whatever lies beneath it, so it is decoration only.
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1->setStyleSheet(QStringLiteral("border: 1px solid black; background: transparent;"));
    placeTw(shape1, 960, 1080, 3615, 255);
    lblDate_ = addLabel(this, "lblDate", QString(), {1080, 1080, 3255, 255}, black, normal);

    addLabel(this, "lblDescription",
             QStringLiteral("Крелвокс® Бузилки 2000 Сшибайка.     Играйте и наслаждайтесь!"),
             {1050, 1440, 3885, 690}, black, normal, true);
    addLabel(this, "Label1", QStringLiteral("Сделано на C++20 и Qt 6"), {1080, 2160, 3495, 255},
             black, normal);

    // An etched separator: a grey line with a white one just under it.
    addLine(this, "Line1(1)", 90, 2445, 5654, 1, QColor(128, 128, 128));
    addLine(this, "Line1(0)", 105, 2460, 5654, 2, Qt::white);

    addLabel(this, "lblDisclaimer",
             QStringLiteral("Нашли ошибку или что-то работает не так? Напишите нам на "
                            "krelvox@example.org, и мы постараемся помочь."),
             {255, 2625, 5190, 465}, black, normal, true);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setDefault(true);
    placeTw(cmdOK_, 4320, 3120, 1260, 345);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);

    // Must stay last, because it writes through lblVersion_ and lblDate_, which are null until the
    // labels above are made.
    formLoad(race);
}

// Reads the race once and keeps no reference to it, so later changes to the race do not reach an
// open window.
void FrmAbout::formLoad(const game::Race& race)
{
    setWindowTitle(QStringLiteral("О программе ") + QString::fromUtf8(game::kAppTitle));
    // The major version is a constant of the game, but the build number is the race's own: a
    // Revision of 12 ends the line with 12.
    const QString edition =
        QStringLiteral("Редакция %1. Билд %2").arg(game::kMajorVersion).arg(race.Revision);
    // The two-line text is kept whole for versionText() and the description, since the label holds
    // only its first line.
    versionText_ = edition + QString::fromLatin1(game::kCrLf) +
                   QStringLiteral("Спасибо всем, кто играл и ругался!");
    // The label is one line high: only the edition shows.
    lblVersion_->setText(edition);
    lblVersion_->setAccessibleDescription(versionText_);
    lblDate_->setText(QStringLiteral("Выпуск: ") + QString::fromStdString(race.ReleaseDate));
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // OK is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // QWidget does not pass Enter to a default button as QDialog does, so setDefault alone
        // would not be enough here. click() takes the same route as the mouse.
        cmdOK_->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FrmAbout::showEvent(QShowEvent* event)
{
    // Show events come again when a hidden window is shown once more. The flag keeps such a window
    // where the user moved it.
    if (!centred_) {
        centred_ = true;
        ui::centreOnScreen(this);
    }
    QWidget::showEvent(event);
}

void FrmAbout::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A window can get more than one close event before it is destroyed, and listeners must hear
    // unloaded just once. Qt defers the deletion, so the window still exists while they run.
    if (!unloaded_) {
        unloaded_ = true;
        emit unloaded();
    }
}

} // namespace ui
