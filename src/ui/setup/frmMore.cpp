/*
 * Lets the user change the magnetic field's settings and the real-time flag held in race_. The
 * constructor calls build() for the widgets and connections, then formLoad() to bring in the
 * race's values. The check box writes to race_ at each toggle, but the radio pairs are written
 * only by OK, so Cancel leaves the field as it was and keeps a change of the check box. Closing
 * emits unloaded once and frees the dialog. WrapRadio supplies radio buttons whose captions wrap.
 */
#include "frmMore.h"

#include "game/race.h"
#include "ui/common/fonts.h"
#include "ui/common/pictures.h"
#include "ui/common/screen.h"
#include "ui/common/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGreen(192, 255, 192);

// Plain widgets paint with the Window role and push buttons with Button, so both are set.
// Auto-fill makes a child cover its parent's background instead of letting it show through.
void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, int l, int t, int w,
                 int h)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    setBackground(f, kWhite);
    placeTw(f, l, t, w, h);
    return f;
}

// Coordinates are twips relative to the frame. Having the frame as parent also makes its radio
// buttons exclusive among themselves, so each frame holds one choice of its own.
WrapRadio* option(QGroupBox* parent, const QString& name, const QString& caption, int l, int t,
                  int w, int h)
{
    auto* op = new WrapRadio(caption, parent);
    op->setObjectName(name);
    setBackground(op, kWhite);
    placeTw(op, l, t, w, h);
    // The places were measured for another font: a caption that needs a line more than its
    // place holds gets the room below it.
    const QRect area = op->textArea();
    // Measures the caption wrapped to the width the style leaves beside the indicator. This needs
    // the placed size, so placeTw has to come first.
    const int need = op->fontMetrics().boundingRect(area, Qt::TextWordWrap, caption).height();
    if (need > area.height()) {
        // Adds just the missing height: 52 pixels needed in an area of 39 make the button 13
        // taller, with its top and width unchanged.
        op->resize(op->width(), op->height() + need - area.height());
    }
    return op;
}

} // namespace

// ---- WrapRadio ----------------------------------------------------------------------------

QRect WrapRadio::textArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style decides where the contents begin, so the area follows the indicator's size and the
    // widget's present rectangle.
    return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
}

// The stock painting keeps the caption on one line, so the parts are drawn separately: the
// indicator by the style, the wrapped caption here, and the focus frame over them.
void WrapRadio::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;

    QStyleOptionButton indicator = option;
    indicator.text.clear();
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    const QRect area = textArea();
    // An enabled button uses the active colour even when its window is not the active one.
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.drawText(area, flags, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Widens the text's box by a pixel at left and right, then cuts it to the widget: text
        // from x 20 with a width of 100 is framed from 19 with a width of 102.
        focus.rect =
            p.fontMetrics().boundingRect(area, flags, caption).adjusted(-1, 0, 1, 0) & rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Takes the full rectangle instead of the style's click area, so that any line of a wrapped
// caption can be clicked.
bool WrapRadio::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

// ---- FrmMore ------------------------------------------------------------------------------

FrmMore::FrmMore(game::Race& race, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      race_(race)
{
    setObjectName(QStringLiteral("frmMore"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The other windows stay usable while this one is open.
    setModal(false);
    setWindowTitle(QStringLiteral("Дополнительные параметры магнитного поля Бузилок 2000"));
    setWindowIcon(pictures::windowIcon());
    setFont(uiFont(8.25));
    setBackground(this, kWhite);
    build();
    // The layout was made for an outer size of 7065 x 4140; the client area keeps the
    // layout's own margin below the buttons.
    setFixedSize(px(7065), px(4215));
    // Needs the widgets from build(), and replaces the default ticks set there.
    formLoad();
}

// Makes the widgets in their default state and connects them; it does not read race_, which is
// left to formLoad().
void FrmMore::build()
{
    Label1 = new QLabel(QStringLiteral("Настройка параметров Магнитного поля."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    placeTw(Label1, 120, 120, 4335, 255);

    Frame1 = frame(this, "Frame1", QStringLiteral("Размеры"), 120, 480, 4455, 975);
    opSize[0] = option(Frame1, QStringLiteral("opSize(0)"), QStringLiteral("Малое (стандартное)"),
                       240, 240, 2175, 255);
    opSize[1] =
        option(Frame1, QStringLiteral("opSize(1)"),
               QStringLiteral("Большое (рекомендуется для больших полей)"), 240, 600, 4095, 255);

    Frame2 = frame(this, "Frame2", QStringLiteral("Ориентация"), 120, 1560, 4455, 1335);
    opOrient[0] = option(Frame2, QStringLiteral("opOrient(0)"),
                         QStringLiteral("Горизонтальное (горизонтальный единичный вектор)"), 240,
                         240, 4095, 375);
    opOrient[1] =
        option(Frame2, QStringLiteral("opOrient(1)"),
               QStringLiteral("Вертикальное (вертикальный единичный вектор)"), 240, 720, 3975, 495);

    Frame3 = frame(this, "Frame3", QStringLiteral("Внешний вид"), 4680, 480, 2295, 2415);
    opAppear[0] = option(Frame3, QStringLiteral("opAppear(0)"), QStringLiteral("Только рамка"), 120,
                         360, 2055, 375);
    opAppear[1] = option(
        Frame3, QStringLiteral("opAppear(1)"),
        QStringLiteral(
            "Рамка с линиями, соответствующими направлению прибавляемого единичного вектора"),
        120, 720, 2055, 1575);

    // As created: small, horizontal, frame only.
    opSize[0]->setChecked(true);
    // Each pair needs a ticked button from the start, because cmdOK_Click looks at button 0 alone
    // and takes unticked to mean the other choice.
    opOrient[0]->setChecked(true);
    opAppear[0]->setChecked(true);

    chkRTM = new QCheckBox(
        QStringLiteral("Включить бета-версию технологии реального времени (для Свина)"), this);
    chkRTM->setObjectName(QStringLiteral("chkRTM"));
    setBackground(chkRTM, kWhite);
    placeTw(chkRTM, 240, 3240, 6375, 255);

    auto button = [this](const char* name, const QString& caption, int l) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        setBackground(b, kGreen);
        placeTw(b, l, 3720, 1335, 375);
        return b;
    };
    cmdOK = button("cmdOK", QStringLiteral("OK"), 4200);
    cmdCancel = button("cmdCancel", QStringLiteral("Отмена"), 5640);
    // In a QDialog push buttons start as auto-default, and one with the focus would take over
    // Enter. Turning this off for both leaves OK as the one default button.
    cmdCancel->setAutoDefault(false);
    cmdOK->setAutoDefault(false);
    cmdOK->setDefault(true);

    connect(chkRTM, &QCheckBox::toggled, this, &FrmMore::chkRTM_Click);
    connect(cmdOK, &QPushButton::clicked, this, &FrmMore::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmMore::cmdCancel_Click);
}

void FrmMore::formLoad()
{
    if (race_.MagnitOn) {
        // True picks index 1, so MagnitBig ticks opSize[1], and the frame's exclusivity clears
        // opSize[0].
        opSize[race_.MagnitBig ? 1 : 0]->setChecked(true);
        opOrient[race_.MagnitVert ? 1 : 0]->setChecked(true);
        opAppear[race_.MagnitLines ? 1 : 0]->setChecked(true);
    } else {
        // Greyed out, showing the choices as created rather than the settings.
        for (QWidget* w :
             std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, opSize[0], opSize[1],
                                             opOrient[0], opOrient[1], opAppear[0], opAppear[1]}) {
            // A disabled button keeps its tick and can still be read by cmdOK_Click. The real-time
            // check box is not in the list, so it works even with the field off.
            w->setEnabled(false);
        }
    }
    chkRTM->setChecked(race_.RealTimeSwin);
    // setChecked emits toggled only on a change, so a false RealTimeSwin would not run the slot.
    // This call runs it either way and stores the value just read.
    chkRTM_Click();
}

// Runs on each toggle, so race_ has the new value before OK or Cancel is pressed.
void FrmMore::chkRTM_Click()
{
    race_.RealTimeSwin = chkRTM->isChecked();
}

// With the frames greyed out the ticks are those from build(), so OK then stores false for
// MagnitBig, MagnitVert and MagnitLines, whatever they were before.
void FrmMore::cmdOK_Click()
{
    // What the buttons show is stored, also when they are greyed out.
    race_.MagnitBig = !opSize[0]->isChecked();
    race_.MagnitVert = !opOrient[0]->isChecked();
    race_.MagnitLines = !opAppear[0]->isChecked();
    race_.RealTimeSwin = chkRTM->isChecked();
    close();
}

// Nothing is undone here: the field was not written yet, and the real-time flag keeps its last
// toggle.
void FrmMore::cmdCancel_Click()
{
    close();
}

// QDialog calls reject() on Escape, so the empty body makes that key do nothing. Cancel does not
// depend on it, as it calls close().
void FrmMore::reject() {}

void FrmMore::showEvent(QShowEvent* event)
{
    // Only the first showing centres the dialog; a later one finds it where it was left.
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void FrmMore::closeEvent(QCloseEvent* event)
{
    // Does not pass the event to QDialog, whose closeEvent calls reject() and refuses to close if
    // the dialog is still visible. With reject() empty, that would block OK, Cancel and the title
    // bar's close button.
    event->accept();
    // Keeps unloaded to a single emission if another close event arrives before the deferred
    // deletion.
    if (!unloaded_) {
        unloaded_ = true;
        emit unloaded();
    }
}

} // namespace ui
