#pragma once
// One search on a thread of its own: it hands its report text over in blocks, in order, to
// the thread that owns it, which takes them one at a time when it is told there is
// something to take. The search waits while a few blocks are still waiting to be taken, so
// a fast search never piles up more text than its reader takes.
//
// This is the whole of the threading behind the window's runs, with no toolkit in it, so
// that a test drives it from plain threads (and ./test.sh --tsan under ThreadSanitizer).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cogalloc/search.h"

namespace cogalloc {

// How the text is cut into blocks: a block goes over when it has `blockSize` bytes, or when
// the search has held lines back for `holdBack`; the search waits while `maxQueued` bytes
// are waiting to be taken.
struct SearchBlocks {
    size_t blockSize = 256 * 1024;
    std::chrono::milliseconds holdBack{100};
    size_t maxQueued = 4 * 256 * 1024;
};

class SearchThread : private SearchMonitor {
public:
    // `wake` is called, from either thread, when there is something to take: a block or
    // the end. It is not called again until take() has been, so it may simply post one
    // event; it must not call back into this object.
    SearchThread(SearchInput input, std::function<void()> wake, SearchBlocks blocks = {});
    // Ends the search and waits for its thread; nothing more is handed over.
    ~SearchThread() override;
    SearchThread(const SearchThread&) = delete;
    SearchThread& operator=(const SearchThread&) = delete;

    void start();
    // Asks the search to end soon. Without `discard`, the lines it has found still arrive;
    // with it, whatever has not been taken yet is dropped.
    void stop(bool discard = false);

    // What one take() gives: the next block (empty when there is none yet), and whether the
    // search is over, its last block taken and its thread gone. After each take(), `wake`
    // comes again when there is more.
    struct Taken {
        std::string block;
        std::vector<Candidate> rows;  // the combinations of the block's lines, in their order
        bool finished = false;
    };
    Taken take();

    // The share of the search done, 0 to 1; from any thread.
    double progress() const { return progress_.load(std::memory_order_relaxed); }
    // Whether take() has given the end.
    bool finished() const;

private:
    bool proceed(double done) override;
    void work();
    void collect(const Candidate& z);
    void handOver(bool last);
    bool claimWake();  // with mutex_ held: true when `wake` is to be called

    const SearchInput input_;
    const std::function<void()> wake_;
    const SearchBlocks blocks_;
    std::thread thread_;
    std::atomic<double> progress_{0};
    std::atomic<bool> stop_{false};

    // The search thread's own.
    std::string buffer_;
    std::vector<Candidate> rows_;
    std::chrono::steady_clock::time_point lastHandOver_;
    unsigned calls_ = 0;

    // Shared, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable space_;
    std::deque<std::pair<std::string, std::vector<Candidate>>> queue_;
    size_t queued_ = 0;
    bool discard_ = false;
    bool done_ = false;
    bool woken_ = false;
    bool finished_ = false;
};

}  // namespace cogalloc
