#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace controls {

// Frees large structures on a thread of its own, so that the user does not wait for
// a hundred thousand tabs' worth of free(). What is handed over must own everything
// it holds and share nothing that is not thread-safe (QString's counts are atomic).
// The thread ends, its work done, when the module's statics go.
class BackgroundRelease {
public:
    static BackgroundRelease& instance();
    ~BackgroundRelease();

    template <typename T> void release(T&& value) {
        hand(std::make_unique<Held<std::decay_t<T>>>(std::forward<T>(value)));
    }

private:
    struct Garbage {
        virtual ~Garbage() = default;
    };
    template <typename T> struct Held final : Garbage {
        explicit Held(T&& v) : value(std::move(v)) {}
        T value;
    };

    BackgroundRelease() = default;
    void hand(std::unique_ptr<Garbage> garbage);
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::unique_ptr<Garbage>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace controls
