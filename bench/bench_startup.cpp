// Start-up: from the launch of the process to the first paint of the splash, against a
// trivial Qt window with one label. Runs each several times and prints the medians.
#include "ui/app.h"
#include "ui/common/fonts.h"
#include "ui/setup/splashwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QElapsedTimer& clock) : clock_(clock) {}
    qint64 ms = -1;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && ms < 0 && o->isWidgetType()) {
            ms = clock_.nsecsElapsed() / 1000;
            std::printf("painted\n");
            std::fflush(stdout);
        }
        return false;
    }

  private:
    QElapsedTimer& clock_;
};

int child(int argc, char** argv, bool bare)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    FirstPaint probe(clock);
    app.installEventFilter(&probe);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    game::Random random(1);
    ui::App game(random);
    QLabel plain(QStringLiteral("Бузилки"));
    if (bare) {
        plain.resize(492, 278);
        plain.show();
    } else {
        QApplication::setFont(ui::uiFont(8.25));
        game.start();
    }
    if (probe.ms < 0) {
        QTimer::singleShot(5000, &app, &QCoreApplication::quit);
        while (probe.ms < 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
    }
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 &&
        (std::strcmp(argv[1], "--child-game") == 0 || std::strcmp(argv[1], "--child-bare") == 0)) {
        return child(argc, argv, std::strcmp(argv[1], "--child-bare") == 0);
    }
    QCoreApplication app(argc, argv);
    const int runs = 9;
    std::vector<double> game, bare;
    for (int i = 0; i < runs; ++i) {
        for (bool isBare : {false, true}) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            }
            p.setProcessEnvironment(env);
            // From the launch of the process, as a player waits for it, to its first paint.
            QElapsedTimer clock;
            clock.start();
            p.start(QCoreApplication::applicationFilePath(),
                    {isBare ? QStringLiteral("--child-bare") : QStringLiteral("--child-game")});
            while (!p.readAllStandardOutput().contains("painted") && clock.elapsed() < 30000) {
                p.waitForReadyRead(30000);
            }
            (isBare ? bare : game).push_back(clock.nsecsElapsed() / 1e6);
            p.waitForFinished(30000);
        }
    }
    const double g = median(game), b = median(bare);
    std::printf("first paint after launch, median of %d runs:\n", runs);
    std::printf("  game (splash):       %.1f ms\n", g);
    std::printf("  bare Qt window:      %.1f ms\n", b);
    std::printf("  ratio game / bare:   %.2f\n", b > 0 ? g / b : 0.0);
    return 0;
}
