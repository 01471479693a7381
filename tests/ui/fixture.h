#pragma once

#include "boxes.h"
#include "game/palette.h"
#include "game/race.h"
#include "language.h"
#include "ui/app.h"
#include "ui/board/boardwindow.h"
#include "ui/setup/newracedialog.h"
#include "ui/setup/splashwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Finds a widget of type W under `root` by its text (a group box: its title) or accessible
// name, as a player or a screen reader tells them apart.
template <typename W> W* findByText(QWidget* root, const QString& text)
{
    if (!root) {
        return nullptr;
    }
    for (W* w : root->findChildren<W*>()) {
        const QVariant t = w->property("text");
        const QVariant title = w->property("title");
        if ((t.isValid() && t.toString() == text) ||
            (title.isValid() && title.toString() == text) || w->accessibleName() == text) {
            return w;
        }
    }
    return nullptr;
}

// Whether a visible label, button or frame under `root` shows exactly this text.
inline bool showsText(QWidget* root, const QString& text)
{
    if (!root) {
        return false;
    }
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QVariant t = w->property("text");
        const QVariant title = w->property("title");
        if (w->isVisibleTo(root) && ((t.isValid() && t.toString() == text) ||
                                     (title.isValid() && title.toString() == text))) {
            return true;
        }
    }
    return false;
}

// The windows the program made: every top-level widget but Qt's own menus and tooltips.
inline QWidgetList programWindows()
{
    QWidgetList out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop) {
            out << w;
        }
    }
    return out;
}

// A shown top-level window of the program with this title, of type W.
template <typename W = QWidget> W* windowTitled(const QString& title)
{
    for (QWidget* w : programWindows()) {
        if (w->isVisible() && w->windowTitle() == title) {
            if (auto* typed = qobject_cast<W*>(w)) {
                return typed;
            }
        }
    }
    return nullptr;
}

// A menu command of a window by the text it shows.
inline QAction* menuItem(QWidget* window, const QString& text)
{
    if (!window) {
        return nullptr;
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// Windows closed or deleted later are really gone after this.
inline void flushDeletes()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a player presses on a window's close box: the window system's close request.
inline void closeBox(QWidget* window)
{
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->windowHandle(), nullptr);
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
}

// The colour a game colour is drawn in.
inline QColor toColor(game::Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The pixel of `image` under a point of the board's drawing given in logical pixels; the
// image may have more device pixels a pixel.
inline QColor pixelAt(const QImage& image, QPointF logical)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(static_cast<int>(logical.x() * ratio),
                            static_cast<int>(logical.y() * ratio));
}

// The real program's windows, started in a temporary current folder. No window of one test
// lives into the next: what is left when a test ends is a failure, and is deleted.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        QGuiApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        program_.reset();
        // Windows deleted later must go now, while what they refer to still exists.
        flushDeletes();
        for (QWidget* w : programWindows()) {
            ADD_FAILURE() << "a window outlived its test: " << w->metaObject()->className() << " \""
                          << w->windowTitle().toStdString() << "\""
                          << (w->isVisible() ? " (shown)" : " (hidden)");
            delete w;
        }
        flushDeletes();
        EXPECT_EQ(boxes_.deepestLoop(), 0) << "the program ran an event loop of its own";
        QDir::setCurrent(previous_);
        if (ui::language() != ui::Language::Russian) {
            ui::setLanguage(ui::Language::Russian); // the next test starts as the program does
        }
    }

    // Starts the program in the tests' language; the splash is closed at once unless asked to
    // stay.
    ui::App& start(bool closeSplash = true)
    {
        program_ = std::make_unique<ui::App>(random_);
        if (testLanguage() != ui::Language::Russian) {
            program_->speakThisRun(testLanguage());
        }
        program_->start();
        if (closeSplash) {
            program_->splash()->finish();
            flushDeletes();
        }
        return *program_;
    }

    ui::NewRaceDialog& dialog() { return *program_->dialog(); }
    ui::BoardWindow* board() { return program_ ? program_->boardWindow() : nullptr; }
    // The board is the players': a loaded race's window is on screen before, while the program
    // says how it made the board fit.
    bool boardBegun()
    {
        return board() && board()->board().state().phase != game::BoardPhase::Preparing;
    }

    // Clicks the button of `window` that shows `text`; false when there is none or it is off.
    static bool click(QWidget* window, const QString& text)
    {
        auto* b = findByText<QAbstractButton>(window, text);
        if (!b || !b->isEnabled() || !b->isVisible()) {
            return false;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    // Types into the dialog's box with that accessible name, replacing what it held.
    void type(const QString& box, const QString& text)
    {
        auto* edit = findByText<QLineEdit>(&dialog(), box);
        ASSERT_NE(edit, nullptr) << box.toStdString();
        edit->setText(text);
    }
    // Checks or unchecks the dialog's box with that text, as a click would.
    void check(const QString& text, bool on)
    {
        auto* b = findByText<QAbstractButton>(&dialog(), text);
        ASSERT_NE(b, nullptr) << text.toStdString();
        if (b->isChecked() != on) {
            QTest::mouseClick(b, Qt::LeftButton);
        }
        ASSERT_EQ(b->isChecked(), on) << text.toStdString();
    }

    struct Choice {
        QStringList names{QStringLiteral("Вася"), QStringLiteral("Петя")};
        QString columns = QStringLiteral("11");
        QString rows = QStringLiteral("10");
        bool phrases = false;
    };
    // The players fill in the dialog and press "Новая гонка!".
    void startRace(const Choice& c)
    {
        if (!program_) {
            start();
        }
        const char* counts[] = {"2 игрока",  "3 игрока",  "4 игрока", "5 игроков",
                                "6 игроков", "7 игроков", "8 игроков"};
        check(shown(counts[c.names.size() - 2]), true);
        for (int i = 0; i < c.names.size(); ++i) {
            type(shown("Имя игрока %1").arg(i + 1), c.names[i]);
        }
        type(shown("Количество столбцов:"), c.columns);
        type(shown("Количество строк:"), c.rows);
        check(shown("Включить прикольные выражения"), c.phrases);
        ASSERT_TRUE(click(&dialog(), shown("Новая гонка!")));
        ASSERT_NE(board(), nullptr);
        ASSERT_TRUE(board()->isVisible());
    }
    void startRace() { startRace(Choice{}); }

    // A race arranged by the test, opened the one way every race is opened.
    void openRace(game::RaceSettings settings, const std::function<void(game::Race&)>& arrange = {},
                  double scale = 1.0)
    {
        if (!program_) {
            start();
        }
        game::Race race = game::newRace(settings);
        if (arrange) {
            arrange(race);
        }
        program_->openBoard(race, scale);
        ASSERT_NE(board(), nullptr);
        ASSERT_TRUE(board()->isVisible());
    }

    const game::Race& race() { return board()->board().race(); }
    const game::BoardState& state() { return board()->board().state(); }

    void press(int key) { QTest::keyClick(board(), static_cast<char>(key)); }
    // A timer of the board fires now, if it runs.
    void tick(game::Timer t)
    {
        if (board() && board()->timerActive(t)) {
            board()->fireTimer(t);
        }
    }
    // The pause between turns, without waiting a second for it.
    void endPause() { tick(game::Timer::TurnPause); }

    QString path(const QString& name) const { return folder_.filePath(name); }

    BoxAnswerer boxes_;
    game::Random random_{12345};
    std::unique_ptr<ui::App> program_;

  private:
    QTemporaryDir folder_;
    QString previous_;
};

#include <QAction>
#include <QFile>

// A command of a window's menus by its text.
inline QAction* findAction(QWidget* window, const QString& text)
{
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
