/*
 * Runs searchCandidates on a thread of its own, with the object itself as the monitor. Report
 * lines and their tooth counts gather in a buffer that only the search thread touches. handOver
 * moves that buffer into a queue guarded by mutex_ when it reaches blockSize, when lines have
 * waited longer than holdBack, or at the end. The search thread blocks there while the queued
 * bytes reach maxQueued, until take() frees room or stop(true) discards. claimWake and woken_ let
 * wake fire at most once between two takes, and take() gives one block per call before giving the
 * end and joining the thread.
 */
#include "searchthread.h"

namespace cogalloc {

SearchThread::SearchThread(SearchInput input, std::function<void()> wake, SearchBlocks blocks)
    : input_(std::move(input)), wake_(std::move(wake)), blocks_(blocks)
{
}

SearchThread::~SearchThread()
{
    // stop(true) sets discard_ and notifies space_, so a search thread waiting in handOver is
    // released; without that the join below could wait forever.
    stop(true);
    if (thread_.joinable())
        thread_.join();
}

void SearchThread::start()
{
    // Set before the thread exists, so the first holdBack is counted from the start.
    lastHandOver_ = std::chrono::steady_clock::now();
    thread_ = std::thread([this] { work(); });
}

void SearchThread::stop(bool discard)
{
    // The search sees this only through proceed(), which then returns false; the queue changes
    // below are made under mutex_.
    stop_.store(true, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    if (discard) {
        discard_ = true;
        // queued_ goes back to 0 with the queue, so it always equals the bytes of the blocks still
        // queued.
        queue_.clear();
        queued_ = 0;
    }
    space_.notify_all();
}

bool SearchThread::finished() const
{
    std::lock_guard lock(mutex_);
    return finished_;
}

void SearchThread::work()
{
    // Every proceed() call from the search records progress and may flush held-back lines.
    searchCandidates(
        input_, [this](const Candidate& z) { collect(z); }, this);
    // This last hand-over runs after a stopped search as well, setting done_ so that take() can
    // give the end.
    handOver(true);
}

bool SearchThread::proceed(double done)
{
    progress_.store(done, std::memory_order_relaxed);
    // Lines found slowly still show up soon; the clock is read only now and then.
    if (++calls_ % 1024 == 0 && !buffer_.empty() && std::chrono::steady_clock::now() - lastHandOver_ > blocks_.holdBack)
        handOver(false);
    return !stop_.load(std::memory_order_relaxed);
}

void SearchThread::collect(const Candidate& z)
{
    buffer_ += reportLine(input_, z);
    rows_.push_back(z);
    if (buffer_.size() >= blocks_.blockSize)
        handOver(false);
}

void SearchThread::handOver(bool last)
{
    bool wake = false;
    {
        std::unique_lock lock(mutex_);
        // With the defaults, the wait starts once 4 × 256 KiB = 1048576 bytes are queued, and ends
        // when take() removes a block or a discard arrives.
        space_.wait(lock, [this] { return queued_ < blocks_.maxQueued || discard_; });
        // Under discard the buffer is dropped instead of queued.
        if (!discard_ && !buffer_.empty()) {
            queued_ += buffer_.size();
            queue_.emplace_back(std::move(buffer_), std::move(rows_));
            wake = claimWake();
        }
        buffer_.clear();
        rows_.clear();
        if (!last)
            buffer_.reserve(blocks_.blockSize + 256);
        lastHandOver_ = std::chrono::steady_clock::now();
        if (last) {
            done_ = true;
            // The end needs a wake even when no block was queued; claimWake still holds it back if
            // one is already pending.
            wake = claimWake() || wake;
        }
    }
    if (wake)
        wake_();
}

bool SearchThread::claimWake()
{
    if (woken_)
        return false;
    woken_ = true;
    return true;
}

SearchThread::Taken SearchThread::take()
{
    Taken taken;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        // Cleared first, so the next block or the end calls wake again.
        woken_ = false;
        if (!queue_.empty()) {
            taken.block = std::move(queue_.front().first);
            taken.rows = std::move(queue_.front().second);
            queue_.pop_front();
            queued_ -= taken.block.size();
            // One block per call, so that the reader does its other work between blocks.
            if (!queue_.empty() || done_)
                wake = claimWake();
        } else if (done_ && !finished_) {
            finished_ = true;
            taken.finished = true;
        }
    }
    // Outside the lock: a search thread waiting in handOver checks queued_ again after a block has
    // left.
    space_.notify_all();
    if (wake)
        wake_();
    // finished is only given after done_, which the thread's last handOver sets just before work()
    // returns.
    if (taken.finished)
        thread_.join();
    return taken;
}

}  // namespace cogalloc
