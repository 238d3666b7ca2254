/*
 * Holds the two text references of one history line and passes them on when the line is cloned
 * from its template.
 */
#pragma once
// One line of a vehicle's history: its title and its value.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailHistoryEntry final : public Engine::Cloneable<LocomotiveDetailHistoryEntry> {
public:
    LocomotiveDetailHistoryEntry() = default;
    // The default copy will do because both members are plain references; RemapReferences then
    // redirects them to the clone's own texts.
    LocomotiveDetailHistoryEntry(const LocomotiveDetailHistoryEntry&) = default;

    Engine::Ref<Engine::TextComponent> EntryText;
    Engine::Ref<Engine::TextComponent> EntryValue;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(EntryText);
        map(EntryValue);
    }
    std::string TypeName() const override { return "LocomotiveDetailHistoryEntry"; }
};

} // namespace Game::Presentation::UI::Popups
