// Counting the statements a piece of work sends to SQLite, for tests that pin how many round trips it takes.
#pragma once

#include <QStringList>

namespace db {
class Connection;
}

namespace statements {

/// Counts the statements SQLite starts on one connection while it lives (through SQLite's own trace
/// hook, so every statement counts, whichever part of the program runs it). SQLite only: on another
/// engine available() is false and nothing is counted.
class Counter {
public:
    explicit Counter(db::Connection& c);
    ~Counter();
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    bool available() const { return handle_ != nullptr; }
    int count() const { return int(texts_.size()); }
    /// The statements started, in order (their text as prepared).
    QStringList texts() const { return texts_; }
    void reset() { texts_.clear(); }

private:
    void* handle_ = nullptr;
    QStringList texts_;
};

}  // namespace statements
