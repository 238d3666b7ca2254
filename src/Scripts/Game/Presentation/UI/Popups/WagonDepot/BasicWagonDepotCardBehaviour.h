#pragma once
// The category's present basic wagon (never clickable, shown as unlimited) with a button for each
// material of the category the player has unlocked; and that material button.
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/WagonDepot/WagonDepotCardBehaviour.h"

namespace Game::Presentation::UI::Popups {

class MaterialButtonBehaviour final
    : public Engine::Cloneable<MaterialButtonBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MaterialButtonBehaviour() = default;
    MaterialButtonBehaviour(const MaterialButtonBehaviour& other)
        : Cloneable(other), _image(other._image), _button(other._button) {}

    // Set on the template.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;

    void Init(const Game::Model::Identifiers::MaterialId& materialId);
    // The material tooltip at the icon, with the material's name and its popup.
    void OnClick();
    const Game::Model::Identifiers::MaterialId& MaterialId() const noexcept { return _materialId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_image);
        map(_button);
    }
    std::string TypeName() const override { return "MaterialButtonBehaviour"; }

protected:
    void OnDestroy() override;

private:
    Game::Model::Identifiers::MaterialId _materialId;
};

class BasicWagonDepotCardBehaviour final
    : public Engine::Cloneable<BasicWagonDepotCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    BasicWagonDepotCardBehaviour() = default;
    BasicWagonDepotCardBehaviour(const BasicWagonDepotCardBehaviour&) = default;

    // Set on the template.
    Engine::Ref<WagonDepotCardBehaviour> _wagonCard;
    Engine::Ref<Engine::Transform> _materialsParent;
    Engine::Ref<MaterialButtonBehaviour> _materialButtonTemplate;
    Engine::Ref<Engine::SceneObject> _test;

    void Init(const Game::Model::Identifiers::WagonCategoryId& categoryId);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_wagonCard);
        map(_materialsParent);
        map(_materialButtonTemplate);
        map(_test);
    }
    std::string TypeName() const override { return "BasicWagonDepotCardBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
