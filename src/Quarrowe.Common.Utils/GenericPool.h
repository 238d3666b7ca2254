#pragma once
// A pool of plain objects with optional get and release callbacks. Elements are shared, so one
// handed out stays valid whatever the pool does. The pool never drops an element and does not
// notice one released twice (it would then be handed out twice).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quarrowe::Common::Utils {

template <class T>
requires std::is_default_constructible_v<T>
class GenericPool {
public:
    using Element = std::shared_ptr<T>;
    using Callback = std::function<void(const Element&)>;

    GenericPool() = default;
    GenericPool(Callback actionOnGet, Callback actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int CountAll() const noexcept { return _countAll; }
    int CountInactive() const noexcept { return static_cast<int>(m_Stack.size()); }
    int CountActive() const noexcept { return CountAll() - CountInactive(); }

    Element Get() {
        Element element;
        if (m_Stack.empty()) {
            element = std::make_shared<T>();
            ++_countAll;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(Element element) {
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(std::move(element));
    }

private:
    std::vector<Element> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int _countAll = 0;
};

} // namespace Quarrowe::Common::Utils
