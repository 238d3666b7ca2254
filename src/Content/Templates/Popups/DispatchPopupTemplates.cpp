#include "Content/Templates/Popups/DispatchPopupTemplates.h"

#include <string>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/Resources.h"
#include "Engine/UI/Slider.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Slider/UXLibSlider.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CollectRewardsBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimMaterialSliderPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupBehaviour.h"

namespace Content::Templates::Popups {

namespace {

namespace UI = Game::Presentation::UI::Popups;
namespace Dispatch = Game::Presentation::Popups;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

Game::Presentation::SharedWidgets::CollectRewardsBehaviour* Rewards(Engine::SceneObject& parent) {
    return Rect(parent, "Rewards")->SceneObject()->AddComponent<Game::Presentation::SharedWidgets::CollectRewardsBehaviour>();
}

// A material line: its layout, its amount text and its icon "<name>Icon".
UXLibBasicComponent* MaterialLine(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = *Rect(parent, name)->SceneObject();
    auto* line = object.AddComponent<UXLibBasicComponent>();
    line->Layout = object.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    line->Text = Text(object, name + "Text");
    line->Image = Image(object, name + "Icon");
    return line;
}

// The rewards and the claim button.
void BuildClaim(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ClaimPopupBehaviour>(root, "claim");
    popup._collectRewards = Rewards(root);
    popup._claimButton = KitButton(root, "ClaimButton");
}

// The material to take: the warehouse's capacity, the slider with the amount available and the one
// chosen, and the claim button.
void BuildClaimMaterialSlider(Engine::SceneObject& root) {
    auto& popup = PopupRoot<UI::ClaimMaterialSliderPopupBehaviour>(root, "claim_material_slider");
    popup._capacityProgressBar = Bar(root, "CapacityBar");
    Engine::SceneObject& sliderObject = *Rect(root, "Slider")->SceneObject();
    auto* engineSlider = sliderObject.AddComponent<Engine::Slider>();
    // The kit slider wakes bound to its engine slider.
    sliderObject.SetActive(false);
    auto* slider = sliderObject.AddComponent<Quarrowe::Common::UxLibrary::UXLibSlider>();
    slider->Slider = engineSlider;
    slider->WholeNumbers = true;
    sliderObject.SetActive(true);
    popup._slider = slider;
    popup._availableRegularSupplyMaterial = MaterialLine(root, "Available");
    popup._regularSupplyMaterial = MaterialLine(root, "Chosen");
    popup._claimButton = KitButton(root, "ClaimButton");
}

// The title in its layout, the rewards and the claim button.
template <class TPopup>
void BuildJobComplete(Engine::SceneObject& root, const std::string& popupId) {
    auto& popup = PopupRoot<TPopup>(root, popupId);
    Engine::SceneObject& title = *Rect(root, "TitleLayout")->SceneObject();
    popup._titleTextLayout = title.AddComponent<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout>();
    popup._titleText = Text(title, "Title");
    popup._collectRewards = Rewards(root);
    popup._claimButton = KitButton(root, "ClaimButton");
}

} // namespace

void RegisterDispatchPopupTemplates(const std::string& folder) {
    const auto add = [&folder](const std::string& id, Engine::Templates::TemplateBuilder builder) {
        Engine::Resources::RegisterTemplate(folder + "/" + id, std::move(builder));
    };
    add("claim", &BuildClaim);
    add("claim_material_slider", &BuildClaimMaterialSlider);
    add("job_complete", [](Engine::SceneObject& root) {
        BuildJobComplete<Dispatch::JobCompletePopupBehaviour>(root, "job_complete");
    });
    add("job_complete_upgrade", [](Engine::SceneObject& root) {
        BuildJobComplete<Dispatch::JobCompleteUpgradePopupBehaviour>(root, "job_complete_upgrade");
    });
}

} // namespace Content::Templates::Popups
