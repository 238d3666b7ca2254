#pragma once
// The whole-table lists, one holder per row class, shared by every open database of the process,
// and the clear callbacks a database runs over them when it is disposed.
#include <functional>
#include <memory>
#include <vector>

namespace Definitions {

template <class T>
using DefinitionList = std::vector<std::shared_ptr<const T>>;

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
