// No text of any window is cut off or runs into another control: every label, check box,
// option button, button and frame title holds its text within its own margins, inside the
// windows and frames around it. The texts are measured with the fonts the windows really use,
// so the tests say the same at scale factor 1 and 2 and on every screen they run on.
#include "fixture.h"

#include "net/options.h"
#include "ui/board/saveloadwindow.h"
#include "ui/board/weaponwindow.h"
#include "ui/common/wrapbutton.h"
#include "ui/net/hostsession.h"
#include "ui/net/netrace.h"
#include "ui/net/netracewindow.h"
#include "ui/replay/replaywindow.h"
#include "ui/results/resultsflow.h"
#include "ui/results/resultswindow.h"
#include "ui/setup/aboutbox.h"
#include "ui/setup/fielddialog.h"
#include "ui/setup/helpwindow.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace {

// Where a text is drawn in its widget: the box its lines are laid out in, and how far its ink
// reaches up and down.
struct PlacedText {
    // Rectangle that QFontMetrics::boundingRect gives for the text, in the widget's own
    // coordinates. It may reach past the area it was laid out in, which is how a text that is too
    // wide shows up.
    QRect layout;
    // First and last pixel rows that carry ink, both inclusive. They can differ from the top and
    // bottom of `layout`, which counts the font's full ascent and descent even where no glyph uses
    // them.
    int inkTop = 0;
    int inkBottom = 0;
};

// Gives the text as it appears on screen, with the markers of keyboard shortcuts gone: "Save &&
// &Exit" becomes "Save & Exit".
QString withoutMnemonics(QString text)
{
    // The doubled ampersand is parked as a control character first. Otherwise the next line would
    // remove both halves of it and the visible "&" would be missing from the measured width.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Lays `text` out in `area` with the same flags a widget would draw with, then narrows the height
// to the real ink. The glyphs of the whole text are measured together, so the tallest and the
// deepest one count for the first and the last line wherever they stand. The result errs towards
// more ink, not less.
PlacedText place(const QFontMetrics& fm, const QRect& area, int flags, const QString& text)
{
    PlacedText p;
    p.layout = fm.boundingRect(area, flags, text);
    QString ink = flags & Qt::TextShowMnemonic ? withoutMnemonics(text) : text;
    // tightBoundingRect measures a single line, so line breaks become spaces. Only the top and
    // bottom of its result are used, so the extra width does no harm.
    ink.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRect tight = fm.tightBoundingRect(ink);
    // The number of lines follows from the height of the layout: one font height for the first
    // line and one line spacing for each further one. With a height of 15, a spacing of 16 and a
    // layout 47 high, (47 - 15) / 16 is 2, so there are 3 lines. The max keeps it at one line at
    // least.
    const int lines =
        1 + std::max(0, qRound(double(p.layout.height() - fm.height()) / fm.lineSpacing()));
    // The tight rectangle is relative to the baseline, with negative values above it. With a
    // layout top of 4 and an ascent of 12 the first baseline is at 16. A tight top of -9 puts the
    // first ink at 7, and with 3 lines of spacing 16 a tight bottom of 2 puts the last at 16 + 32
    // + 2 = 50.
    const int firstBaseline = p.layout.top() + fm.ascent();
    p.inkTop = firstBaseline + tight.top();
    p.inkBottom = firstBaseline + (lines - 1) * fm.lineSpacing() + tight.bottom();
    return p;
}

QString describe(const QWidget* w, const QString& text)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), text);
}

// Collects what is cut or overlaps in one window as it is shown now.
class TextCheck {
  public:
    // All the work is done here, in three passes whose order matters: the widgets' texts are
    // gathered into texts_, the frames compare those texts with their lines and add their own
    // titles, and the overlap check then compares everything gathered. The window must be shown
    // and laid out already, since nothing is measured again later.
    explicit TextCheck(QWidget* window) : window_(window)
    {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // findChildren also returns child dialogs, menus and what lies in them. These are
            // windows of their own with their own coordinates, so only visible widgets whose
            // window is this one are taken.
            if (w->isVisibleTo(window) && !w->isWindow() && w->window() == window) {
                visit(w);
            }
        }
        for (QGroupBox* g : window->findChildren<QGroupBox*>()) {
            // A hidden frame, such as one on a page not shown, has no valid layout to compare
            // with.
            if (g->isVisibleTo(window)) {
                checkFrame(g);
            }
        }
        // Last, because the frame titles are added to texts_ by the pass before and must be
        // compared too.
        checkOverlaps();
    }

    const QStringList& problems() const { return problems_; }
    // How many texts were recorded, fitting or not. The tests set a lower limit on it, so a window
    // in which nothing was found cannot pass as one without problems.
    int texts() const { return int(texts_.size()); }

  private:
    // One text as recorded for the frame and overlap checks. The rectangle is in window
    // coordinates, so texts of widgets with different parents can be compared directly.
    struct Text {
        QWidget* widget;
        QString text;
        QRect ink; // in the window
    };

    void problem(const QWidget* w, const QString& text, const QString& what)
    {
        problems_ << QStringLiteral("%1 in \"%2\": %3")
                         .arg(describe(w, text), window_->windowTitle(), what);
    }

    // The text's place must lie in `room` across and in the widget up and down.
    void checkPlaced(QWidget* w, const QString& text, const PlacedText& p, const QRect& room,
                     int needWidth = -1)
    {
        // There are two ways to judge the width. Where the caller knows what the whole widget
        // needs, that is compared with the widget's width: a button needing 90 pixels in a width
        // of 80 is reported. Otherwise the layout must lie between the edges of `room`, and both
        // sides are tested because a centred text that is too wide spills over left and right
        // alike.
        if (needWidth >= 0 ? needWidth > w->width()
                           : (p.layout.left() < room.left() || p.layout.right() > room.right())) {
            problem(w, text,
                    QStringLiteral("needs %1 pixels across, has %2")
                        .arg(needWidth >= 0 ? needWidth : p.layout.width())
                        .arg(needWidth >= 0 ? w->width() : room.width()));
        }
        // The height is judged by ink against the whole widget and not against `room`, since
        // glyphs may reach into a margin without being cut. Rows count from 0, so in a height of
        // 20 the last usable row is 19 and an inkBottom of 20 is already outside.
        if (p.inkTop < 0 || p.inkBottom >= w->height()) {
            problem(w, text,
                    QStringLiteral("ink from %1 to %2 of a height of %3")
                        .arg(p.inkTop)
                        .arg(p.inkBottom)
                        .arg(w->height()));
        }
        // The width is clipped to `room`, so that a text already reported as too wide is not
        // reported a second time as overlapping its neighbours. The height stays as measured.
        const QRect ink(QPoint(std::max(p.layout.left(), room.left()), p.inkTop),
                        QPoint(std::min(p.layout.right(), room.right()), p.inkBottom));
        // Recorded even when a problem was found, so the count of texts does not depend on whether
        // they fit.
        texts_.push_back({w, text, QRect(w->mapTo(window_, ink.topLeft()), ink.size())});
        // Inside every widget around it, up to the window: nothing there cuts it.
        for (QWidget* outer = w->parentWidget(); outer && outer != window_->parentWidget();
             outer = outer->parentWidget()) {
            // Qt clips a child widget to each of its parents, so the ink must lie in every one of
            // them and not just in the nearest.
            const QRect inOuter(w->mapTo(outer, ink.topLeft()), ink.size());
            if (!outer->rect().contains(inOuter)) {
                problem(w, text,
                        QStringLiteral("runs out of its %1")
                            .arg(QLatin1String(outer->metaObject()->className())));
            }
            // The window itself has been tested by now. Anything above it is another window, which
            // does not clip this one.
            if (outer->isWindow()) {
                break;
            }
        }
    }

    // Sends each widget to the check that matches how its text is laid out. Widgets of other kinds
    // are passed over here: frames have their own pass, and edit boxes and lists take part in the
    // overlap check as controls.
    void visit(QWidget* w)
    {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            checkLabel(l);
        } else if (auto* r = dynamic_cast<ui::WrapRadio*>(w)) {
            // The wrapping radio button is asked before the branch for check boxes and plain radio
            // buttons, which measures a text without word wrap. It supplies its own text area, and
            // the wrapped lines have to lie within that.
            const QRect area = r->textArea();
            const int flags =
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
            checkPlaced(r, r->text(), place(r->fontMetrics(), area, flags, r->text()), area);
            checkIndicator(r, QStyle::SE_RadioButtonIndicator);
        } else if (auto* c = qobject_cast<QCheckBox*>(w); c || qobject_cast<QRadioButton*>(w)) {
            // Both classes derive from QAbstractButton, so the cast holds whichever of the two
            // matched. When `c` is null the widget is a radio button, and `radio` below relies on
            // that.
            auto* b = static_cast<QAbstractButton*>(w);
            // A box without a caption has no text to measure, and its indicator is not checked
            // either.
            if (b->text().isEmpty()) {
                return;
            }
            const bool radio = !c;
            // initFrom copies the general state of the widget, such as its rectangle, font metrics
            // and direction, but not the caption. The text is set by hand because a style may use
            // it to work out the contents rectangle.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect area = b->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
            const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
            // The width it asks for holds the indicator, the gap, the text and the room of
            // the focus frame around the text.
            checkPlaced(b, b->text(), place(b->fontMetrics(), area, flags, b->text()), area,
                        b->sizeHint().width());
            checkIndicator(b,
                           radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            checkButton(b);
        }
    }

    // Checks that the round or square mark lies wholly inside the button. A style centres a mark
    // in the row, so one 16 pixels high in a row of 14 would start above the top edge and lose
    // pixels at both ends.
    void checkIndicator(QAbstractButton* b, QStyle::SubElement element)
    {
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect indicator = b->style()->subElementRect(element, &opt, b);
        if (!b->rect().contains(indicator)) {
            problem(b, b->text(),
                    QStringLiteral("its box is cut: %1 pixels high in %2")
                        .arg(indicator.height())
                        .arg(b->height()));
        }
    }

    void checkLabel(QLabel* l)
    {
        const QString text = l->text();
        // An empty label shows nothing, and one with a pixmap shows the picture instead of a text.
        if (text.isEmpty() || (!l->pixmap().isNull())) {
            return;
        }
        // These are the cases in which QLabel draws through a text document instead of drawing
        // plain text: rich text, text taken for rich under AutoText, and text the user can select
        // or edit. Font metrics alone would not match that layout, and for markup they would
        // measure the tags as well.
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) ||
            (l->textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))) {
            // Laid out as a document: ask the label itself.
            const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                            : l->sizeHint().width() <= l->width();
            if (!fits) {
                problem(l, text,
                        QStringLiteral("does not fit its label of %1 x %2")
                            .arg(l->width())
                            .arg(l->height()));
            }
            // No ink rectangle is known for a document, so the whole label stands for it. This
            // makes the later overlap and frame checks stricter for such labels: even their empty
            // border must stay clear of other texts.
            texts_.push_back({l, text, QRect(l->mapTo(window_, QPoint(0, 0)), l->size())});
            return;
        }
        // contentsRect leaves out the label's frame but not its margin, which is therefore taken
        // off on all four sides.
        const int m = l->margin();
        const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
        // Resolves the alignment for the reading direction: a leading alignment means left in a
        // left-to-right layout and right in a right-to-left one.
        int flags = int(QStyle::visualAlignment(l->layoutDirection(), l->alignment()));
        if (l->wordWrap()) {
            flags |= Qt::TextWordWrap;
        }
        checkPlaced(l, text, place(l->fontMetrics(), room, flags, text), room);
    }

    void checkButton(QPushButton* b)
    {
        if (b->text().isEmpty()) {
            return;
        }
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // A style may reserve extra room around the default button, so its contents rectangle can
        // differ from that of an ordinary button of the same size.
        if (b->isDefault()) {
            opt.features |= QStyleOptionButton::DefaultButton;
        }
        const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // A wrapping button has no single width that it needs, as its lines break to fit. Its laid
        // out lines are compared with the contents rectangle, and no needed width is passed.
        if (dynamic_cast<ui::WrapButton*>(b)) {
            const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
            checkPlaced(b, b->text(), place(b->fontMetrics(), area, flags, b->text()), area);
            return;
        }
        // What the button asks for (the style's button margins and frame), without the least
        // width some styles give every button.
        const QStyle* s = b->style();
        // The caption's width without the shortcut marker, plus the style's margin and a frame on
        // either side. A caption of 60 with a margin of 6 and a frame of 2 needs 60 + 6 + 2 * 2 =
        // 70 pixels.
        const int need = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() +
                         s->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                         2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        checkPlaced(b, b->text(), place(b->fontMetrics(), area, flags, b->text()), area, need);
    }

    // The frame title fits, and everything in the frame lies within its lines.
    void checkFrame(QGroupBox* g)
    {
        // The option is filled by hand with what the style needs to place the title: its text and
        // alignment, the line width, and the two parts of the box that are present.
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        opt.textAlignment = g->alignment();
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (!g->title().isEmpty()) {
            // horizontalAdvance would count an ampersand as a character, so the shortcut marker is
            // taken out first.
            const int need = g->fontMetrics().horizontalAdvance(withoutMnemonics(g->title()));
            // A title can fail in two ways: the style gives it less room than it needs, or the
            // room it gives runs past the right edge of the box. The message reports the smaller
            // of the two limits: a label from 10 to 109 in a box 90 wide has min(100, 90 - 10) =
            // 80 pixels.
            if (need > label.width() || label.right() >= g->width()) {
                problem(g, g->title(),
                        QStringLiteral("title needs %1 pixels, has %2")
                            .arg(need)
                            .arg(std::min(label.width(), g->width() - label.left())));
            }
            const PlacedText p =
                place(g->fontMetrics(), label, Qt::AlignLeft | Qt::AlignVCenter, g->title());
            // Only the ink's height comes from the layout. Across, the whole title area the style
            // set aside is recorded.
            texts_.push_back({g, g->title(),
                              QRect(g->mapTo(window_, QPoint(label.left(), p.inkTop)),
                                    QSize(label.width(), p.inkBottom - p.inkTop + 1))});
        }
        // The frame's lines, as the style draws them: the frame alone, without what lies in it.
        QImage image(g->size() * g->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
        // Set before rendering, so that the box paints in its usual logical coordinates while the
        // image holds the finer pixels of a scaled screen.
        image.setDevicePixelRatio(g->devicePixelRatio());
        // Places the box does not paint must share one known value, because the lines are found by
        // looking for a change of colour.
        image.fill(Qt::transparent);
        // Empty flags leave out both the children and the window background. With the children
        // drawn, the search below could stop at a control instead of at the line.
        g->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const qreal r = image.devicePixelRatio();
        // Reads a pixel by logical coordinates. At a ratio of 2 the point x = 5 is column 10 of
        // the image. The bounds keep rounding at a fractional ratio from reading outside the
        // image.
        auto at = [&](int x, int y) {
            return image.pixel(qBound(0, qFloor(x * r), image.width() - 1),
                               qBound(0, qFloor(y * r), image.height() - 1));
        };
        // Walks from an edge of the box inwards until the colour differs from that of the starting
        // point, and returns the place of the change. If nothing changes before the far side, it
        // returns the start, so a box without a visible line is bounded by its own edge.
        auto firstChange = [&](QPoint from, QPoint step) {
            const QRgb start = at(from.x(), from.y());
            for (QPoint p = from + step; g->rect().contains(p); p += step) {
                if (at(p.x(), p.y()) != start) {
                    return p;
                }
            }
            return from;
        };
        // The top and bottom lines are looked for in a column near the right edge, but clear of
        // the corner itself. They must be known first, because the side lines are then looked for
        // halfway between them, away from the title and the corners.
        const int top = firstChange({g->width() - 9, 0}, {0, 1}).y();
        const int bottom = firstChange({g->width() - 9, g->height() - 1}, {0, -1}).y();
        const int left = firstChange({0, (top + bottom) / 2}, {1, 0}).x();
        const int right = firstChange({g->width() - 1, (top + bottom) / 2}, {-1, 0}).x();
        // The room strictly between the lines: with the top line at row 8 and the bottom one at
        // row 99, rows 9 to 98 are inside.
        const QRect inside(QPoint(left + 1, top + 1), QPoint(right - 1, bottom - 1));
        for (const Text& t : texts_) {
            // The frame's own title is left out, since it may stand on the top line. Only texts of
            // widgets within this frame are compared, at any depth.
            if (t.widget != g && g->isAncestorOf(t.widget)) {
                const QRect ink(g->mapFrom(window_, t.ink.topLeft()), t.ink.size());
                if (!inside.contains(ink)) {
                    problem(t.widget, t.text,
                            QStringLiteral("crosses the lines of its frame \"%1\" (text from %2 to "
                                           "%3, inside from %4 to %5)")
                                .arg(g->title())
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(inside.top())
                                .arg(inside.bottom()));
                }
            }
        }
        // A child that paints its own background would hide the lines.
        for (QWidget* c : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The whole geometry counts here, not just the text, because a filled background
            // covers every pixel of the child. Being a direct child, its geometry is already in
            // the frame's coordinates.
            if (c->isVisibleTo(window_) && c->autoFillBackground() &&
                !inside.contains(c->geometry())) {
                // Read as a property because the child can be of any class. One without a text
                // gives an empty string.
                problem(c, c->property("text").toString(),
                        QStringLiteral("its background covers the lines of its frame \"%1\" (from "
                                       "%2 to %3, inside from %4 to %5)")
                            .arg(g->title())
                            .arg(c->geometry().top())
                            .arg(c->geometry().bottom())
                            .arg(inside.top())
                            .arg(inside.bottom()));
            }
        }
    }

    // The widgets that take up their whole rectangle on screen, so that nothing else may lie under
    // or over any part of it. Labels, check boxes and radio buttons are not among them: they take
    // part through the ink of their texts.
    static bool isControl(const QWidget* w)
    {
        return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QPushButton*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
    }

    void checkOverlaps()
    {
        std::vector<QWidget*> controls;
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            // A widget placed in a scroll area is a child of the viewport, which is a child of the
            // area, hence the look at the grandparent. Such widgets are left out, and the scroll
            // area stands for them.
            if (w->isVisibleTo(window_) && w->window() == window_ && isControl(w) &&
                !qobject_cast<QAbstractScrollArea*>(
                    w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
                controls.push_back(w);
            }
        }
        auto inWindow = [&](QWidget* w) {
            return QRect(w->mapTo(window_, QPoint(0, 0)), w->size());
        };
        // A widget always overlaps what it contains, such as a combo box and its edit line, or a
        // button and its own caption. Such pairs are not faults.
        auto related = [](QWidget* a, QWidget* b) {
            return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
        };
        for (size_t i = 0; i < texts_.size(); ++i) {
            // Starting after `i` takes each pair once and never compares a text with itself.
            // Rectangles that only touch do not intersect: columns 10 to 19 and 20 to 29 are free
            // of each other.
            for (size_t j = i + 1; j < texts_.size(); ++j) {
                if (texts_[i].ink.intersects(texts_[j].ink)) {
                    const QRect both = texts_[i].ink & texts_[j].ink;
                    problem(texts_[i].widget, texts_[i].text,
                            QStringLiteral("overlaps the text of %1 (%2 x %3 pixels at %4, %5)")
                                .arg(describe(texts_[j].widget, texts_[j].text))
                                .arg(both.width())
                                .arg(both.height())
                                .arg(both.x())
                                .arg(both.y()));
                }
            }
            // A text is also compared with the full rectangles of the controls, which finds a
            // caption that runs under an edit box even where that box is empty.
            for (QWidget* c : controls) {
                if (!related(c, texts_[i].widget) && texts_[i].ink.intersects(inWindow(c))) {
                    const QRect both = texts_[i].ink & inWindow(c);
                    problem(texts_[i].widget, texts_[i].text,
                            QStringLiteral("overlaps %1 (%2 x %3 pixels at %4, %5)")
                                .arg(describe(c, c->property("text").toString()))
                                .arg(both.width())
                                .arg(both.height())
                                .arg(both.x())
                                .arg(both.y()));
                }
            }
        }
        // Finally the controls are compared with one another by their whole rectangles, whether or
        // not they hold a text.
        for (size_t i = 0; i < controls.size(); ++i) {
            for (size_t j = i + 1; j < controls.size(); ++j) {
                if (!related(controls[i], controls[j]) &&
                    inWindow(controls[i]).intersects(inWindow(controls[j]))) {
                    problem(
                        controls[i], controls[i]->property("text").toString(),
                        QStringLiteral("overlaps %1")
                            .arg(describe(controls[j], controls[j]->property("text").toString())));
                }
            }
        }
    }

    // Not owned. The pointer is used while the checks run in the constructor and must stay valid
    // for them.
    QWidget* window_;
    QStringList problems_;
    // Filled by the widget pass and then by the frame pass, and read by the frame and overlap
    // checks.
    std::vector<Text> texts_;
};

// Each test brings the program into a state a player can reach, by clicks and keys, and measures
// every window on the way. A text often depends on that state, so some windows are measured more
// than once.
class TextFitsTest : public ProgramTest {
  protected:
    // Checks the window as it is shown now; `least` texts must have been measured.
    void expectTextsFit(QWidget* window, int least)
    {
        // A failed assertion leaves only this helper. The test that called it goes on with its
        // next step.
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
        const TextCheck check(window);
        // Guards against an empty success: a window whose widgets were not found or not yet filled
        // has no problems to report, but too few texts.
        EXPECT_GE(check.texts(), least) << window->windowTitle().toStdString();
        EXPECT_TRUE(check.problems().isEmpty())
            << "at a device pixel ratio of " << window->devicePixelRatioF() << ":\n"
            << check.problems().join(QLatin1Char('\n')).toStdString();
        // In English, no Russian but the players' names.
        if (ui::language() != ui::Language::Russian) {
            // The names are handed over as exceptions, since players may have Russian names
            // whatever the language of the program is.
            const QStringList russian = russianIn(window, playersNames());
            EXPECT_TRUE(russian.isEmpty())
                << window->windowTitle().toStdString() << " has no English for:\n"
                << russian.join(QLatin1Char('\n')).toStdString();
        }
    }

    // The names in the dialog's boxes and those of the race on the board.
    QStringList playersNames()
    {
        QStringList names;
        // Names are taken from wherever they exist at the moment: the dialog may not be there yet,
        // and there may be no board.
        if (program_ && program_->dialog()) {
            for (int i = 0; i < 8; ++i) {
                // Boxes that are not found are skipped.
                if (auto* edit =
                        findByText<QLineEdit>(&dialog(), shown("Имя игрока %1").arg(i + 1))) {
                    names << edit->text();
                }
            }
        }
        if (board()) {
            for (const game::Racer& r : race().racers) {
                names << QString::fromStdString(r.name);
            }
        }
        // What a player whose name box is left empty is called, as the help tells it.
        names << QStringLiteral("\"Игрок\"");
        // The longest first, so that a name inside another goes with it.
        std::sort(names.begin(), names.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        // An empty name, from a box left blank, is contained in every text and so names nothing.
        names.removeAll(QString());
        return names;
    }

    QPushButton* button(QWidget* window, const QString& text)
    {
        return findByText<QPushButton>(window, text);
    }

    // Closes a secondary window and lets it go, as the event loop would.
    static void closeWindow(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        window->close();
        // A window that deletes itself on closing does so through a deferred delete event, which
        // ordinary event processing inside a test may leave waiting. Sending it here makes sure
        // the window is gone before the next step, so the caller must not use the pointer
        // afterwards.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(TextFitsTest, TheSplashTheDialogAndItsWindows)
{
    // The splash screen is still up after this start, so it can be measured. finish() then makes
    // way for the dialog.
    start(false);
    expectTextsFit(program_->splash(), 12);
    program_->splash()->finish();
    ASSERT_TRUE(dialog().isVisible());
    expectTextsFit(&dialog(), 40);

    button(&dialog(), shown("Дополнительно"))->click();
    expectTextsFit(program_->fieldDialog(), 10);
    closeWindow(program_->fieldDialog());
    // The field's dialog is measured a second time with the magnetic field switched on, so both
    // states are covered.
    findByText<QCheckBox>(&dialog(), shown("Включить магнитное поле"))->setChecked(true);
    button(&dialog(), shown("Дополнительно"))->click();
    expectTextsFit(program_->fieldDialog(), 10);
    closeWindow(program_->fieldDialog());

    button(&dialog(), shown("?  Помощь"))->click();
    expectTextsFit(program_->helpWindow(), 2);
    // The about box is opened from the help window, so the help window stays open until the box
    // has been measured and closed.
    button(program_->helpWindow(), shown("О программе"))->click();
    expectTextsFit(program_->aboutBox(), 8);
    closeWindow(program_->aboutBox());
    closeWindow(program_->helpWindow());

    button(&dialog(), shown("Загрузить гонку..."))->click();
    expectTextsFit(program_->saveLoadWindow(), 4);
    closeWindow(program_->saveLoadWindow());

    // A box of the dialog: a size it refuses.
    findByText<QLineEdit>(&dialog(), shown("Количество столбцов:"))->setText(QStringLiteral("5"));
    // Set by the callback below. Without it the test would pass even if no box ever appeared.
    bool checked = false;
    // The callback is registered before the click that brings up the box, because the box has to
    // be measured while it is open and is the active modal widget.
    boxes_.whileOpen([&] {
        expectTextsFit(QApplication::activeModalWidget(), 2);
        checked = true;
    });
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_TRUE(waitUntil([&] { return checked; }));
}

TEST_F(TextFitsTest, TheBoardWindowItsPanelAndItsWindows)
{
    start();
    findByText<QRadioButton>(&dialog(), shown("8 игроков"))->setChecked(true);
    findByText<QLineEdit>(&dialog(), shown("Количество столбцов:"))->setText(QStringLiteral("12"));
    findByText<QLineEdit>(&dialog(), shown("Количество строк:"))->setText(QStringLiteral("10"));
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_NE(board(), nullptr);
    expectTextsFit(board(), 10);

    // The weapon window when weapons cannot be had yet, and when they can.
    button(board(), shown("Оружие игрока CTRL+W"))->click();
    // The window can exist before its labels do, so the wait is for both.
    ASSERT_TRUE(waitUntil([&] {
        return board()->weaponWindow() &&
               !board()->weaponWindow()->findChildren<QLabel*>().isEmpty();
    }));
    QTest::qWait(600); // the blinking line shows its message after half a second
    expectTextsFit(board()->weaponWindow(), 14);
    closeWindow(board()->weaponWindow());
    // One full round: each of the eight players makes a move. The pause between turns is ended by
    // firing its timer directly, so the test does not wait in real time. The assertion before that
    // shows that the key was accepted as a move.
    for (int player = 0; player < 8; ++player) {
        QTest::keyClick(board(), '5');
        ASSERT_TRUE(board()->timerActive(game::Timer::TurnPause));
        board()->fireTimer(game::Timer::TurnPause);
    }
    expectTextsFit(board(), 10);
    button(board(), shown("Оружие игрока CTRL+W"))->click();
    QTest::qWait(600);
    expectTextsFit(board()->weaponWindow(), 14);
    button(board()->weaponWindow(), shown("Заложить мину"))->click();
    expectTextsFit(board(), 10); // "Игрок закладывает мину! Берегись!"

    // A question of the board: Esc takes the mine back, once the players say so.
    bool checked = false;
    boxes_.whileOpen([&] {
        expectTextsFit(QApplication::activeModalWidget(), 3);
        checked = true;
    });
    QTest::keyClick(board(), Qt::Key_Escape);
    // Two things must have happened: the question was measured, and the board has returned to a
    // state in which it can be saved, which the next step needs. On failure the texts of the boxes
    // that came up are printed.
    ASSERT_TRUE(waitUntil([&] { return checked && board()->board().canSave(); }))
        << boxes_.texts().join('|').toStdString();

    // The save window.
    for (QAction* a : board()->findChildren<QAction*>()) {
        // The menu entry is found by its shown text and triggered directly, without opening the
        // menu.
        if (a->text() == shown("Сохранить гонку...")) {
            a->trigger();
        }
    }
    expectTextsFit(program_->saveLoadWindow(), 4);
    closeWindow(program_->saveLoadWindow());
}

// At the quick pace the panel lists the race's messages under the weapon button, and the
// status line grows with a long one.
TEST_F(TextFitsTest, TheBoardWindowWithTheRacesMessages)
{
    start();
    findByText<QRadioButton>(&dialog(), shown("8 игроков"))->setChecked(true);
    auto* pace = findByText<QComboBox>(&dialog(), shown("Темп игры"));
    ASSERT_NE(pace, nullptr);
    // The entry is looked up by its text, so the test does not depend on the order of the list.
    pace->setCurrentIndex(pace->findText(shown("Быстрый")));
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_NE(board(), nullptr);
    for (int player = 0; player < 8; ++player) {
        QTest::keyClick(board(), '5');
        ASSERT_TRUE(board()->timerActive(game::Timer::TurnPause));
        board()->fireTimer(game::Timer::TurnPause);
    }
    // Makes sure that the round left enough messages to fill the list. Otherwise the measurement
    // would say little about a long one.
    ASSERT_GT(board()->board().state().notices.size(), 8u);
    expectTextsFit(board(), 11); // the ten of the classic board and the list's title
}

TEST_F(TextFitsTest, ManualPlacementAndItsBoxes)
{
    start();
    findByText<QCheckBox>(&dialog(), shown("Расставить игроков вручную "))->setChecked(true);
    findByText<QLineEdit>(&dialog(), shown("Количество столбцов:"))->setText(QStringLiteral("12"));
    findByText<QLineEdit>(&dialog(), shown("Количество строк:"))->setText(QStringLiteral("10"));
    // A counter and not a flag, so that the wait below asks for exactly one box.
    int checked = 0;
    boxes_.whileOpen([&] {
        expectTextsFit(QApplication::activeModalWidget(), 2);
        ++checked;
    });
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_NE(board(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return checked == 1; }));
    // The board takes input only once the box is out of the way, so the window is then measured in
    // the state in which players are placed.
    ASSERT_TRUE(waitUntil([&] { return board()->board().takesInput(); }));
    expectTextsFit(board(), 8);
}

// Every menu of the board window holds its items' texts.
TEST_F(TextFitsTest, TheBoardWindowsMenus)
{
    start();
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_NE(board(), nullptr);
    QMenuBar* bar = board()->menuBar();
    for (QAction* entry : bar->actions()) {
        SCOPED_TRACE(entry->text().toStdString());
        const QRect place = bar->actionGeometry(entry);
        // Menu titles are measured with the shortcut marker taken into account, so the ampersand
        // adds no width.
        const int need = bar->fontMetrics().size(Qt::TextShowMnemonic, entry->text()).width();
        EXPECT_GE(place.width(), need);
        EXPECT_LE(place.right(), bar->width());
        QMenu* menu = entry->menu();
        ASSERT_NE(menu, nullptr);
        // popup() returns at once, unlike exec(), which would block the test. The menu has to be
        // visible before its rows are measured, as their geometry is settled when it is shown.
        menu->popup(board()->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) {
                continue;
            }
            const QRect row = menu->actionGeometry(item);
            const int text = menu->fontMetrics().size(Qt::TextShowMnemonic, item->text()).width();
            // The shortcut shares the row with the text, so their widths are added. A text of 120
            // and a shortcut of 50 need a row of at least 170 pixels, and an item without a
            // shortcut adds nothing.
            const int shortcut = item->shortcut().isEmpty()
                                     ? 0
                                     : menu->fontMetrics().horizontalAdvance(
                                           item->shortcut().toString(QKeySequence::NativeText));
            EXPECT_GE(row.width(), text + shortcut) << item->text().toStdString();
            EXPECT_LE(row.right(), menu->width()) << item->text().toStdString();
        }
        // Closed before the next menu opens, so that only one is up at a time.
        menu->hide();
    }
}

// Names as long as the boxes take: the panel keeps its width, so the current player's field
// ends a long name in an ellipsis and keeps the whole name as its tool tip.
TEST_F(TextFitsTest, TheLongestNames)
{
    // Two names too long for the field, one of them made of twenty wide letters, and a short one
    // that fits as the counterexample.
    const QString names[3] = {QStringLiteral("Константин Хрюндель"), QString(20, QChar(0x416)),
                              QStringLiteral("Колобок")};
    start();
    findByText<QRadioButton>(&dialog(), shown("3 игрока"))->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        findByText<QLineEdit>(&dialog(), shown("Имя игрока %1").arg(i + 1))->setText(names[i]);
    }
    findByText<QLineEdit>(&dialog(), shown("Количество столбцов:"))->setText(QStringLiteral("12"));
    findByText<QLineEdit>(&dialog(), shown("Количество строк:"))->setText(QStringLiteral("10"));
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_NE(board(), nullptr);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        // The loop relies on the turn passing from player to player in order. The move at the end
        // of each pass brings up the next name.
        ASSERT_EQ(board()->board().race().current, i);
        expectTextsFit(board(), 10);
        auto* field = findByText<QLabel>(board(), names[i]);
        ASSERT_NE(field, nullptr) << "the field does not carry the whole name";
        if (i < 2) {
            EXPECT_EQ(field->toolTip(), names[i]);
            EXPECT_TRUE(field->text().endsWith(QChar(0x2026))) << field->text().toStdString();
            // Without its last character, the ellipsis, the shown text must be the beginning of
            // the name: "Abc…" for "Abcdef" leaves "Abc".
            EXPECT_TRUE(names[i].startsWith(field->text().chopped(1)));
        } else {
            // A name that fits is shown whole and needs no tool tip.
            EXPECT_EQ(field->text(), names[i]);
            EXPECT_EQ(field->toolTip(), QString());
        }
        button(board(), shown("Оружие игрока CTRL+W"))->click();
        QTest::qWait(600);
        expectTextsFit(board()->weaponWindow(), 14);
        closeWindow(board()->weaponWindow());
        // Ends this player's turn, so that the next pass finds the next player in the field.
        QTest::keyClick(board(), '5');
        board()->fireTimer(game::Timer::TurnPause);
    }
}

// The results of a race of the longest names, and its replay.
TEST_F(TextFitsTest, TheResultsAndTheReplay)
{
    start();
    findByText<QLineEdit>(&dialog(), shown("Имя игрока %1").arg(1))
        ->setText(QString(20, QChar(0x416)));
    findByText<QLineEdit>(&dialog(), shown("Количество столбцов:"))->setText(QStringLiteral("12"));
    findByText<QLineEdit>(&dialog(), shown("Количество строк:"))->setText(QStringLiteral("10"));
    button(&dialog(), shown("Новая гонка!"))->click();
    ASSERT_NE(board(), nullptr);
    QTest::keyClick(board(), '7'); // off the board
    ui::ResultsFlow* flow = program_->results();
    // Leaving the board ends the race, but the results window need not be there at once, so the
    // test waits for it.
    ASSERT_TRUE(waitUntil([&] { return flow->resultsWindow() != nullptr; }));
    expectTextsFit(flow->resultsWindow(), 8);
    // The dialog is measured again now that a race has been finished and a long name entered.
    expectTextsFit(&dialog(), 40);

    button(flow->resultsWindow(), shown("Просмотреть запись", "ui::ResultsWindow"))->click();
    ui::ReplayWindow* replay = flow->replayWindow();
    ASSERT_NE(replay, nullptr);
    // The replay is taken to its end, so that the window is measured with the whole race played.
    replay->toEnd();
    expectTextsFit(replay, 12);
    // Measured again because the replay was opened from this window and both are now up together.
    expectTextsFit(flow->resultsWindow(), 8);
}

// The network race's window, on the page that hosts a race and on the page that joins one.
TEST_F(TextFitsTest, TheNetworkRacesWindow)
{
    start();
    net::Options o;
    // Hosting is chosen up front, so the window opens on the page that hosts and a host session
    // exists to listen with.
    o.host = true;
    program_->openNetRace(o);
    ui::HostSession* host = program_->netRace()->host();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->listen(0)) << host->error().toStdString(); // a port nobody else has
    ui::NetRaceWindow* window = program_->netRace()->window();
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    expectTextsFit(window, 12);

    auto* join = findByText<QRadioButton>(window, shown("Присоединиться", "ui::NetRaceWindow"));
    ASSERT_NE(join, nullptr);
    join->click();
    // Confirms that the page has really changed. Otherwise the hosting page would be measured a
    // second time and the joining page not at all.
    ASSERT_FALSE(window->hosting());
    expectTextsFit(window, 8);
    closeWindow(window);
}

} // namespace
