// Start-up against a bare Qt Widgets window (bench_bare_window: a QMainWindow with one label,
// linked with Qt Widgets alone): the time from the launch of the process to the first paint of
// its first window, and the peak memory one second after it. The game's side links what the
// game links and starts as the game's main() starts the game. Runs on the
// display it is given (DISPLAY, e.g. under xvfb-run), else offscreen; prints medians and the
// median of the pairwise ratios.
#include "startupprobe.h"
#include "ui/app.h"
#include "ui/program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kDefaultRuns = 11; // pairs of runs; the first argument may give another number

// The game's side: started as the game's main() starts it, in a folder of its own.
int child(int argc, char** argv)
{
    std::jthread fonts = ui::loadFontConfiguration(); // as the game's main() does
    QApplication app(argc, argv);
    fonts.join();
    StartupProbe probe;
    app.installEventFilter(&probe);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    ui::configureApplication(); // as the game's main() does
    game::Random random(1);
    ui::App game(random);
    game.start();
    return QApplication::exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Run {
    double ms = -1;
    double peakMb = -1;
};

Run launch(bool bare)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("DISPLAY")) &&
        !env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    p.setProcessEnvironment(env);
    Run run;
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    if (bare) {
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_window"), {});
    } else {
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-game")});
    }
    while (clock.elapsed() < 30000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
        if (run.ms < 0 && out.contains("painted")) {
            run.ms = clock.nsecsElapsed() / 1e6;
        }
        if (out.contains("peak ")) {
            break;
        }
    }
    p.waitForFinished(5000);
    out += p.readAllStandardOutput();
    const int at = out.indexOf("peak ");
    if (at >= 0) {
        run.peakMb = out.mid(at + 5).split('\n').value(0).toDouble() / 1024.0;
    }
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child-game") == 0) {
        return child(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const int kRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
    std::vector<double> gameMs, bareMs, gameMb, bareMb, msRatio, mbRatio;
    launch(false); // warm the caches
    launch(true);
    for (int i = 0; i < kRuns; ++i) {
        const Run g = launch(false);
        const Run b = launch(true);
        if (g.ms < 0 || b.ms < 0 || g.peakMb < 0 || b.peakMb < 0) {
            std::fprintf(stderr, "a run did not report its first paint or its memory\n");
            return 1;
        }
        gameMs.push_back(g.ms);
        bareMs.push_back(b.ms);
        gameMb.push_back(g.peakMb);
        bareMb.push_back(b.peakMb);
        msRatio.push_back(g.ms / b.ms);
        mbRatio.push_back(g.peakMb / b.peakMb);
    }
    std::printf("start-up, median of %d runs on %s:\n", kRuns,
                qEnvironmentVariableIsSet("DISPLAY") ? "this display" : "the offscreen platform");
    std::printf("  first paint:  game %.1f ms, bare window %.1f ms, ratio %.2f\n", median(gameMs),
                median(bareMs), median(msRatio));
    std::printf("  peak memory one second later:  game %.1f MB, bare window %.1f MB, ratio %.2f\n",
                median(gameMb), median(bareMb), median(mbRatio));
    return 0;
}
