#pragma once
// One design record of a document, as a wizard run sees it: the committed record, which is
// shown, saved and exported, and the working record the run fills. The working record is the
// committed one until a step of the run hands over a record of its own; only then are there
// two. Each record has exactly one owner, this object, so a record that is both the working
// and the committed one cannot be freed twice, and nothing outside the document frees one.

#include <memory>

namespace mecora {

template <class Record> class DesignRecord {
public:
    Record* committed() const { return m_committed.get(); }
    // The run's own record once it has one, else the committed record (either may be null).
    Record* working() const { return m_own ? m_own.get() : m_committed.get(); }
    // Whether a run holds a record of its own beside the committed one.
    bool hasOwnWorking() const { return m_own != nullptr; }

    // A step of the run hands over the record it made (a new one, or a copy of the committed
    // one). A record an earlier step handed over is freed; the committed one stays. A null
    // record gives the run the committed record back.
    void replaceWorking(std::unique_ptr<Record> record) { m_own = std::move(record); }

    // The run ended with OK: its own record, if it made one, replaces the committed record,
    // which is freed.
    void commit()
    {
        if (m_own)
            m_committed = std::move(m_own);
    }

    // The run was cancelled: its own record is freed and the committed design stays.
    void abandon() { m_own.reset(); }

    // A record read from a file becomes the committed and the working record at once;
    // whatever was held before is freed.
    void load(std::unique_ptr<Record> record)
    {
        m_own.reset();
        m_committed = std::move(record);
    }

private:
    std::unique_ptr<Record> m_committed;
    std::unique_ptr<Record> m_own;  // null: the working record is the committed one
};

}  // namespace mecora
