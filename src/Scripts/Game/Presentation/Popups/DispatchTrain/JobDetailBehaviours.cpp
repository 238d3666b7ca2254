/*
 * Fills the two job panels from the services that DispatchRules::Services() hands out. Each Init
 * stores the job's id and definition, takes a copy of the open job, writes the widgets and ends in
 * RefreshDuration. That method can then be called alone when another locomotive is picked, because
 * it works from the stored id and definition. Widget references are tested before use, so a
 * template may leave some unset, while the definitions, the game model and the open job are
 * demanded through Require and RequireJob.
 */
#include "Scripts/Game/Presentation/Popups/DispatchTrain/JobDetailBehaviours.h"

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/Popups/DispatchTrain/DispatchRules.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::Popups {

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

namespace {

// A missing component, label or layout is passed over, so callers need not test their references.
// The text goes in before Align so that the layout is arranged with the new text in place.
void SetText(UXLibBasicComponent* component, const std::string& text, bool align = true) {
    if (component == nullptr) return;
    if (Engine::TextComponent* label = component->Text.Get()) label->SetText(text);
    if (align) {
        if (auto* layout = component->Layout.Get()) layout->Align();
    }
}

// The chosen locomotive's travel time to the job's location; "-- : --" without one.
std::string Duration(const PresentationServices& services, const ::Definitions::JobDefinition& job,
                     const std::optional<Ids::LocomotiveReferenceId>& locomotive) {
    // A missing locomotive model or missing definitions give the same placeholder as no choice, so
    // the time label can be filled even when those services are absent.
    if (!locomotive || services.LocomotiveModel == nullptr || services.Definitions == nullptr) {
        return JobCargoDetailBehaviour::NoDuration;
    }
    const auto location = services.Definitions->Get<::Definitions::LocationDefinition>(job.LocationId().Id());
    const double seconds = services.LocomotiveModel->GetTravelTimeInSeconds(location->Distance, *locomotive);
    return ::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds));
}

// Returns a copy, so the references Init takes into the job's progress and rewards stay valid
// whatever happens to the model's own entry. A job that is no longer open ends in the exception
// instead of a half-filled panel.
Game::Model::Job::JobData RequireJob(const PresentationServices& services, const Ids::JobId& jobId) {
    const auto* job = Require(services.JobModel).GetJobData(jobId);
    if (job == nullptr) throw System::KeyNotFoundException("The job '" + jobId.Id() + "' is not open.");
    return *job;
}

} // namespace

// Takes over the widget references but not _jobDefinition and _jobId. A clone therefore starts
// without a job, and its RefreshDuration returns at once until Init has run.
JobCargoDetailBehaviour::JobCargoDetailBehaviour(const JobCargoDetailBehaviour& other)
    : Engine::Cloneable<JobCargoDetailBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _requiredMaterial(other._requiredMaterial), _durability(other._durability), _timer(other._timer),
      _progressBar(other._progressBar), _warehouseStatus(other._warehouseStatus),
      _rewardTemplate(other._rewardTemplate), _rewardContent(other._rewardContent) {}

// Covers the same fields as the copy constructor. A reference added to the class has to go into
// both lists, or the clone ends up with it unset or not remapped.
void JobCargoDetailBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_requiredMaterial);
    map(_durability);
    map(_timer);
    map(_progressBar);
    map(_warehouseStatus);
    map(_rewardTemplate);
    map(_rewardContent);
}

// Deinit is empty, so the requirement item's listeners are dropped here. The item may be unset,
// hence the check.
void JobCargoDetailBehaviour::OnDestroy() {
    if (auto* item = _requiredMaterial.Get()) item->RemoveListeners();
}

// The id and the definition are stored before any widget is filled, because the closing
// RefreshDuration reads both from the fields.
void JobCargoDetailBehaviour::Init(const Ids::JobId& jobId,
                                   const std::optional<Ids::LocomotiveReferenceId>& locomotiveReferenceId) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    const auto& gameModel = Require(services.GameModel);
    _jobId = jobId;
    _jobDefinition = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    const Game::Model::Job::JobData job = RequireJob(services, jobId);
    const auto& progress = job.MaterialProgress;

    const std::int32_t stock = Game::Model::GameModelExtensions::GetMaterialAmount(gameModel, progress.DefinitionId);
    SetText(_warehouseStatus.Get(), ::Utils::NumberExtensions::ToCV3Format(stock));
    if (auto* status = _warehouseStatus.Get(); status != nullptr && status->Text) {
        // CurrentAmount is what is still to be delivered. With 40 left, a stock of 25 gives the
        // warning colour and a stock of 40 the primary one; with 0 left it is primary whatever the
        // stock. Both cases set a colour, so a warning from an earlier job does not linger when
        // the panel is filled again.
        status->Text->SetColor(progress.CurrentAmount > 0 && stock < progress.CurrentAmount ? Colors::Warning
                                                                                            : Colors::Primary);
    }
    if (auto* item = _requiredMaterial.Get()) {
        item->Init(Game::Model::ValueObjects::Item(::Definitions::ItemCategoryEnum::material, progress.DefinitionId.Id(),
                                                   progress.CurrentAmount),
                   true, false, false);
    }
    const auto& warehouse = gameModel.Require<Game::Model::Warehouse::IWarehouseModel>();
    bool isMax = false;
    // Asked once, before the rewards are walked; the answer decides whether the money tile is
    // overwritten below. isMax is there for the call and is not read afterwards.
    const bool moneyReduction = warehouse.IsMoneyReductionActive(isMax);
    if (auto* bar = _progressBar.Get()) {
        // The remaining amount counts down while the bar counts up: with a total of 100 and 30
        // still to deliver, the bar stands at 70 of 100.
        bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount, true);
    }

    if (auto* content = _rewardContent.Get()) {
        Engine::Transform* parent = content->Transform();
        // Removes the tiles of the previous Init. Counting i upwards relies on Destroy leaving the
        // child under its parent during the loop; each tile is hidden first so that it does not
        // show until it is gone.
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
        const auto& items = job.Rewards.Items();
        PresentationContext* context = Context();
        Game::Presentation::AssetManager* assets = context != nullptr ? context->AssetManager() : nullptr;
        if (items && _rewardTemplate) {
            for (const auto& reward : *items) {
                // Rewards of other categories get no tile, and neither do materials that are
                // hidden or have no definition.
                if (reward.Id != ::Definitions::ItemCategoryEnum::material) continue;
                const auto material = definitions.Find<::Definitions::MaterialDefinition>(reward.Value);
                if (material == nullptr || material->Hidden) continue;
                auto* tile = Engine::Instantiate(_rewardTemplate, Engine::Ref<Engine::Transform>(parent));
                // Activated explicitly, so the template itself can be kept inactive.
                tile->SceneObject()->SetActive(true);
                if (assets != nullptr) {
                    assets->LoadItem(tile, reward, false);
                } else {
                    SetText(tile, ::Utils::NumberExtensions::ToCV3Format(reward.Amount), false);
                }
                // The money tile has been filled like the others by now. The lines below must come
                // after that step, since LoadItem would otherwise replace the reduced amount and
                // the warning sprite.
                if (!moneyReduction || reward.Value != Game::Model::Warehouse::MaterialIds::Money.Id()) continue;
                // The reduced money, marked as a warning.
                bool isReduced = false;
                bool isMaxReduction = false;
                const std::int32_t amount = warehouse.ApplyMoneyReduction(reward.Amount, isReduced, isMaxReduction);
                if (assets != nullptr) assets->LoadSprite(tile->Image.Get(), ::Definitions::UISpriteIds::MoneyWarningId);
                // Text and colour change even without an asset manager; the sprite above does not.
                // The colour depends on the reduction being active, not on the two flags the call
                // takes.
                SetText(tile, ::Utils::NumberExtensions::ToCV3Format(amount), false);
                if (tile->Text) tile->Text->SetColor(Colors::Warning);
            }
        }
        // Runs once after the last tile, and also when no tile was added, so that the row is laid
        // out for its new content.
        content->Align();
    }
    RefreshDuration(locomotiveReferenceId);
}

// Rereads the job by its id, so the durability cost follows the model's present state. If the job
// has closed meanwhile, the old cost stays on display while the travel time is still updated. A
// cost of 3 is shown as "-3".
void JobCargoDetailBehaviour::RefreshDuration(const std::optional<Ids::LocomotiveReferenceId>& locomotiveReferenceId) {
    if (_jobDefinition == nullptr) return;
    const PresentationServices& services = Require(DispatchRules::Services());
    const auto* job = Require(services.JobModel).GetJobData(_jobId);
    if (job != nullptr && services.GameModel != nullptr) {
        SetText(_durability.Get(),
                "-" + std::to_string(DispatchRules::DurabilityCost(*services.GameModel, *job, *_jobDefinition)), false);
    }
    SetText(_timer.Get(), Duration(services, *_jobDefinition, locomotiveReferenceId));
}

// As with the cargo panel, the job's id and definition are left out, so a clone needs its own
// Init.
JobMaterialDetailBehaviour::JobMaterialDetailBehaviour(const JobMaterialDetailBehaviour& other)
    : Engine::Cloneable<JobMaterialDetailBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _locationNameText(other._locationNameText), _durabilityText(other._durabilityText),
      _durationTimeText(other._durationTimeText), _warehouseStatus(other._warehouseStatus),
      _rewardImage(other._rewardImage), _reward(other._reward) {}

void JobMaterialDetailBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_locationNameText);
    map(_durabilityText);
    map(_durationTimeText);
    map(_warehouseStatus);
    map(_rewardImage);
    map(_reward);
}

// Unlike the cargo panel, this one writes the durability cost here and not in RefreshDuration, so
// choosing another locomotive leaves it as it is. The stock is shown without a warning colour.
void JobMaterialDetailBehaviour::Init(const Ids::JobId& jobId,
                                      const std::optional<Ids::LocomotiveReferenceId>& locomotiveReferenceId) {
    const PresentationServices& services = Require(DispatchRules::Services());
    auto& definitions = Require(services.Definitions);
    _jobId = jobId;
    _jobDefinition = definitions.Get<::Definitions::JobDefinition>(jobId.Id());
    const Game::Model::Job::JobData job = RequireJob(services, jobId);
    const auto location = definitions.Get<::Definitions::LocationDefinition>(_jobDefinition->LocationId().Id());
    if (auto* text = _locationNameText.Get()) text->SetText(DispatchRules::Translate(&services, location->NameLocaKey));
    SetText(_warehouseStatus.Get(),
            ::Utils::NumberExtensions::ToCV3Format(Game::Model::GameModelExtensions::GetMaterialAmount(
                Require(services.GameModel), job.MaterialProgress.DefinitionId)));
    PresentationContext* context = Context();
    // HasAssets is asked before Assets() is used. Without assets, or without a definition for the
    // material, the image keeps what it showed before.
    if (auto* image = _rewardImage.Get(); image != nullptr && context != nullptr && context->HasAssets()) {
        if (const auto material = definitions.Find<::Definitions::MaterialDefinition>(job.MaterialProgress.DefinitionId.Id()))
            context->Assets().LoadSprite(image, material->PreviewSpriteId(), false);
    }
    // The cost as stored, before boosts.
    if (auto* text = _durabilityText.Get()) text->SetText(System::String::Format("-{0}", job.DurabilityCost));
    RefreshDuration(locomotiveReferenceId);
}

// Renews the travel time alone, and does nothing until Init has stored a definition.
void JobMaterialDetailBehaviour::RefreshDuration(const std::optional<Ids::LocomotiveReferenceId>& locomotiveReferenceId) {
    if (_jobDefinition == nullptr) return;
    const PresentationServices& services = Require(DispatchRules::Services());
    if (auto* text = _durationTimeText.Get()) text->SetText(Duration(services, *_jobDefinition, locomotiveReferenceId));
}

} // namespace Game::Presentation::Popups
