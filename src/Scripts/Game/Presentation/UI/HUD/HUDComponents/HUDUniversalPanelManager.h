#pragma once
// The HUD's row of material slots, filled by popups with the currencies they deal in and by
// currencies that fly in without a HUD element of their own. The materials fill the slots from
// the first one without gaps, so the first free slot is the count of placed materials.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::HUD {

class HUDUniversalPanelManager final
    : public Engine::Cloneable<HUDUniversalPanelManager, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using MaterialId = Game::Model::Identifiers::MaterialId;
    using UXLibButton = Quarrowe::Common::UxLibrary::UXLibButton;

    // Set on the scene.
    Engine::Ref<UXLibButton> ActionButton;
    // The slots, in order; their number is the panel's capacity.
    std::vector<Engine::Ref<UXLibButton>> MaterialButtons;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> Layout;

    bool HasEmptyUniversalButton() const noexcept { return _materials.size() != MaterialButtons.size(); }
    int FirstEmptyUniversalButtonIndex() const noexcept { return static_cast<int>(_materials.size()); }
    // The placed materials, slot by slot.
    const std::vector<MaterialId>& Materials() const noexcept { return _materials; }
    bool Contains(const MaterialId& materialId) const;

    // Empties the panel, then places the ids in their order; one given twice is placed once, and
    // one that finds no free slot is left out with a warning.
    void SetMaterials(const std::vector<MaterialId>& materialIds);
    // True at once for a placed id; false with a warning when the panel is full.
    bool TryAddMaterial(const MaterialId& materialId);
    // No material placed, every slot deactivated, the action button hidden.
    void Clear();
    void SetActionButton(Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction onClickAction,
                         const std::string& buttonText, const std::string& buttonSpriteId);
    void HideActionButton();
    void Align();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(ActionButton);
        map(MaterialButtons);
        map(Layout);
    }

private:
    void Place(const MaterialId& materialId);

    std::vector<MaterialId> _materials;
};

} // namespace Game::Presentation::UI::HUD
