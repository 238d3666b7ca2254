#pragma once
// The engine's shared pool of temporary lists, one per element type. Get hands out an empty list
// (reused, so its capacity stays from earlier use); Release clears it and keeps it for the next
// Get. Main thread only. Scoped does both around a block.
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class ListPool {
public:
    ListPool() = delete;

    static std::vector<T>* Get() {
        auto& idle = Idle();
        if (idle.empty()) return new std::vector<T>();
        std::vector<T>* list = idle.back().release();
        idle.pop_back();
        return list;
    }
    // Null does nothing; a list must be released once.
    static void Release(std::vector<T>* list) {
        if (list == nullptr) return;
        list->clear();
        Idle().emplace_back(list);
    }
    static std::size_t IdleCount() { return Idle().size(); }

    class Scoped {
    public:
        Scoped() : _list(ListPool::Get()) {}
        ~Scoped() { Release(_list); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        std::vector<T>& operator*() const noexcept { return *_list; }
        std::vector<T>* operator->() const noexcept { return _list; }
        std::vector<T>* Get() const noexcept { return _list; }

    private:
        std::vector<T>* _list;
    };

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Idle() {
        static std::vector<std::unique_ptr<std::vector<T>>> idle;
        return idle;
    }
};

} // namespace Engine
