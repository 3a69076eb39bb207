#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

// Preloaded into a program under measurement (LD_PRELOAD), so the program itself needs
// no hook. Once the first paint of a window has been drawn and flushed, it writes the
// monotonic clock in nanoseconds to $BENCH_FIRST_PAINT_FILE and ends the process.
namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

[[noreturn]] void reportAndExit() {
    const long long paintedAt = monotonicNanoseconds();
    if (const char* path = std::getenv("BENCH_FIRST_PAINT_FILE")) {
        if (FILE* file = std::fopen(path, "w")) {
            std::fprintf(file, "%lld\n", paintedAt);
            std::fclose(file);
        }
    }
    // Tear-down is not start-up: leave at once.
    _exit(0);
}

class FirstPaintWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            seen_ = true;
            // Fires when the whole paint of the window and its flush are done.
            QTimer::singleShot(0, [] { reportAndExit(); });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installWatch() {
    auto* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installWatch)
