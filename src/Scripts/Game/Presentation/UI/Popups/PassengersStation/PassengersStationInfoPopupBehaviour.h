/*
 * An information popup with no logic of its own: its parameters carry just the popup id, and its
 * set-up step does nothing. What the class does provide is the upkeep of its references, which are
 * copied with the popup and then offered for remapping. A new reference therefore has to be added
 * in both places.
 */
#pragma once
// "passenger_station_info", opened by the passenger station's info button: its layout holds all it
// shows. The five references are declared for the layout and left as it sets them.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

// There are no data members, so opening the popup takes no input beyond its type.
struct PassengersStationInfoPopupParameters {
    static constexpr std::string_view PopupId = "passenger_station_info";
};

class PassengersStationInfoPopupBehaviour final
    : public Engine::Cloneable<PassengersStationInfoPopupBehaviour,
                               UI::Popup::CVPopup<PassengersStationInfoPopupParameters>> {
    using Base = UI::Popup::CVPopup<PassengersStationInfoPopupParameters>;

public:
    PassengersStationInfoPopupBehaviour() = default;
    // Written by hand, so a field left out of this list would start empty in the copy.
    PassengersStationInfoPopupBehaviour(const PassengersStationInfoPopupBehaviour& other)
        : Cloneable(other), _progressBar(other._progressBar), _timeToFullText(other._timeToFullText),
          _cityPopulationText(other._cityPopulationText), _nextCityUpgradeText(other._nextCityUpgradeText),
          _passengersPerHourText(other._passengersPerHourText) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _timeToFullText;
    Engine::Ref<Engine::TextComponent> _cityPopulationText;
    Engine::Ref<Engine::TextComponent> _nextCityUpgradeText;
    Engine::Ref<Engine::TextComponent> _passengersPerHourText;

    std::uint32_t Priority() const override { return 100; }
    // Built from the parameters' constant, which keeps the id written in one place.
    std::string PopupId() const override { return std::string(PassengersStationInfoPopupParameters::PopupId); }

    // The base remaps its own references first; a field not passed to the map here would keep the
    // reference it was copied with.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_progressBar);
        map(_timeToFullText);
        map(_cityPopulationText);
        map(_nextCityUpgradeText);
        map(_passengersPerHourText);
    }
    std::string TypeName() const override { return "PassengersStationInfoPopupBehaviour"; }

protected:
    // Deliberately empty: no text or progress value is written here.
    void Init() override {}
};

} // namespace Game::Presentation::UI::Popups
