/*
 * Callers queue garbage under the mutex, and one thread, started on demand, destroys it. The
 * destructor sets the stop flag, wakes the thread and joins it.
 */
#include "tabstrip/background_release.h"

namespace controls {

BackgroundRelease& BackgroundRelease::instance() {
    static BackgroundRelease release;
    return release;
}

BackgroundRelease::~BackgroundRelease() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundRelease::hand(std::unique_ptr<Garbage> garbage) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(garbage));
        // Started with the first release: most sessions never clear a long strip.
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void BackgroundRelease::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Takes the whole queue at once and frees it unlocked, so that hand() does not wait for
        // the destructors.
        std::vector<std::unique_ptr<Garbage>> work = std::exchange(queue_, {});
        lock.unlock();
        work.clear();
        lock.lock();
        // Garbage queued during the freeing gets another round before the thread ends.
        if (stopping_ && queue_.empty())
            return;
    }
}

} // namespace controls
