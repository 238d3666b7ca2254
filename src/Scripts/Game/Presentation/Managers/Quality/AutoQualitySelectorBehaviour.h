#pragma once
// Steps the graphics quality down when the measured frame rate is poor and up when it is high,
// and keeps a preferred level per screen (a hint in the player's client storage), so that each
// screen starts at the level that worked there last time.
//
// Reports are ignored for 15 s after creation and for 5 s after each report it evaluates (a
// report inside that wait does not restart it). Leaving a hint always stores the present
// preferred level under it first. Inside the editor it subscribes to nothing.
#include <string>
#include <string_view>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Scripts/Game/Presentation/Events/FpsQualityEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupEvents.h"

namespace Game::Presentation {
class SettingsManager;
}
namespace Game::Model::ClientStorageData {
class IClientStorageDataModel;
}

namespace Game::Presentation::Managers {

class AutoQualitySelectorBehaviour final
    : public Engine::Cloneable<AutoQualitySelectorBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    static constexpr float FpsToReduceQuality = 28.0F;
    static constexpr float FpsToIncreaseQuality = 58.0F;
    static constexpr float InitialDelay = 15.0F;
    static constexpr float DelayAfterChange = 5.0F;
    static constexpr std::string_view SpecialOffersPopupId = "special_offers";

    AutoQualitySelectorBehaviour();

    // Makes hintKey the hint in force: stores the present preferred level under the hint being
    // left, then applies the stored hint, else the predefined level.
    void ApplyHint(std::string_view hintKey);
    // Only with a stored trainyard hint: that level, plus 1 for the other screens' hints.
    void SetPredefinedHintQuality(std::string_view hintKey);

    void OnAverageFps(const FpsQualityEvents::AverageFpsEvent& e);
    void OnScreenChanged(const Game::Behaviour::OnScreenChangedEvent& e);
    void OnPopupOpened(const UI::Popup::OnPopupOpened& e);
    void OnPopupClosed(const UI::Popup::OnPopupClosed& e);
    void OnAutomaticOptimization(const FpsQualityEvents::AutomaticQualityOptimizationSetEvent& e);

    float RemainingDelay() const noexcept { return _delayAfterChange; }
    const std::string& LastHint() const noexcept { return _lastHint; }
    std::string TypeName() const override { return "AutoQualitySelectorBehaviour"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    ::Game::Presentation::SettingsManager& Settings() const;
    Game::Model::ClientStorageData::IClientStorageDataModel& Storage() const;

    float _delayAfterChange = InitialDelay;
    std::string _lastHint;
    bool _subscribed = false;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers
