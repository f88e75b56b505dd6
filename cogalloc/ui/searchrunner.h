#pragma once
// One search run beside the window: a SearchThread whose blocks the window takes between
// its other events, one event per block, so that it keeps painting and answering.

#include <QObject>
#include <functional>
#include <string_view>

#include "cogalloc/searchthread.h"

namespace cogalloc {

class SearchRunner : public QObject {
public:
    // `onBlock` gets the report text block by block (CR LF line ends) with the combinations
    // of its lines; `onFinished` comes
    // once, after the last block, when the search has ended and its thread is gone. Both
    // are called on the thread that owns the runner, from its event loop, and may not
    // destroy the runner.
    using OnBlock = std::function<void(std::string_view, const std::vector<Candidate>&)>;
    SearchRunner(SearchInput input, OnBlock onBlock, std::function<void()> onFinished);
    // Ends the search and waits for its thread; nothing more is handed over.
    ~SearchRunner() override = default;

    void start() { search_.start(); }
    // Asks the search to end soon. Without `discard`, the lines it has found still arrive;
    // with it, whatever has not been handed over yet is dropped.
    void stop(bool discard = false) { search_.stop(discard); }

    // The share of the search done, 0 to 1.
    double progress() const { return search_.progress(); }
    // Whether `onFinished` has come.
    bool finished() const { return search_.finished(); }

private:
    void deliver();

    OnBlock onBlock_;
    std::function<void()> onFinished_;
    // Last, so that its thread ends first; deliveries still posted go with the object.
    SearchThread search_;
};

}  // namespace cogalloc
