#pragma once
// A text countdown to a server time ("2d 5h", "5h 3m", "3m 9s", "9s"), refreshed every second on the
// application scheduler. With at most one second left it shows its after-expiry text ("0" without
// one) and stops refreshing; enabling it again after expiry does not restart it.
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Color32.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/DateTime.h"

namespace Game::Presentation::SharedWidgets {

class CountdownBehaviour
    : public Engine::Cloneable<CountdownBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CountdownBehaviour() = default;
    CountdownBehaviour(const CountdownBehaviour&) = default;

    // Set on the template: its Text shows the time, its Layout is re-aligned.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;

    // Shows the time at once, then refreshes it every second (replacing an earlier schedule).
    void Init(System::DateTime expiresAt, std::optional<std::string> textAfterExpiration, std::string textPrefix);
    void Stop();
    void SetColor(Engine::Color32 color);
    // The prefix, a space and the text when there is a prefix; then the layout is aligned.
    void SetText(const std::string& text);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_timer); }
    std::string TypeName() const override { return "CountdownBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    System::TimeSpan Remaining() const;

    System::DateTime _expiresAt;
    std::optional<std::string> _textAfterExpiration;
    std::string _textPrefix;
    bool _hasExpiry = false;
};

} // namespace Game::Presentation::SharedWidgets
