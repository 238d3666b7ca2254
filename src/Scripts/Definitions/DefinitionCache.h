#pragma once
// The whole-table lists, one holder per row class, shared by every open database of the process,
// and the clear callbacks a database runs over them when it is disposed.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "System/Exception.h"

namespace Definitions {

template <class T>
using DefinitionList = std::vector<std::shared_ptr<const T>>;

// The result of a whole-table read: the table's rows (an empty list for an empty table), or none
// after a failed read, which a caller tells from an empty table by testing the result. Reaching
// into none fails with NullReferenceException, as walking an absent list does.
template <class T>
class DefinitionRows {
public:
    DefinitionRows() noexcept = default;
    DefinitionRows(std::nullptr_t) noexcept {} // NOLINT(google-explicit-constructor): none
    DefinitionRows(std::shared_ptr<const DefinitionList<T>> rows) noexcept // NOLINT(google-explicit-constructor)
        : _rows(std::move(rows)) {}

    explicit operator bool() const noexcept { return _rows != nullptr; }
    const DefinitionList<T>& operator*() const { return Checked(); }
    const DefinitionList<T>* operator->() const { return &Checked(); }
    // Null for none.
    const DefinitionList<T>* get() const noexcept { return _rows.get(); }
    operator std::shared_ptr<const DefinitionList<T>>() const noexcept { return _rows; } // NOLINT

    friend bool operator==(const DefinitionRows& a, std::nullptr_t) noexcept { return a._rows == nullptr; }
    friend bool operator==(const DefinitionRows& a, const DefinitionRows& b) noexcept { return a._rows == b._rows; }

private:
    const DefinitionList<T>& Checked() const {
        if (_rows == nullptr) throw System::NullReferenceException();
        return *_rows;
    }

    std::shared_ptr<const DefinitionList<T>> _rows;
};

template <class T>
struct DefinitionCache {
    DefinitionCache() = delete;
    // Null until the table is first read.
    static std::shared_ptr<DefinitionList<T>>& Cache() {
        static std::shared_ptr<DefinitionList<T>> cache;
        return cache;
    }
};

// Never removes a callback; Clear runs them in the order added.
class DefinitionCacheCleaner {
public:
    DefinitionCacheCleaner() { _callbacks.reserve(128); }
    void AddClearCallback(std::function<void()> callback) { _callbacks.push_back(std::move(callback)); }
    void Clear() {
        for (const auto& callback : _callbacks) callback();
    }
    std::size_t Count() const noexcept { return _callbacks.size(); }

private:
    std::vector<std::function<void()>> _callbacks;
};

} // namespace Definitions
