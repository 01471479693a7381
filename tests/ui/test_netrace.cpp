// A race over the network on the loopback, with the real windows: players join the host's race
// with its code into the seats that wait for them; a machine that sends what is not its own is
// refused and let go while the race goes on; a dropped player's seats go to the computer and
// come back with him; a joined machine plays the host's race in a board window of its own, its
// keys count for its seat only, and the host's end is every machine's.
#include "fixture.h"
#include "netclient.h"

#include "game/digest.h"
#include "game/rules/turns.h"
#include "records/racelogtext.h"
#include "ui/board/weaponwindow.h"
#include "ui/net/hostsession.h"
#include "ui/net/joinsession.h"
#include "ui/net/netrace.h"
#include "ui/net/netracewindow.h"
#include "ui/results/resultsflow.h"
#include "ui/results/resultswindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using ui::HostSession;

class NetRaceTest : public ProgramTest {
  protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        boxes_.hold(true); // every box here is answered by the test, on the machine it is on
    }
    void TearDown() override
    {
        joined_.reset();
        flushDeletes();
        ProgramTest::TearDown();
    }

    // The dialog set up for these players (the computer's seats as given), and its network
    // window creating a race on a free port.
    HostSession& host(const QStringList& names, const std::vector<bool>& computer = {})
    {
        start();
        const char* counts[] = {"2 игрока",  "3 игрока",  "4 игрока", "5 игроков",
                                "6 игроков", "7 игроков", "8 игроков"};
        check(QString::fromUtf8(counts[names.size() - 2]), true);
        for (int i = 0; i < names.size(); ++i) {
            type(QStringLiteral("Имя игрока %1").arg(i + 1), names[i]);
            auto* c = findByText<QCheckBox>(&dialog(), QStringLiteral("Компьютер %1").arg(i + 1));
            c->setChecked(i < static_cast<int>(computer.size()) && computer[i]);
        }
        type(QStringLiteral("Количество столбцов:"), QStringLiteral("22"));
        type(QStringLiteral("Количество строк:"), QStringLiteral("19"));
        net::Options o;
        o.host = true;
        program_->openNetRace(o);
        HostSession* h = program_->netRace()->host();
        EXPECT_NE(h, nullptr);
        EXPECT_TRUE(h->listen(0)) << h->error().toStdString();
        return *h;
    }
    ui::NetRaceWindow* window() { return program_->netRace()->window(); }
    quint16 port() { return program_->netRace()->host()->port(); }
    std::string code() { return program_->netRace()->host()->code(); }
    QStringList seatTexts()
    {
        QStringList out;
        auto* list = findByText<QListWidget>(window(), QStringLiteral("Места"));
        for (int i = 0; list && i < list->count(); ++i) {
            out << list->item(i)->text();
        }
        return out;
    }
    void startNetRace()
    {
        ASSERT_TRUE(click(window(), QStringLiteral("Начать гонку")));
        ASSERT_NE(board(), nullptr);
        ASSERT_TRUE(board()->isVisible());
        EXPECT_FALSE(window()->isVisible()) << "the window is put away while the race runs";
    }
    const std::vector<game::Event>& hostLog() { return board()->board().log().events; }
    bool logged(const game::Event& e)
    {
        return std::find(hostLog().begin(), hostLog().end(), e) != hostLog().end();
    }

    // A second program on the same machine that joins the race through its own window.
    ui::App& joinedProgram(const std::string& name)
    {
        joined_ = std::make_unique<ui::App>(joinedRandom_);
        joined_->start();
        joined_->splash()->finish();
        flushDeletes();
        net::Options o;
        o.join = "127.0.0.1:" + std::to_string(port());
        o.code = code();
        o.name = name;
        joined_->openNetRace(o);
        return *joined_;
    }
    ui::BoardWindow* joinedBoard() { return joined_ ? joined_->boardWindow() : nullptr; }
    ui::JoinSession* joinSession() { return joined_->netRace()->joined(); }

    // The box shown over that window, when there is one.
    static QMessageBox* boxOver(QWidget* window)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible() && box->parentWidget() == window) {
                return box;
            }
        }
        return nullptr;
    }
    static bool answer(QMessageBox* box, const QString& button)
    {
        for (QAbstractButton* b : box ? box->buttons() : QList<QAbstractButton*>{}) {
            if (b->text() == button) {
                b->click();
                return true;
            }
        }
        return false;
    }
    // Both machines' boards have played the same events and are in the same state.
    bool inStep()
    {
        const game::Board& h = board()->board();
        const game::Board& j = joinedBoard()->board();
        return j.log().events == h.log().events && j.race() == h.race() && j.state() == h.state();
    }

    std::unique_ptr<ui::App> joined_;
    game::Random joinedRandom_{777};
};

TEST_F(NetRaceTest, PlayersJoinWithTheCodeIntoTheSeatsThatWaitForThem)
{
    host({QStringLiteral("Аня"), QStringLiteral("Боря"), QStringLiteral("Вера"),
          QStringLiteral("Гоша")},
         {false, false, false, true});
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Сетевая гонка"));
    // The code is read out as the label's text, "Код гонки" its description.
    QLabel* codeLabel = nullptr;
    for (QLabel* l : window()->findChildren<QLabel*>()) {
        if (l->accessibleDescription() == QStringLiteral("Код гонки")) {
            codeLabel = l;
        }
    }
    ASSERT_NE(codeLabel, nullptr);
    EXPECT_TRUE(codeLabel->accessibleName().isEmpty()) << "a name would hide the code";
    EXPECT_EQ(codeLabel->text().toStdString(), code());
    EXPECT_EQ(code().size(), 6u);
    EXPECT_EQ(seatTexts(), (QStringList{QStringLiteral("Место 1: Аня (ведущий)"),
                                        QStringLiteral("Место 2: ждём игрока"),
                                        QStringLiteral("Место 3: ждём игрока"),
                                        QStringLiteral("Место 4: Гоша (компьютер)")}));
    auto* start = findByText<QPushButton>(window(), QStringLiteral("Начать гонку"));
    EXPECT_FALSE(start->isEnabled()) << "seats wait for players";

    RawClient wrong(port());
    ASSERT_TRUE(wrong.connected());
    EXPECT_TRUE(wrong.hello(std::to_string((std::stoi(code()) + 1) % 1000000), "Вася").empty());
    EXPECT_EQ(wrong.refusal(), "Неверный код гонки.");
    EXPECT_TRUE(wrong.waitClosed()) << "nobody joins without the code";

    RawClient vasya(port());
    ASSERT_TRUE(vasya.connected());
    EXPECT_EQ(vasya.hello(code(), "Вася"), std::vector<int>{1});
    ASSERT_TRUE(waitUntil([&] { return seatTexts()[1] == QStringLiteral("Место 2: Вася"); }));
    ASSERT_TRUE(RawClient::waitFor([&] { return vasya.last<net::Lobby>() != nullptr; }));
    EXPECT_EQ(vasya.last<net::Lobby>()->seats[1], (net::Seat{"Вася", net::SeatState::Player}));

    for (const char* taken : {"Вася", "Аня"}) {
        RawClient again(port());
        ASSERT_TRUE(again.connected());
        EXPECT_TRUE(again.hello(code(), taken).empty());
        EXPECT_EQ(again.refusal(), std::string("Имя ") + taken + " уже занято.");
    }
    for (const char* unfit : {"", "Имя, которое длиннее двадцати", "😀"}) {
        RawClient bad(port());
        ASSERT_TRUE(bad.connected());
        EXPECT_TRUE(bad.hello(code(), unfit).empty()) << unfit;
        EXPECT_TRUE(bad.waitClosed());
    }

    // A player who goes before the start frees his seat.
    {
        RawClient petya(port());
        ASSERT_TRUE(petya.connected());
        EXPECT_EQ(petya.hello(code(), "Петя"), std::vector<int>{2});
        ASSERT_TRUE(waitUntil([&] { return seatTexts()[2] == QStringLiteral("Место 3: Петя"); }));
    }
    ASSERT_TRUE(
        waitUntil([&] { return seatTexts()[2] == QStringLiteral("Место 3: ждём игрока"); }));

    // The host gives the last waiting seat to the computer, and the race can begin.
    auto* seats = findByText<QListWidget>(window(), QStringLiteral("Места"));
    seats->setCurrentRow(2);
    ASSERT_TRUE(click(window(), QStringLiteral("Отдать место компьютеру")));
    EXPECT_EQ(seatTexts()[2], QStringLiteral("Место 3: Вера (компьютер)"));
    EXPECT_TRUE(start->isEnabled());
    startNetRace();
    const game::RaceSettings& s = race().settings;
    EXPECT_EQ(s.names, (std::vector<std::string>{"Аня", "Вася", "Вера", "Гоша"}));
    EXPECT_EQ(s.computer, (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(s.notices) << "no machine waits for another's OK";

    // The joined machine has the race from its start, and what the host's board has taken.
    ASSERT_TRUE(RawClient::waitFor([&] {
        return vasya.last<net::RaceStart>() && !vasya.events().empty() &&
               vasya.events().size() == hostLog().size();
    }));
    EXPECT_EQ(vasya.last<net::RaceStart>()->log.start, board()->board().log().start);
    EXPECT_EQ(vasya.events(), hostLog());
    EXPECT_EQ(vasya.last<net::Events>()->digest, game::digest(race(), state()));

    RawClient late(port());
    ASSERT_TRUE(late.connected());
    EXPECT_TRUE(late.hello(code(), "Дима").empty());
    EXPECT_EQ(late.refusal(), "Гонка уже идёт: в ней нет игрока Дима.");
}

TEST_F(NetRaceTest, AMachineThatSendsWhatIsNotItsOwnIsLetGoAndTheRaceGoesOn)
{
    host({QStringLiteral("Аня"), QStringLiteral("Боря")});
    {
        RawClient first(port());
        ASSERT_TRUE(first.connected());
        ASSERT_EQ(first.hello(code(), "Вася"), std::vector<int>{1});
        startNetRace();
        ASSERT_TRUE(RawClient::waitFor([&] { return first.last<net::RaceStart>() != nullptr; }));
    }
    ASSERT_EQ(race().current, 0);
    const QByteArray huge = net::encode(net::Refused{std::string(70 * 1024, 'x')});
    const struct {
        const char* what;
        std::function<void(RawClient&)> send;
        std::string refusal; // nothing: the socket itself refuses it
    } cases[] = {
        {"another seat's key",
         [](RawClient& c) {
             c.send(net::Input{0, game::KeyPressed{'5', game::Presser::Person}});
         },
         "Ввод не за своё место."},
        {"a box it was not asked",
         [this](RawClient& c) {
             press(27); // the host's question whether to end the race
             ASSERT_TRUE(board()->board().topBox());
             c.send(
                 net::Input{1, game::BoxAnswered{*board()->board().topBox(), game::Answer::Yes}});
         },
         "Ввод не за своё место."},
        {"an unknown message", [](RawClient& c) { c.sendText(R"({"type":"shutdown"})"); },
         "Сообщение не прочитано."},
        {"a message the host sends",
         [](RawClient& c) {
             c.send(net::Lobby{{{}, {}}});
         },
         "Такие сообщения посылает только ведущий."},
        {"a message over 64 KiB", [&huge](RawClient& c) { c.sendText(huge); }, ""},
        {"more than 50 messages a second",
         [](RawClient& c) {
             for (int i = 0; i < 60; ++i) { // keys of his own seat out of his turn: nothing else
                 c.send(net::Input{1, game::KeyPressed{'5', game::Presser::Person}});
             }
         },
         "Слишком много сообщений: больше 50 в секунду."},
        {"bytes that do not decode", [](RawClient& c) { c.sendText("{\"type\":\"input\",\"se"); },
         "Сообщение не прочитано."},
        {"bytes that are no text", [](RawClient& c) { c.sendBinary("\x01\x02"); },
         "Сообщение не прочитано."},
    };
    int rejoined = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RawClient vasya(port());
        ASSERT_TRUE(vasya.connected());
        ASSERT_EQ(vasya.hello(code(), "Вася"), std::vector<int>{1}) << "back in his seat";
        ++rejoined;
        ASSERT_TRUE(RawClient::waitFor([&] { return vasya.events().size() == hostLog().size(); }));
        const size_t before = hostLog().size();
        c.send(vasya);
        EXPECT_TRUE(vasya.waitClosed()) << "the connection is closed";
        EXPECT_EQ(vasya.refusal(), c.refusal);
        if (BoxAnswerer::open()) {
            EXPECT_TRUE(board()->board().boxOpen()) << "the host's box waits for the host";
            ASSERT_TRUE(BoxAnswerer::press(QStringLiteral("Нет")));
        }
        EXPECT_FALSE(board()->board().closed()) << "the race goes on";
        for (size_t i = before; i < hostLog().size(); ++i) {
            EXPECT_TRUE((std::holds_alternative<game::PresenceChanged>(hostLog()[i]) ||
                         std::holds_alternative<game::KeyPressed>(hostLog()[i]) ||
                         std::holds_alternative<game::BoxAnswered>(hostLog()[i]) ||
                         std::holds_alternative<game::TimerFired>(hostLog()[i])))
                << "nothing of the refused machine's: " << records::eventLine(hostLog()[i]);
            if (const auto* k = std::get_if<game::KeyPressed>(&hostLog()[i])) {
                EXPECT_EQ(k->code, game::rules::kEsc) << "the host's own Esc only";
            }
        }
    }
    EXPECT_GE(program_->netRace()->host()->refusals(), static_cast<int>(std::size(cases)) - 1)
        << "all but the message over the limit, which the socket itself refuses";
    // The race is the host's as before: his key counts.
    const game::Point before = race().racers[0].position;
    press('6');
    EXPECT_NE(race().racers[0].position, before);
    EXPECT_EQ(rejoined, static_cast<int>(std::size(cases)));
}

TEST_F(NetRaceTest, ADroppedPlayersSeatsGoToTheComputerUntilHeComesBack)
{
    HostSession& h = host({QStringLiteral("Аня"), QStringLiteral("Боря")});
    h.setStandInDelay(300);
    auto vasya = std::make_unique<RawClient>(port());
    ASSERT_TRUE(vasya->connected());
    ASSERT_EQ(vasya->hello(code(), "Вася"), std::vector<int>{1});
    startNetRace();
    ASSERT_TRUE(RawClient::waitFor([&] { return vasya->last<net::RaceStart>() != nullptr; }));
    // Вася's turn comes, and his machine has his move to make.
    press('6');
    endPause();
    ASSERT_EQ(race().current, 1);
    vasya->send(net::Input{1, game::KeyPressed{'4', game::Presser::Person}});
    ASSERT_TRUE(waitUntil([&] {
        return logged(game::KeyPressed{'4', game::Presser::Person});
    })) << "his key counts";
    endPause();
    ASSERT_EQ(race().current, 0);

    vasya->socket.abort(); // the network is gone
    vasya.reset();
    ASSERT_TRUE(waitUntil([&] {
        return logged(game::PresenceChanged{1, game::Presence::Dropped});
    }));
    EXPECT_FALSE(race().playedByComputer(1)) << "his seat waits for him a while";
    ASSERT_TRUE(waitUntil([&] { return race().playedByComputer(1); }, 3000));
    EXPECT_TRUE(logged(game::PresenceChanged{1, game::Presence::StandIn}));

    // The race never stops for him: on his turn the computer moves.
    press('6');
    endPause();
    ASSERT_EQ(race().current, 1);
    ASSERT_TRUE(state().computerChoice) << "the computer plays his seat";
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::any_of(hostLog().begin(), hostLog().end(), [](const game::Event& e) {
                const auto* k = std::get_if<game::KeyPressed>(&e);
                const auto* w = std::get_if<game::WeaponChosen>(&e);
                return (k && k->by == game::Presser::Computer) ||
                       (w && w->by == game::Presser::Computer);
            });
        },
        3000));

    // He comes back with his name and the code: the seat is his again, and his machine has
    // the whole race.
    RawClient back(port());
    ASSERT_TRUE(back.connected());
    ASSERT_EQ(back.hello(code(), "Вася"), std::vector<int>{1});
    ASSERT_TRUE(waitUntil([&] { return !race().playedByComputer(1); }));
    EXPECT_TRUE(logged(game::PresenceChanged{1, game::Presence::Back}));
    ASSERT_TRUE(RawClient::waitFor([&] { return back.events().size() == hostLog().size(); }));
    EXPECT_EQ(back.events(), hostLog());
    EXPECT_EQ(back.last<net::Events>()->digest, game::digest(race(), state()));
    EXPECT_EQ(h.repairsAsked(), 0);
}

TEST_F(NetRaceTest, AJoinedMachinePlaysTheHostsRaceInABoardWindowOfItsOwn)
{
    host({QStringLiteral("Аня"), QStringLiteral("Боря")});
    joinedProgram("Вася");
    ASSERT_TRUE(waitUntil([&] { return seatTexts()[1] == QStringLiteral("Место 2: Вася"); }));
    auto* players =
        findByText<QListWidget>(joined_->netRace()->window(), QStringLiteral("Игроки гонки"));
    ASSERT_TRUE(waitUntil([&] { return players->count() == 2; }));
    EXPECT_EQ(players->item(0)->text(), QStringLiteral("Место 1: Аня (ведущий)"));
    EXPECT_EQ(players->item(1)->text(), QStringLiteral("Место 2: Вася"));

    std::map<size_t, uint64_t> hostDigests, joinedDigests; // after every event, by its number
    startNetRace();
    board()->watch([&](const game::Event&) {
        hostDigests[board()->board().log().events.size()] = game::digest(race(), state());
    });
    ASSERT_TRUE(waitUntil([&] { return joinedBoard() && joinedBoard()->isVisible(); }));
    ui::BoardWindow* mine = joinedBoard();
    EXPECT_TRUE(mine->following());
    mine->watch([&](const game::Event&) {
        const game::Board& b = mine->board();
        joinedDigests[b.log().events.size()] = game::digest(b.race(), b.state());
    });
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    EXPECT_FALSE(findAction(mine, QStringLiteral("Очистить следы"))->isEnabled())
        << "what changes the race is the host's";
    EXPECT_FALSE(findAction(mine, QStringLiteral("Сохранить гонку..."))->isEnabled());

    // Аня's turn: Вася's keys count for nobody, Аня's do.
    ASSERT_EQ(race().current, 0);
    const size_t before = hostLog().size();
    QTest::keyClick(mine, '6');
    processFor(100);
    EXPECT_EQ(hostLog().size(), before) << "not his turn";
    press('6');
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    endPause();
    ASSERT_EQ(race().current, 1);
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    press('5');
    processFor(100);
    EXPECT_FALSE(race().keyboardLocked()) << "on his turn the host's keys are not his";
    QTest::keyClick(mine, '4');
    ASSERT_TRUE(waitUntil([&] { return logged(game::KeyPressed{'4', game::Presser::Person}); }));
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    endPause();
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));

    // The host's question comes up on the host alone; its board waits for it everywhere.
    press(game::rules::kEsc);
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    EXPECT_NE(boxOver(board()), nullptr);
    EXPECT_TRUE(mine->board().boxOpen());
    EXPECT_EQ(boxOver(mine), nullptr);
    ASSERT_TRUE(answer(boxOver(board()), QStringLiteral("Нет")));
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    EXPECT_FALSE(mine->board().boxOpen());

    // Esc on the joined machine asks whether to leave, there alone, and "Нет" changes nothing.
    QTest::keyClick(mine, Qt::Key_Escape);
    QMessageBox* leave = boxOver(mine);
    ASSERT_NE(leave, nullptr);
    EXPECT_EQ(leave->text(), QStringLiteral("Выйти из сетевой гонки?"));
    EXPECT_EQ(boxOver(board()), nullptr);
    ASSERT_TRUE(answer(leave, QStringLiteral("Нет")));
    processFor(100);
    EXPECT_TRUE(mine->isVisible());
    EXPECT_FALSE(race().playedByComputer(1));

    // His weapon window, his refusal and his question come up on his machine, and his answers
    // count on the host.
    press('6');
    endPause();
    ASSERT_EQ(race().current, 1);
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    ASSERT_TRUE(click(mine, QStringLiteral("Оружие игрока CTRL+W")));
    ASSERT_TRUE(
        waitUntil([&] { return mine->weaponWindow() && mine->weaponWindow()->isVisible(); }));
    EXPECT_TRUE(state().weaponWindowShown);
    EXPECT_EQ(board()->weaponWindow(), nullptr) << "not on the host";
    ASSERT_TRUE(click(mine->weaponWindow(), QStringLiteral("Выстрелить из ружья")));
    ASSERT_TRUE(waitUntil([&] { return race().armed == game::Weapon::Bazooka && inStep(); }));
    QTest::keyClick(mine, '5');
    ASSERT_TRUE(waitUntil([&] { return boxOver(mine) != nullptr; }));
    EXPECT_EQ(boxOver(mine)->text().left(31), QStringLiteral("Вы не можете выстрелить в себя!"));
    EXPECT_EQ(boxOver(board()), nullptr);
    ASSERT_TRUE(answer(boxOver(mine), QStringLiteral("OK")));
    ASSERT_TRUE(waitUntil([&] { return !board()->board().boxOpen(); }));
    EXPECT_EQ(race().armed, game::Weapon::Bazooka);
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    QTest::keyClick(mine, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return boxOver(mine) != nullptr; }));
    EXPECT_EQ(boxOver(mine)->text(), QStringLiteral("Вы уверены, что хотите отменить выстрел?"));
    ASSERT_TRUE(answer(boxOver(mine), QStringLiteral("Да")));
    ASSERT_TRUE(waitUntil([&] { return race().armed == game::Weapon::None; }));
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));

    // Every state after every event was the same on both machines.
    EXPECT_FALSE(joinedDigests.empty());
    for (const auto& [n, d] : joinedDigests) {
        ASSERT_TRUE(hostDigests.count(n)) << n;
        EXPECT_EQ(hostDigests[n], d) << "after event " << n;
    }
    EXPECT_EQ(joinSession()->repairs(), 0);

    // "Да": he leaves; his machine's board goes, the computer plays his seat at once.
    QTest::keyClick(mine, Qt::Key_Escape);
    ASSERT_TRUE(answer(boxOver(mine), QStringLiteral("Да")));
    ASSERT_TRUE(waitUntil([&] { return race().playedByComputer(1); }));
    flushDeletes();
    EXPECT_EQ(joinedBoard(), nullptr);
    EXPECT_TRUE(joined_->dialog()->isVisible());
}

TEST_F(NetRaceTest, TheWinnerIsEveryMachinesAndSoAreTheResults)
{
    host({QStringLiteral("Аня"), QStringLiteral("Боря")});
    joinedProgram("Вася");
    ASSERT_TRUE(waitUntil([&] { return seatTexts()[1] == QStringLiteral("Место 2: Вася"); }));
    startNetRace();
    ASSERT_TRUE(waitUntil([&] { return joinedBoard() && inStep(); }));
    press('6');
    endPause();
    ASSERT_TRUE(waitUntil([&] { return inStep(); }));
    QTest::keyClick(joinedBoard(), '3'); // from his corner off the board
    ASSERT_TRUE(waitUntil([&] { return state().phase == game::BoardPhase::Over; }));
    EXPECT_FALSE(board()->board().boxOpen()) << "the crash and the win are notices";
    tick(game::Timer::RaceOver);
    ASSERT_TRUE(waitUntil([&] { return joinedBoard() == nullptr; }));
    flushDeletes();
    ASSERT_NE(program_->results()->resultsWindow(), nullptr);
    ASSERT_NE(joined_->results()->resultsWindow(), nullptr) << "the results on every machine";
    EXPECT_TRUE(joined_->results()->resultsWindow()->isVisible());
    EXPECT_TRUE(joined_->dialog()->isVisible());
    EXPECT_EQ(joinSession(), nullptr) << "the race's window and session have gone";
}

TEST_F(NetRaceTest, TheHostsEndIsTheEndOnEveryMachine)
{
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "the host's program goes" : "the host ends the race");
        host({QStringLiteral("Аня"), QStringLiteral("Боря")});
        joinedProgram("Вася");
        ASSERT_TRUE(waitUntil([&] { return seatTexts()[1] == QStringLiteral("Место 2: Вася"); }));
        startNetRace();
        ASSERT_TRUE(waitUntil([&] { return joinedBoard() && inStep(); }));
        if (quits) {
            program_.reset();
            flushDeletes();
        } else {
            press(game::rules::kEsc);
            ASSERT_TRUE(answer(boxOver(board()), QStringLiteral("Да")));
            EXPECT_TRUE(dialog().isVisible()) << "the host's dialog is back";
        }
        ASSERT_TRUE(waitUntil([&] { return boxOver(joined_->dialog()) != nullptr; }));
        EXPECT_EQ(boxOver(joined_->dialog())->text(), QStringLiteral("Ведущий прекратил гонку."));
        flushDeletes();
        EXPECT_EQ(joinedBoard(), nullptr);
        EXPECT_TRUE(joined_->dialog()->isVisible());
        answer(boxOver(joined_->dialog()), QStringLiteral("OK"));
        joined_.reset();
        program_.reset();
        flushDeletes();
    }
}

} // namespace
