/*
 * Declares two separate components of the same shape, with no shared base beyond the engine's.
 * Their public references are set on a template and carried to clones by the copy constructor and
 * RemapReferences. Init then binds a clone to one job, and RefreshDuration may follow as often as
 * the locomotive choice changes. The job's id and definition are all that a panel keeps between
 * these calls.
 */
#pragma once
// The job panels beside the dispatch screen's train step, one for cargo jobs and one for
// raw-material jobs: the job's stock, durability cost, rewards and the chosen locomotive's travel
// time ("-- : --" while none is chosen).
#include <optional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"

namespace Game::Presentation::Popups {

class JobCargoDetailBehaviour final
    : public Engine::Cloneable<JobCargoDetailBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Also used by the material panel, through the helper that both share for the travel time.
    static constexpr const char* NoDuration = "-- : --";

    // Set on the template.
    Engine::Ref<Game::Presentation::SharedWidgets::RequirementItemBehaviour> _requiredMaterial;
    // Rewritten by each RefreshDuration while the job is open, with the cost that DispatchRules
    // works out.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _durability;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _warehouseStatus;
    // Cloned once for each visible material reward; left unset, the row stays empty.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    // Init destroys every child of this row before adding tiles, so nothing permanent may be
    // placed under it.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rewardContent;

    JobCargoDetailBehaviour() = default;
    JobCargoDetailBehaviour(const JobCargoDetailBehaviour& other);
    JobCargoDetailBehaviour& operator=(const JobCargoDetailBehaviour&) = delete;

    // locomotiveReferenceId none: no locomotive chosen yet.
    void Init(const Game::Model::Identifiers::JobId& jobId,
              const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& locomotiveReferenceId);
    void RefreshDuration(const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& locomotiveReferenceId);
    // Nothing to undo here: Init registers no events, and the requirement item's listeners are
    // removed in OnDestroy.
    void Deinit() {}

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobCargoDetailBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // Null until Init has run, which is how RefreshDuration knows that there is no job yet. The
    // shared pointer keeps the definition alive between calls.
    std::shared_ptr<const ::Definitions::JobDefinition> _jobDefinition;
    // The id is kept instead of the job's data, so that a refresh looks up the current state.
    Game::Model::Identifiers::JobId _jobId;
};

class JobMaterialDetailBehaviour final
    : public Engine::Cloneable<JobMaterialDetailBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>> {
public:
    // Set on the template.
    Engine::Ref<Engine::TextComponent> _locationNameText;
    // Written by Init alone, so it does not follow a change of locomotive.
    Engine::Ref<Engine::TextComponent> _durabilityText;
    Engine::Ref<Engine::TextComponent> _durationTimeText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _warehouseStatus;
    // Shows the preview sprite of the job's own material, not an entry from its reward list.
    Engine::Ref<Engine::Image> _rewardImage;
    // Not written.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _reward;

    JobMaterialDetailBehaviour() = default;
    JobMaterialDetailBehaviour(const JobMaterialDetailBehaviour& other);
    JobMaterialDetailBehaviour& operator=(const JobMaterialDetailBehaviour&) = delete;

    // Throws when the job is not open, as the cargo panel's Init does.
    void Init(const Game::Model::Identifiers::JobId& jobId,
              const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& locomotiveReferenceId);
    void RefreshDuration(const std::optional<Game::Model::Identifiers::LocomotiveReferenceId>& locomotiveReferenceId);
    void Deinit() {}

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "JobMaterialDetailBehaviour"; }

private:
    std::shared_ptr<const ::Definitions::JobDefinition> _jobDefinition;
    Game::Model::Identifiers::JobId _jobId;
};

} // namespace Game::Presentation::Popups
