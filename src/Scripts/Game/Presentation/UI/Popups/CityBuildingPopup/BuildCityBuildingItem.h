#pragma once
// A list entry naming one city building by its template: a tap on its button hands the entry to
// whoever filled it. Each Init adds one more click listener, as the button keeps every listener
// it was given.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"

namespace Game::Presentation::UI::Popups {

class BuildCityBuildingItem final : public Engine::Cloneable<BuildCityBuildingItem, Engine::Behaviour> {
public:
    using VisualData = Game::Model::City::Grid::Data::CityBuildingVisualData;
    using Clicked = std::function<void(BuildCityBuildingItem&)>;

    // Set on the template.
    Engine::Ref<Engine::TextComponent> NameText;
    Engine::Ref<Engine::Button> Button;

    void Init(std::shared_ptr<VisualData> cityBuildingData, Clicked onClicked);
    void OnClick();
    const std::shared_ptr<VisualData>& CityBuildingData() const noexcept { return _cityBuildingData; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(NameText);
        map(Button);
    }
    std::string TypeName() const override { return "BuildCityBuildingItem"; }

private:
    std::shared_ptr<VisualData> _cityBuildingData;
    Clicked _onClicked;
};

} // namespace Game::Presentation::UI::Popups
