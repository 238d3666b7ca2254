#pragma once
// The tutorial's registry of named elements. Several elements may share a name: each name keeps
// its elements in registration order, and destroyed ones are dropped at the next lookup of that
// name. Names that are empty or begin or end with white space are reported and trimmed.
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Ref.h"

namespace Game::Presentation::Tutorial {

class TutorialElement;

class TutorialVisualElements {
public:
    static constexpr std::size_t InitialCapacity = 51;

    TutorialVisualElements() { _visualElements.reserve(InitialCapacity); }

    // Under the object's name (trimmed, with an error line, when it has white space around it).
    void Register(TutorialElement* element);
    // The first occurrence under the object's name as it is (untrimmed).
    void Unregister(TutorialElement* element);
    // The first element of the name that is active itself and in the hierarchy, else the first
    // of the name; none when the name has no living element.
    TutorialElement* Get(const std::string& name);
    // The living elements of the name in registration order; empty when there are none.
    std::vector<TutorialElement*> GetAll(const std::string& name);

private:
    static std::string CheckedName(const std::string& name);
    std::vector<Engine::Ref<TutorialElement>>* CleanList(const std::string& name);

    std::unordered_map<std::string, std::vector<Engine::Ref<TutorialElement>>> _visualElements;
};

} // namespace Game::Presentation::Tutorial
