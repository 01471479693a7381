/*
 * Builds a fixed-size about box wholly in its constructor, placing labels, frame, separator and
 * button by hand at twips coordinates that placeTw and px turn into pixels. Two local helpers make
 * the labels and the lines, and edition() supplies the text that the visible label and
 * editionText() share. The widgets are children of the box, so Qt frees them with it. Closing by
 * key goes through a click on OK, the same path as the mouse.
 */
#include "aboutbox.h"

#include "game/texts.h"
#include "ui/common/fonts.h"
#include "ui/common/language.h"
#include "ui/common/outline.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ui {

namespace {

// The QRect carries left, top, width and height in twips, not pixels. Text is forced to plain so
// that nothing in it is read as markup, and the colour goes into a copy of the palette, which
// changes this label alone.
QLabel* addLabel(QWidget* parent, const QString& text, QRect twipsRect, const QColor& colour,
                 const QFont& font, bool wrap = false)
{
    auto* label = new QLabel(parent);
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

// A strip a pixel or two high standing in for a line.
void addLine(QWidget* parent, int left, int top, int right, int widthPx, const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    // The +1 counts the end pixel too: ends at pixels 6 and 376 give a strip 371 wide. The height
    // is already in pixels, so it does not go through px.
    line->setGeometry(px(left), px(top), px(right) - px(left) + 1, widthPx);
}

// A free function has no tr of its own, so the text is looked up in the context of AboutBox. Each
// arg fills the lowest marker left, so the major version must come before the build number.
QString edition()
{
    return AboutBox::tr("Редакция %1. Билд %2").arg(game::kMajorVersion).arg(game::kBuildNumber);
}

} // namespace

QString AboutBox::editionText()
{
    return edition() + QString::fromLatin1(game::kCrLf) + tr("Спасибо всем, кто играл и ругался!");
}

AboutBox::AboutBox(QWidget* parent) : ToolWindow(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("О программе %1").arg(gameText(game::kAppTitle)));
    setFixedSize(px(5730), px(3555));
    setFont(uiFont());
    setWindowIcon(pictures::windowIcon());

    const QColor black(Qt::black);
    const QFont normal = uiFont();

    auto* icon = new QLabel(this);
    const QSize iconSize(px(540), px(540));
    // The size is worked out in pixels first, because the picture and the label's geometry must
    // agree on it.
    icon->setPixmap(pictures::programIcon(iconSize.width(), devicePixelRatioF()));
    icon->setGeometry(QRect(QPoint(px(240), px(240)), iconSize));

    addLabel(this, tr("Krelvox® Бузилки®2000 Сшибайка. Classic"), {1050, 240, 3885, 240},
             QColor(128, 0, 128), normal);
    addLabel(this, tr("Идея, код и картинки: команда Krelvox"), {1080, 480, 4215, 255},
             QColor(0, 0, 255), uiFont(8.25, true));
    // One line high: only the edition shows; the whole text is its description.
    QLabel* version = addLabel(this, edition(), {1050, 780, 3885, 225}, black, normal);
    version->setAccessibleDescription(editionText());

    // Made before the date so the date lies on top of its frame.
    placeTw(new Outline(Qt::black, this), 960, 1080, 3615, 255);
    addLabel(this, tr("Выпуск: ") + QString::fromUtf8(game::kReleaseDate), {1080, 1080, 3255, 255},
             black, normal);

    addLabel(this, tr("Крелвокс® Бузилки 2000 Сшибайка.     Играйте и наслаждайтесь!"),
             {1050, 1440, 3885, 690}, black, normal, true);
    addLabel(this, tr("Сделано на C++20 и Qt 6"), {1080, 2160, 3495, 255}, black, normal);

    // An etched separator: a grey line with a white one just under it.
    addLine(this, 90, 2445, 5654, 1, QColor(128, 128, 128));
    addLine(this, 105, 2460, 5654, 2, Qt::white);

    addLabel(this,
             tr("Нашли ошибку или что-то работает не так? Напишите нам на "
                "krelvox@example.org, и мы постараемся помочь."),
             {255, 2625, 5190, 465}, black, normal, true);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    placeTw(ok_, 4320, 3120, 1260, 345);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);
}

void AboutBox::keyPressEvent(QKeyEvent* event)
{
    // OK is both the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() emits clicked, so the keys run the connection made in the constructor.
        ok_->click();
        break;
    default:
        ToolWindow::keyPressEvent(event);
    }
}

} // namespace ui
