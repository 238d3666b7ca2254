#pragma once
// The picture, amount and background colour of a shop item card. The amount label shows only for
// more than one; a tester with debug texts on sees the card's debug text under the amount.
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIStateManager.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::UI::Cards {

class MaterialItemCardVisualBehaviour final
    : public Engine::Cloneable<MaterialItemCardVisualBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MaterialItemCardVisualBehaviour() = default;
    MaterialItemCardVisualBehaviour(const MaterialItemCardVisualBehaviour& other)
        : Cloneable(other), _materialItemComponentBehaviour(other._materialItemComponentBehaviour),
          _colorStateManager(other._colorStateManager), _default(other._default), _blue(other._blue),
          _green(other._green), _orange(other._orange), _red(other._red), _purple(other._purple) {}

    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponentBehaviour;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUIStateManager> _colorStateManager;
    std::string _default = "Default";
    std::string _blue = "Blue";
    std::string _green = "Green";
    std::string _orange = "Orange";
    std::string _red = "Red";
    std::string _purple = "Purple";

    // The item of the material, with overrideImage as its sprite when not empty.
    void SetMaterial(const Game::Model::ValueObjects::Material& material, const std::string& overrideImage,
                     const std::string& debugText);
    void SetBackgroundState(const std::string& backgroundColorState);
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_materialItemComponentBehaviour);
        map(_colorStateManager);
    }
    std::string TypeName() const override { return "MaterialItemCardVisualBehaviour"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _debugText;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Cards
