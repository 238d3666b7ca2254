/*
 * Fills one list entry from a building's visual data and passes the button's click on to the
 * callback given to Init, with the entry itself as argument so that the receiver can read
 * CityBuildingData from it.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/BuildCityBuildingItem.h"

namespace Game::Presentation::UI::Popups {

void BuildCityBuildingItem::Init(std::shared_ptr<VisualData> cityBuildingData, Clicked onClicked) {
    _cityBuildingData = std::move(cityBuildingData);
    _onClicked = std::move(onClicked);
    if (auto* text = NameText.Get()) text->SetText(_cityBuildingData != nullptr ? _cityBuildingData->TemplateName : std::string());
    if (auto* button = Button.Get())
        button->OnClick().AddListener(System::Delegate<void()>::Bind<&BuildCityBuildingItem::OnClick>(this));
}

void BuildCityBuildingItem::OnClick() {
    // Calling an empty std::function would throw, so an entry without a callback ignores the tap.
    if (_onClicked) _onClicked(*this);
}

} // namespace Game::Presentation::UI::Popups
