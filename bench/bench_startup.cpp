// Start-up: from the start of main to the first paint of the splash, against a bare Qt
// window shown the same way. Runs each several times and prints the medians.
#include "ui/app.h"
#include "ui/common/fonts.h"
#include "ui/setup/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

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
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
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
    QWidget plain;
    if (bare) {
        plain.resize(492, 278);
        plain.show();
    } else {
        QApplication::setFont(ui::uiFont(8.25));
        game.start();
    }
    app.exec();
    std::printf("%lld\n", static_cast<long long>(probe.ms));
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
    if (argc > 1 && (std::strcmp(argv[1], "--child-game") == 0 ||
                     std::strcmp(argv[1], "--child-bare") == 0)) {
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
            p.start(QCoreApplication::applicationFilePath(),
                    {isBare ? QStringLiteral("--child-bare") : QStringLiteral("--child-game")});
            p.waitForFinished(30000);
            const double us = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed().toDouble();
            (isBare ? bare : game).push_back(us / 1000.0);
        }
    }
    const double g = median(game), b = median(bare);
    std::printf("first paint after start, median of %d runs:\n", runs);
    std::printf("  game (splash):       %.1f ms\n", g);
    std::printf("  bare Qt window:      %.1f ms\n", b);
    std::printf("  ratio game / bare:   %.2f\n", b > 0 ? g / b : 0.0);
    return 0;
}
