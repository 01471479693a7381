/*
 * Checks that the program can run, then starts Qt and hands control to its event loop. A missing
 * display and a problem in the network options both end the run with code 2 before QApplication
 * exists, with the reason on stderr. After that the seed and the language are settled, the game
 * object is set up and started, and its finished signal ends the event loop with code 0.
 */
#include "net/options.h"
#include "ui/app.h"
#include "ui/program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

bool haveDisplay()
{
    // Any platform named here counts as enough, since some Qt platforms, such as offscreen, need
    // no display.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) {
        return true;
    }
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

// A fixed seed makes a race reproducible: --seed N or BUZILKI_SEED=N.
std::optional<uint32_t> fixedSeed(int argc, char** argv)
{
    // The command line wins over the environment, and the last --seed over earlier ones. A --seed
    // with nothing after it is passed over by the loop's bound.
    const char* text = std::getenv("BUZILKI_SEED");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            text = argv[i + 1];
        }
    }
    if (!text || !*text) {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    // strtoul stops at the first character it can't use, so anything left over, as in "12x",
    // refuses the whole text.
    if (*end != '\0') {
        std::fprintf(stderr, "buzilki: ignoring the seed \"%s\": not a whole number\n", text);
        return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "buzilki: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session, or in a virtual display with:\n"
                     "  xvfb-run -a -s \"-screen 0 1920x1080x24\" %s\n",
                     argv[0]);
        return 2;
    }

    // Read before Qt takes its own options out of the arguments: it would take --name too.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
    }
    const net::OptionsRead network = net::readOptions(args);
    if (!network.problem.empty()) {
        std::fprintf(stderr, "buzilki: %s\n", network.problem.c_str());
        return 2;
    }

    std::jthread fonts = ui::loadFontConfiguration();
    QApplication app(argc, argv);
    // Joined here so that the thread's work is done before anything below runs.
    fonts.join();
    ui::configureApplication();

    const std::optional<uint32_t> seed = fixedSeed(argc, argv);
    game::Random random = seed ? game::Random(*seed) : game::Random();

    ui::App game(random);
    QString refused;
    if (const std::optional<ui::Language> language =
            ui::languageOfThisRun(QApplication::arguments(), &refused)) {
        game.speakThisRun(*language);
    } else if (!refused.isEmpty()) {
        std::fprintf(stderr, "buzilki: ignoring the language \"%s\": ru or en\n",
                     qPrintable(refused));
    }
    game.setNetworkOptions(network.options);
    QObject::connect(&game, &ui::App::finished, &app, [] { QApplication::exit(0); });
    game.start();
    return QApplication::exec();
}
