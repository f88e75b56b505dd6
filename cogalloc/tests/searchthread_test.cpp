// The search on its own thread: everything it finds arrives once and in order, a stop keeps
// what was found or drops what waits, and it can go away at any moment. ./test.sh --tsan
// runs these under ThreadSanitizer.

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "cogalloc/run.h"
#include "cogalloc/searchthread.h"

using namespace cogalloc;
using namespace std::chrono_literals;

namespace {

// The search a run prepares for a train of `n` stages of one module and the given centre
// distances, with the window's boxes `b` and `e`.
SearchInput prepared(int n, double ratio, double module, std::array<double, 4> a, const char* b, const char* e)
{
    TrainData train;
    train.Stage = n;
    train.Ratio = ratio;
    train.m = n;
    for (int k = 1; k <= n; ++k) {
        train.module(k) = module;
        train.centre(k) = a[static_cast<size_t>(k - 1)];
    }
    Boxes boxes;
    boxes.Text1 = b;
    boxes.Text4 = e;
    boxes.Text5 = "12";
    const PreparedRun run = prepareRun(train, boxes, [](const Question&) { return std::string(); });
    EXPECT_TRUE(run.outcome.ran()) << run.outcome.refusal;
    return run.input;
}

// Some five thousand lines, found in a moment.
SearchInput shortSearch() { return prepared(4, 40, 3, {80, 95, 110, 100}, "0.3", "0.05"); }
// Large centre distances and a tiny error: a search of minutes that finds lines all along.
SearchInput longSearch() { return prepared(4, 200, 1, {2000, 2000, 2000, 2000}, "0.15", "0.000001"); }

// The first `bytes` (at least) of what the search finds, as search() gives it.
std::string found(const SearchInput& in, size_t bytes = std::string::npos)
{
    struct Enough : SearchMonitor {
        bool proceed(double) override { return text.size() < wanted; }
        std::string text;
        size_t wanted = 0;
    } enough;
    enough.wanted = bytes;
    search(
        in, [&](std::string_view line) { enough.text += line; }, &enough);
    return enough.text;
}

// The owner's side: counts the wakes and takes once for each.
class Reader {
public:
    std::function<void()> wake()
    {
        return [this] {
            std::lock_guard lock(mutex_);
            ++pending_;
            mostPending_ = std::max(mostPending_, pending_);
            woken_.notify_one();
        };
    }

    // Waits for a wake, then takes; false when none comes in a minute.
    bool next(SearchThread& search, SearchThread::Taken& taken)
    {
        std::unique_lock lock(mutex_);
        if (!woken_.wait_for(lock, 60s, [this] { return pending_ > 0; }))
            return false;
        --pending_;
        lock.unlock();
        taken = search.take();
        return true;
    }
    bool woken()
    {
        std::unique_lock lock(mutex_);
        return woken_.wait_for(lock, 60s, [this] { return pending_ > 0; });
    }

    // Takes until the end; returns the text, empty blocks left out.
    std::string rest(SearchThread& search, int* emptyBlocks = nullptr)
    {
        std::string text;
        for (SearchThread::Taken taken; !taken.finished;) {
            if (!next(search, taken)) {
                ADD_FAILURE() << "the search never ended";
                break;
            }
            text += taken.block;
            if (emptyBlocks && taken.block.empty() && !taken.finished)
                ++*emptyBlocks;
        }
        return text;
    }

    int mostPending()
    {
        std::lock_guard lock(mutex_);
        return mostPending_;
    }

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int pending_ = 0;
    int mostPending_ = 0;
};

// Blocks of a few lines, and room for only a few of them: the search waits for the reader
// all the time.
const SearchBlocks kSmallBlocks{256, 1ms, 1024};

}  // namespace

TEST(SearchThread, HandsOverEverythingTheSearchFindsOnceAndInOrder)
{
    const SearchInput in = shortSearch();
    const std::string expected = found(in);
    ASSERT_GT(expected.size(), 300'000u);
    const struct {
        const char* name;
        SearchBlocks blocks;
    } cases[] = {{"the window's blocks", {}}, {"small blocks", kSmallBlocks}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader;
        SearchThread search(in, reader.wake(), c.blocks);
        search.start();
        std::string text;
        double progress = 0;
        for (SearchThread::Taken taken; !taken.finished;) {
            ASSERT_TRUE(reader.next(search, taken));
            text += taken.block;
            EXPECT_GE(search.progress(), progress);
            progress = search.progress();
            EXPECT_EQ(search.finished(), taken.finished);
        }
        EXPECT_EQ(text, expected);
        EXPECT_EQ(reader.mostPending(), 1);  // one wake at a time
    }
}

TEST(SearchThread, AStopKeepsWhatWasFoundAndAStopThatDiscardsDropsWhatWaits)
{
    const SearchInput in = longSearch();
    for (const bool discard : {false, true}) {
        SCOPED_TRACE(discard ? "discard" : "keep");
        Reader reader;
        SearchThread search(in, reader.wake(), kSmallBlocks);
        search.start();
        SearchThread::Taken first;
        ASSERT_TRUE(reader.next(search, first));
        ASSERT_FALSE(first.block.empty());
        // Let the search fill the queue and wait for room.
        ASSERT_TRUE(reader.woken());
        std::this_thread::sleep_for(50ms);
        search.stop(discard);
        int emptyBlocks = 0;
        const std::string text = first.block + reader.rest(search, &emptyBlocks);
        EXPECT_TRUE(search.finished());
        if (discard) {
            EXPECT_EQ(text, first.block);
            EXPECT_LE(emptyBlocks, 1);  // the wake that was already on its way
        } else {
            // Whole lines, as the search found them: the first block and those that waited.
            EXPECT_GT(text.size(), first.block.size());
            EXPECT_EQ(found(in, text.size()).substr(0, text.size()), text);
            EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        }
    }
}

TEST(SearchThread, GoesAwayAtAnyMoment)
{
    const struct {
        const char* name;
        bool start;
        int blocksTaken;
    } cases[] = {
        {"never started", false, 0},
        {"waiting for room", true, 0},
        {"searching", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader;  // outlives the search: the search may still wake it while it ends
        auto search = std::make_unique<SearchThread>(longSearch(), reader.wake(), kSmallBlocks);
        if (c.start) {
            search->start();
            ASSERT_TRUE(reader.woken());
            std::this_thread::sleep_for(20ms);
        }
        SearchThread::Taken taken;
        for (int i = 0; i < c.blocksTaken; ++i)
            ASSERT_TRUE(reader.next(*search, taken));
        search.reset();  // ends the search and its thread, or the test hangs here
    }
}
