#pragma once
// The headquarters' main view: the in-game year within the current era on a bar, with the year's
// badge; a tap opens the era pass of the era.
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Popups/PopupEvents.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/Era/EraModelEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::Popups {

class HeadquartersEraProgressBehaviour final
    : public Engine::Cloneable<HeadquartersEraProgressBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    HeadquartersEraProgressBehaviour() = default;
    HeadquartersEraProgressBehaviour(const HeadquartersEraProgressBehaviour& other)
        : Cloneable(other), _button(other._button), _progressBar(other._progressBar), _eraBadge(other._eraBadge),
          _tooltipPoint(other._tooltipPoint) {}

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Transform> _tooltipPoint;

    void Init();
    void RefreshEraProgressBar();
    // The era pass is complete and the era's map points are all in: the player may move on.
    bool IsEraPassCompleted() const noexcept { return _isEraPassCompleted; }
    bool IsCampaignCompleted() const noexcept { return _isCampaignCompleted; }
    void TryShowNewEraReminderTooltip();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_progressBar);
        map(_eraBadge);
        map(_tooltipPoint);
    }
    std::string TypeName() const override { return "HeadquartersEraProgressBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void RefreshFlags();
    void OnEraYearChanged(const Game::Model::Era::EraModelEvents::EraYearChangedEvent& evt);
    void OnPopupClosed(const Quarrowe::Common::Popups::PopupEvents::OnPopupClosed& evt);
    void OnTap();

    Game::Model::Identifiers::EraId _eraId;
    bool _isEraPassCompleted = false;
    bool _isCampaignCompleted = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups
