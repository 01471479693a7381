#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <cstdio>

// Prints "painted" at the first paint of any widget, then, a second later, "peak <kB>" with the
// largest resident size of the process so far, and ends the program.
class StartupProbe : public QObject {
  public:
    static long peakKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            return -1;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                return line.mid(6).trimmed().split(' ').value(0).toLong();
            }
        }
        return -1;
    }

  protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!painted_ && e->type() == QEvent::Paint && o->isWidgetType()) {
            painted_ = true;
            std::printf("painted\n");
            std::fflush(stdout);
            QTimer::singleShot(1000, [] {
                std::printf("peak %ld\n", peakKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

  private:
    bool painted_ = false;
};
