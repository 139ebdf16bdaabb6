#pragma once
// What the long-use drivers share: the program's application object, answers to the
// modal windows a lesson opens, waiting while the program works, and the resident
// memory of the process, written every 10 s and after each repetition of the work.
//
//   <program>_dauerlauf [--sekunden N] [--klein]
// Lines on stdout: "rss <seconds> <kB>" every 10 s, "wiederholung <k> <seconds> <kB>"
// after repetition k, "ende <repetitions>" at the end. --klein does one small
// experiment (for valgrind).

#include "platform/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace dauerlauf {

struct Optionen {
    int Sekunden = 600;
    bool Klein = false;
};

inline Optionen Lies(int argc, char** argv)
{
    Optionen o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sekunden" && i + 1 < argc)
            o.Sekunden = std::stoi(argv[++i]);
        else if (a == "--klein")
            o.Klein = true;
    }
    return o;
}

/// Resident memory of this process in kB (VmRSS), 0 if unknown.
inline long ResidentKb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char zeile[256];
    long kb = 0;
    while (std::fgets(zeile, sizeof zeile, f))
        if (std::sscanf(zeile, "VmRSS: %ld kB", &kb) == 1)
            break;
    std::fclose(f);
    return kb;
}

/// Runs the events for `ms` milliseconds.
inline void Warte(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// Runs the events until `fertig` holds or `ms` have passed; false on the timeout.
inline bool WarteBis(const std::function<bool()>& fertig, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!fertig()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

/// Answers the next modal window with `antwort` (from inside its loop): arm it before
/// the call that opens the window.
inline void Antworte(std::function<void(QWidget*)> antwort)
{
    auto* t = new QTimer;
    QWidget* vorher = QApplication::activeModalWidget();
    QObject::connect(t, &QTimer::timeout, [t, vorher, antwort] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == vorher || !m->isVisible())
            return;
        t->stop();
        t->deleteLater();
        if (!qgetenv("DAUERLAUF_PROTOKOLL").isEmpty())
            std::fprintf(stderr, "answering %s\n", qPrintable(m->objectName()));
        antwort(m);
    });
    t->start(20);
}

/// The clock and the memory samples of one run.
class Messung {
public:
    explicit Messung(const Optionen& o) : o_(o)
    {
        uhr_.start();
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            std::printf("rss %lld %ld\n", uhr_.elapsed() / 1000, ResidentKb());
            std::fflush(stdout);
        });
        takt_.start(10000);
    }
    /// The time is up (or the one small experiment is done).
    bool Vorbei() const { return o_.Klein ? wiederholung_ >= 1 : uhr_.elapsed() >= o_.Sekunden * 1000LL; }
    void Wiederholt()
    {
        ++wiederholung_;
        std::printf("wiederholung %d %lld %ld\n", wiederholung_, uhr_.elapsed() / 1000, ResidentKb());
        std::fflush(stdout);
    }
    int Ende()
    {
        std::printf("ende %d\n", wiederholung_);
        std::fflush(stdout);
        return wiederholung_ > 0 ? 0 : 1;
    }

private:
    Optionen o_;
    QElapsedTimer uhr_;
    QTimer takt_;
    int wiederholung_ = 0;
};

} // namespace dauerlauf
