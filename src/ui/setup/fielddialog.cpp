/*
 * Shows the magnetic field's choices and reports them by signals, without writing to any settings
 * itself. The constructor has build() make the widgets with their default choices and connections,
 * then either ticks the buttons that match the settings or greys the frames out. OK reads the
 * radio pairs into a new FieldSettings and emits accepted, while the real-time check box reports
 * each toggle at once. WrapRadio paints its own caption so that it can wrap, and its textArea()
 * serves both the painting and the sizing in option().
 */
#include "fielddialog.h"

#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(192, 255, 192);

// Sets both roles because push buttons take their colour from Button and plain widgets from
// Window. Without the auto-fill a child widget would let its parent's background show through.
void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QGroupBox* group(QWidget* parent, const QString& caption, int l, int t, int w, int h)
{
    auto* f = new QGroupBox(caption, parent);
    setBackground(f, kWhite);
    placeTw(f, l, t, w, h);
    return f;
}

// The group box is the parent, so the radio buttons in one frame exclude each other and leave the
// other frames alone. The button must be placed before it is measured, since textArea() depends on
// its current size.
WrapRadio* option(QGroupBox* parent, const QString& caption, int l, int t, int w, int h)
{
    auto* op = new WrapRadio(caption, parent);
    setBackground(op, kWhite);
    placeTw(op, l, t, w, h);
    // The places were measured for another font: a caption that needs a line more than its
    // place holds gets the room below it.
    const QRect area = op->textArea();
    // The text is wrapped to the width of the area, but the height returned may be greater than
    // the area's.
    const int need = op->fontMetrics().boundingRect(area, Qt::TextWordWrap, caption).height();
    if (need > area.height()) {
        // Grows downward only, by the shortfall: a caption needing 39 pixels in an area 26 high
        // makes the button 13 taller. A caption that fits leaves the size as placed.
        op->resize(op->width(), op->height() + need - area.height());
    }
    return op;
}

} // namespace

QRect WrapRadio::textArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

// Replaces the stock painting, which does not wrap the caption: the style draws the indicator,
// then the text is drawn here, then the focus frame if there is one.
void WrapRadio::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;

    QStyleOptionButton indicator = option;
    // The copy is narrowed to the indicator, while the full option is still needed to ask the
    // style where that indicator lies.
    indicator.text.clear();
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect area = textArea();
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.drawText(area, flags, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The frame hugs the wrapped text with a pixel more on each side, so text 100 wide gets a
        // frame 102 wide. The intersection with rect() keeps it inside the widget.
        focus.rect =
            p.fontMetrics().boundingRect(area, flags, caption).adjusted(-1, 0, 1, 0) & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrapRadio::hitButton(const QPoint& pos) const
{
    // The base class asks the style for a click area, which need not cover all the wrapped lines.
    return rect().contains(pos);
}

FieldDialog::FieldDialog(const game::FieldSettings& field, bool fieldOn, bool realTimePig,
                         QWidget* parent)
    : ToolWindow(parent)
{
    setObjectName(QStringLiteral("fieldDialog"));
    setWindowTitle(tr("Дополнительные параметры магнитного поля Бузилок 2000"));
    setWindowIcon(pictures::windowIcon());
    setFont(uiFont(8.25));
    setBackground(this, kWhite);
    build();
    // The layout was made for an outer size of 7065 x 4140; the client area keeps the
    // layout's own margin below the buttons.
    setFixedSize(px(7065), px(4215));

    if (fieldOn) {
        // Index 1 stands for true in each pair: a large field ticks size_[1], and that clears
        // size_[0], ticked by build().
        size_[field.large ? 1 : 0]->setChecked(true);
        orientation_[field.vertical ? 1 : 0]->setChecked(true);
        look_[field.hatched ? 1 : 0]->setChecked(true);
    } else {
        // Greyed out, showing the choices as the dialog is made rather than the settings.
        for (QGroupBox* g : groups_) {
            // Disabling a group box disables the buttons inside it but leaves their ticks. The
            // real-time check box belongs to the dialog, not to a frame, so it stays usable.
            g->setEnabled(false);
        }
    }
    // The connection already exists, so a true value emits realTimePigChanged from here, before
    // the creator of the dialog can have connected to it.
    realTime_->setChecked(realTimePig);
}

void FieldDialog::build()
{
    auto* intro = new QLabel(tr("Настройка параметров Магнитного поля."), this);
    intro->setTextFormat(Qt::PlainText);
    placeTw(intro, 120, 120, 4335, 255);

    groups_[0] = group(this, tr("Размеры"), 120, 480, 4455, 975);
    // The first choice of each frame starts below the frame's line, which this style draws
    // under the title rather than through it.
    size_[0] = option(groups_[0], tr("Малое (стандартное)"), 240, 285, 2175, 255);
    size_[1] =
        option(groups_[0], tr("Большое (рекомендуется для больших полей)"), 240, 600, 4095, 255);

    groups_[1] = group(this, tr("Ориентация"), 120, 1560, 4455, 1335);
    orientation_[0] = option(groups_[1], tr("Горизонтальное (горизонтальный единичный вектор)"),
                             240, 285, 4095, 375);
    orientation_[1] =
        option(groups_[1], tr("Вертикальное (вертикальный единичный вектор)"), 240, 720, 3975, 495);

    groups_[2] = group(this, tr("Внешний вид"), 4680, 480, 2295, 2415);
    look_[0] = option(groups_[2], tr("Только рамка"), 120, 360, 2055, 375);
    look_[1] =
        option(groups_[2],
               tr("Рамка с линиями, соответствующими направлению прибавляемого единичного вектора"),
               120, 720, 2055, 1575);

    // As made: small, horizontal, frame only.
    size_[0]->setChecked(true);
    orientation_[0]->setChecked(true);
    look_[0]->setChecked(true);

    realTime_ =
        new QCheckBox(tr("Включить бета-версию технологии реального времени (для Свина)"), this);
    setBackground(realTime_, kWhite);
    placeTw(realTime_, 240, 3240, 6375, 255);

    auto button = [this](const QString& caption, int l) {
        auto* b = new QPushButton(caption, this);
        // With auto-default off, a button does not become the default just by getting the focus;
        // OK is made the default explicitly.
        b->setAutoDefault(false);
        setBackground(b, kGreen);
        placeTw(b, l, 3720, 1335, 375);
        return b;
    };
    QPushButton* ok = button(QStringLiteral("OK"), 4200);
    QPushButton* cancel = button(tr("Отмена"), 5640);
    ok->setDefault(true);

    connect(realTime_, &QCheckBox::toggled, this, &FieldDialog::realTimePigChanged);
    connect(ok, &QPushButton::clicked, this, [this] {
        game::FieldSettings f;
        // Looking at button 0 is enough because one button of each pair is ticked from build() on.
        // With small unticked, large comes out true.
        f.large = !size_[0]->isChecked();
        f.vertical = !orientation_[0]->isChecked();
        f.hatched = !look_[0]->isChecked();
        emit accepted(f, realTime_->isChecked());
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

void FieldDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        return; // Esc is no button's key here
    }
    ToolWindow::keyPressEvent(event);
}

} // namespace ui
