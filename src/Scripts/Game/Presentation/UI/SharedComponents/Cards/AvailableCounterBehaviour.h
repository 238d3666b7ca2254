#pragma once
// The label of a shop card telling how many are left: "{0}x {1}" from a count function, or
// "{0} {1}/{2}" (used of limit) from a limit function, with the translation of "GUI108". The
// owner sets at most one of the two.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Cards {

class AvailableCounterBehaviour final
    : public Engine::Cloneable<AvailableCounterBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* LabelKey = "GUI108";
    using CountFunction = std::function<std::int32_t()>;
    // (used, limit).
    using LimitFunction = std::function<std::pair<std::int32_t, std::int32_t>()>;

    AvailableCounterBehaviour() = default;
    // The template's text; a copy holds no functions.
    AvailableCounterBehaviour(const AvailableCounterBehaviour& other) : Cloneable(other), _availableText(other._availableText) {}

    Engine::Ref<Engine::TextComponent> _availableText;
    // Owners may assign it directly and then call UpdateCounter.
    CountFunction _getAvailableCount;
    LimitFunction _getLimitCount;

    void Init(CountFunction getAvailableCount) {
        _getAvailableCount = std::move(getAvailableCount);
        UpdateCounter();
    }
    void Init(LimitFunction getLimitCount) {
        _getLimitCount = std::move(getLimitCount);
        UpdateLimit();
    }
    // Nothing without a count function.
    void UpdateCounter();
    // Nothing without a limit function.
    void UpdateLimit();
    // With a count function: count > 0; else with a limit function: used < limit; else true.
    bool IsAvailable() const;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_availableText); }
    std::string TypeName() const override { return "AvailableCounterBehaviour"; }

private:
    std::string Label() const;
};

} // namespace Game::Presentation::UI::Cards
