/*
 * Each notice from the search is posted as a queued deliver on the runner's thread, which hands a
 * non-empty taken block to onBlock and then, once the search has ended, calls onFinished.
 */
#include "searchrunner.h"

#include <QMetaObject>

namespace cogalloc {

SearchRunner::SearchRunner(SearchInput input, OnBlock onBlock, std::function<void()> onFinished)
    : onBlock_(std::move(onBlock)), onFinished_(std::move(onFinished)), search_(std::move(input), [this] {
          QMetaObject::invokeMethod(
              this, [this] { deliver(); }, Qt::QueuedConnection);
      })
{
}

void SearchRunner::deliver()
{
    const SearchThread::Taken taken = search_.take();
    if (!taken.block.empty())
        onBlock_(taken.block, taken.rows);
    if (taken.finished)
        onFinished_();
}

}  // namespace cogalloc
