#pragma once
// One search run beside the window: the search works on a thread of its own and hands its
// report text over in blocks, in order, which the window takes one at a time between its
// other events. The search waits while the window has a few blocks still to take, so a
// fast search never piles up more text than the window shows.

#include <QObject>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "cogalloc/search.h"

namespace cogalloc {

class SearchRunner : public QObject, private SearchMonitor {
public:
    // `onBlock` gets the report text block by block (CR LF line ends); `onFinished` comes
    // once, after the last block, when the search has ended and its thread is gone. Both
    // are called on the thread that owns the runner, from its event loop.
    SearchRunner(SearchInput input, std::function<void(std::string_view)> onBlock, std::function<void()> onFinished,
                 QObject* parent = nullptr);
    // Ends the search and waits for its thread; nothing more is handed over.
    ~SearchRunner() override;
    SearchRunner(const SearchRunner&) = delete;
    SearchRunner& operator=(const SearchRunner&) = delete;

    void start();
    // Asks the search to end soon. Without `discard`, the lines it has found still arrive;
    // with it, whatever has not been handed over yet is dropped.
    void stop(bool discard = false);

    // The share of the search done, 0 to 1.
    double progress() const { return progress_.load(std::memory_order_relaxed); }

    // How the text is cut into blocks: a block goes over when it has `blockSize` bytes, or
    // when the search has held lines back for `holdBack` milliseconds; the search waits
    // while `maxQueued` bytes are waiting for the window.
    static constexpr size_t kBlockSize = 256 * 1024;
    static constexpr int kHoldBackMs = 100;
    static constexpr size_t kMaxQueued = 4 * kBlockSize;

private:
    bool proceed(double done) override;
    void work();
    void collect(std::string_view line);
    void handOver(bool last);
    void deliver();
    void postDelivery();  // with mutex_ held

    const SearchInput input_;
    std::function<void(std::string_view)> onBlock_;
    std::function<void()> onFinished_;
    std::thread thread_;
    std::atomic<double> progress_{0};
    std::atomic<bool> stop_{false};

    // The worker's own.
    std::string buffer_;
    std::chrono::steady_clock::time_point lastHandOver_;
    unsigned calls_ = 0;

    // Shared, under mutex_.
    std::mutex mutex_;
    std::condition_variable space_;
    std::deque<std::string> queue_;
    size_t queued_ = 0;
    bool discard_ = false;
    bool done_ = false;
    bool posted_ = false;
    bool finished_ = false;
};

}  // namespace cogalloc
