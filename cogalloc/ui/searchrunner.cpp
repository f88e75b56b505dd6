#include "searchrunner.h"

#include <QMetaObject>

namespace cogalloc {

SearchRunner::SearchRunner(SearchInput input, std::function<void(std::string_view)> onBlock,
                           std::function<void()> onFinished, QObject* parent)
    : QObject(parent), input_(std::move(input)), onBlock_(std::move(onBlock)), onFinished_(std::move(onFinished))
{
}

SearchRunner::~SearchRunner()
{
    stop(true);
    if (thread_.joinable())
        thread_.join();
    // Deliveries still posted go with the object.
}

void SearchRunner::start()
{
    lastHandOver_ = std::chrono::steady_clock::now();
    thread_ = std::thread([this] { work(); });
}

void SearchRunner::stop(bool discard)
{
    stop_.store(true, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    if (discard) {
        discard_ = true;
        queue_.clear();
        queued_ = 0;
    }
    space_.notify_all();
}

void SearchRunner::work()
{
    search(
        input_, [this](std::string_view line) { collect(line); }, this);
    handOver(true);
}

bool SearchRunner::proceed(double done)
{
    progress_.store(done, std::memory_order_relaxed);
    // Lines found slowly still show up soon; the clock is read only now and then.
    if (++calls_ % 1024 == 0 && !buffer_.empty() &&
        std::chrono::steady_clock::now() - lastHandOver_ > std::chrono::milliseconds(kHoldBackMs))
        handOver(false);
    return !stop_.load(std::memory_order_relaxed);
}

void SearchRunner::collect(std::string_view line)
{
    buffer_ += line;
    if (buffer_.size() >= kBlockSize)
        handOver(false);
}

void SearchRunner::handOver(bool last)
{
    std::unique_lock lock(mutex_);
    space_.wait(lock, [this] { return queued_ < kMaxQueued || discard_; });
    if (!discard_ && !buffer_.empty()) {
        queued_ += buffer_.size();
        queue_.push_back(std::move(buffer_));
        postDelivery();
    }
    buffer_.clear();
    buffer_.reserve(kBlockSize + 256);
    lastHandOver_ = std::chrono::steady_clock::now();
    if (last) {
        done_ = true;
        postDelivery();
    }
}

void SearchRunner::postDelivery()
{
    if (posted_)
        return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { deliver(); }, Qt::QueuedConnection);
}

void SearchRunner::deliver()
{
    std::string block;
    bool have = false, end = false;
    {
        std::lock_guard lock(mutex_);
        posted_ = false;
        if (!queue_.empty()) {
            block = std::move(queue_.front());
            queue_.pop_front();
            queued_ -= block.size();
            have = true;
            // One block per call, so that the window paints and answers between blocks.
            if (!queue_.empty() || done_)
                postDelivery();
        } else if (done_ && !finished_) {
            finished_ = true;
            end = true;
        }
    }
    space_.notify_all();
    if (have)
        onBlock_(block);
    if (end) {
        thread_.join();
        onFinished_();
    }
}

}  // namespace cogalloc
