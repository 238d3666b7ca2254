#pragma once
// "city_info": the city's population and the passengers per hour it sends to the station, split
// between the regular line and the passenger automation lines, with the station's fill and the
// time until it is full (refreshed every second while open).
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/Popups/CityInfoPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class CityInfoPopupBehaviour final
    : public Engine::Cloneable<CityInfoPopupBehaviour, UI::Popup::CVPopup<CityInfoPopupParameters>> {
public:
    CityInfoPopupBehaviour() = default;
    CityInfoPopupBehaviour(const CityInfoPopupBehaviour&) = default;

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _timerText;
    Engine::Ref<Engine::TextComponent> _populationValueText;
    Engine::Ref<Engine::TextComponent> _passengersValueText;
    Engine::Ref<Engine::TextComponent> _regularLineValueText;
    Engine::Ref<Engine::TextComponent> _stationPassengersValueText;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CityInfoPopupParameters::PopupId); }

    void RefreshTime();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        CVPopup::RemapReferences(map);
        map(_progressBar);
        map(_timerText);
        map(_populationValueText);
        map(_passengersValueText);
        map(_regularLineValueText);
        map(_stationPassengersValueText);
    }
    std::string TypeName() const override { return "CityInfoPopupBehaviour"; }

protected:
    void Init() override;
    void OnClose() override;
};

} // namespace Game::Presentation::UI::Popups
