#pragma once
// Makes a trigger or an action from the class name a tutorial row gives (row value +
// "TutorialTrigger" / "TutorialAction"). The kinds are the explicit lists of TutorialKinds.cpp;
// names compare exactly, letter case included, and the first of two kinds of one name stays.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

namespace Game::Presentation::Tutorial {

class TutorialTrigger;
class TutorialAction;

template <class T>
struct TutorialKind {
    std::string_view ClassName;
    std::unique_ptr<T> (*Create)();
};

// Every kind deriving from T, in registration order.
template <class T>
const std::vector<TutorialKind<T>>& TutorialKinds();
template <>
const std::vector<TutorialKind<TutorialTrigger>>& TutorialKinds<TutorialTrigger>();
template <>
const std::vector<TutorialKind<TutorialAction>>& TutorialKinds<TutorialAction>();

template <class T>
class TutorialFactory {
public:
    using Kind = TutorialKind<T>;

    TutorialFactory() {
        for (const Kind& kind : TutorialKinds<T>()) _typeCache.emplace(std::string(kind.ClassName), kind);
    }

    // A new object of the kind, or null after logging why no kind carries the name.
    std::unique_ptr<T> CreateFromDefinition(const std::string& className, const std::string& tutorialId) {
        if (const Kind* kind = GetType(className)) return kind->Create();
        LogNotFound(className, tutorialId);
        return nullptr;
    }

    // The kind of the name, or null; a name not in the table yet is looked for among all kinds
    // (and kept when found), a name not found is not remembered.
    const Kind* GetType(const std::string& className) {
        if (const auto found = _typeCache.find(className); found != _typeCache.end()) return &found->second;
        for (const Kind& kind : TutorialKinds<T>()) {
            if (kind.ClassName == className) return &_typeCache.emplace(className, kind).first->second;
        }
        return nullptr;
    }

    // "TutorialFactory.CreateFromDefinition: Type "X" not found. <reason> (id)".
    static std::string NotFoundMessage(const std::string& className, const std::string& tutorialId);

private:
    static void LogNotFound(const std::string& className, const std::string& tutorialId);

    tsl::ordered_map<std::string, Kind> _typeCache;
};

extern template class TutorialFactory<TutorialTrigger>;
extern template class TutorialFactory<TutorialAction>;

} // namespace Game::Presentation::Tutorial
