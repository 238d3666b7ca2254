/*
 * Fills the era list, the locked-era label and the job-detail card from models and definitions
 * reached through the presentation context. The list starts at the current era and steps to the
 * previous one until there is none, cloning one item per era and letting the item fill itself in
 * its own Init. The list and the reward tiles are cleared before they are rebuilt, so a repeated
 * Init replaces the old entries. Where the context or a service is missing, the parts that need it
 * are skipped.
 */
#include "Scripts/Game/Presentation/UI/Popups/MapPopup/MapEraSelector.h"

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Era/Definitions/EraDefinitionExtension.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Game::Model::Identifiers::EraId;

} // namespace

// The id and the badge are set before the services are checked, so ShownEra and the badge are
// right even when the name, the bar and the state cannot be filled.
void EraSelectorItemBehaviour::Init(const EraId& eraId) {
    _eraId = eraId;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(eraId);
    if (definitions == nullptr || eras == nullptr) return;
    const auto era = definitions->Find<::Definitions::EraDefinition>(eraId.Id());
    const auto first = Game::Model::Era::EraYearDefinitionExtension::GetFirstEraYearDefinitionInEra(*definitions, eraId);
    const auto last = Game::Model::Era::EraYearDefinitionExtension::GetLastEraYearDefinitionInEra(*definitions, eraId);
    if (auto* name = _nameText.Get()) {
        // Each part is looked up on its own, and a missing one becomes an empty string while the
        // separators stay. An era named "Steam" with first year "1850" and last year "1870" gives
        // "Steam 1850 - 1870".
        name->SetText((era != nullptr ? Actions::Translate(context, era->NameLocaKey) : std::string()) + " " +
                      (first != nullptr ? Actions::Translate(context, first->NameLocaKey) : std::string()) + " - " +
                      (last != nullptr ? Actions::Translate(context, last->NameLocaKey) : std::string()));
    }
    // An era that is not the current one counts as complete. This holds for the selector, which
    // passes in only the current era and its predecessors; a later era would be shown as complete
    // too.
    const bool current = eras->GetCurrentEra() == eraId;
    if (auto* bar = _progressBar.Get()) {
        if (current) {
            const auto [points, required] = eras->GetMapPointProgressInEra(eraId);
            bar->SetProgressImmediately(points, required);
        } else {
            // A past era gets a full bar, 1 of 1, without asking the model for its points.
            bar->SetProgress(1, 1);
        }
    }
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(current ? _incompleteState : _completeState);
}

void MapEraSelectorBehaviour::Init() {
    auto* layout = _parentLayout.Get();
    Engine::Transform* parent = layout != nullptr ? layout->SceneObject()->Transform() : nullptr;
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(parent);
    PresentationContext* context = Context();
    const auto* eras = context != nullptr ? context->Services().EraModel : nullptr;
    if (eras == nullptr || parent == nullptr || !_itemTemplate) return;
    // With era 3 current and eras 2 and 1 before it, this makes three rows in the order 3, 2, 1.
    // The walk ends on an empty optional as well as on an id without a value.
    std::optional<EraId> era = eras->GetCurrentEra();
    while (era.has_value() && era->HasValue()) {
        auto* item = Engine::Instantiate(_itemTemplate, Engine::Ref<Engine::Transform>(parent));
        if (item != nullptr) item->Init(*era);
        // Stands outside the null check on the item, so a failed clone costs one row and the loop
        // still moves on.
        era = eras->GetPreviousEra(*era);
    }
    // The layout needs no check here: parent is non-null only when the layout was found.
    layout->Align();
}

// Reads the rows back from the scene in child order, as the class keeps no list of them. Init
// hides old rows as well as destroying them, so the active check leaves out any that are still
// attached.
std::vector<EraSelectorItemBehaviour*> MapEraSelectorBehaviour::Items() const {
    std::vector<EraSelectorItemBehaviour*> items;
    auto* layout = _parentLayout.Get();
    if (layout == nullptr) return items;
    Engine::Transform* parent = layout->SceneObject()->Transform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
        if (child->ActiveSelf()) {
            if (auto* item = child->GetComponent<EraSelectorItemBehaviour>()) items.push_back(item);
        }
    }
    return items;
}

// Shows the era's year text, not its name, in spite of the label's field name. An unknown era
// leaves the label as it was.
void MapEraLockedBehaviour::Init(const EraId& eraId) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto era = definitions != nullptr ? definitions->Find<::Definitions::EraDefinition>(eraId.Id()) : nullptr;
    if (auto* text = _eraNameText.Get(); text != nullptr && era != nullptr)
        text->SetText(Actions::Translate(context, era->YearLocaKey));
}

void MapJobDetailBaseBehaviour::Init(const Game::Model::Job::JobData& jobData) {
    // CurrentAmount is what is still to be delivered, so the bar gets the difference: a total of
    // 100 with 30 left shows 70 of 100.
    const auto& progress = jobData.MaterialProgress;
    if (auto* bar = _progressBar.Get())
        bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount);
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_rewardParent.Get());
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    auto* assets = context != nullptr ? context->AssetManager() : nullptr;
    // The old tiles are already cleared at this point, so a return here or below leaves no rewards
    // of an earlier job on the card.
    if (definitions == nullptr || !_rewardTemplate || !_rewardParent) return;
    const auto items = jobData.Rewards.Items();
    if (items == nullptr) return;
    for (const auto& item : *items) {
        // Only material rewards get a tile; other categories are passed over, as are materials
        // that are hidden or have no definition.
        if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
        const auto material = definitions->Find<::Definitions::MaterialDefinition>(item.Value);
        if (material == nullptr || material->Hidden) continue;
        auto* reward = Engine::Instantiate(_rewardTemplate, _rewardParent);
        if (assets != nullptr && reward != nullptr) assets->LoadItem(reward, item, false);
    }
    if (auto* layout = _rewardsLayout.Get()) layout->Align();
}

} // namespace Game::Presentation::UI::Popups
