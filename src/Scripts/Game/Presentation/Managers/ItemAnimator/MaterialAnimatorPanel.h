#pragma once
// The small panel at the generic target that counts a collected material up: the warehouse
// occupancy over its capacity for a stored material, the stock for a currency; or that shows the
// warehouse-full warning. One count or warning at a time: a new one stops the running one.
#include <string>

#include "Engine/Component.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Styles/Stylesheet.h"

namespace Game::Presentation::Managers {

class MaterialAnimatorPanel final
    : public Engine::Cloneable<MaterialAnimatorPanel, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MaterialAnimatorPanel() = default;
    // A copy keeps the fields and runs nothing.
    MaterialAnimatorPanel(const MaterialAnimatorPanel& other);

    // Set in the template.
    Engine::Ref<Engine::TextComponent> _occupancyText;
    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Styles::Stylesheet> _stylesheet;
    Engine::Ref<Engine::SceneObject> _warehouseFullHolder;
    float _closeDelay = 0.5F;

    // Nothing for a currency whose stock is below the amount, or a material without a definition.
    void AnimateMaterialCount(const Game::Model::ValueObjects::Material& material, const Engine::Vector3& position,
                              float startDelay, float animationLength);
    void ShowWarehouseFullWarning(const Engine::Vector3& position, float animationLength);
    void Close();

    bool IsRunning() const noexcept { return _sequence.IsActive() || _closing.IsActive(); }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialAnimatorPanel"; }

protected:
    void OnDestroy() override { StopSequence(); }

private:
    void Prepare(const Game::Model::ValueObjects::Material& material, const Engine::Vector3& position, int before,
                 int after, int capacity, float startDelay, float animationLength);
    void ShowNumbers(int value, int capacity);
    void SetTextColor(std::string_view style);
    void StopSequence();
    void Open(const Engine::Vector3& position);

    Engine::Tween _sequence;
    Engine::Tween _closing;
};

} // namespace Game::Presentation::Managers
