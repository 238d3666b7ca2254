/*
 * Declares four cloneable components whose template references are copied to each clone and then
 * offered to the engine's map. MapEraSelectorBehaviour clones its item template and calls Init on
 * each clone, and Items finds those clones again among the layout's children. The locked label and
 * the job-detail card work on their own. None of them loads anything on construction, so each
 * needs its Init before it shows real data.
 */
#pragma once
// The map's era list (the current era first, then ever older ones, each with its badge, its name
// and years, and its map-point bar), the era-locked label, and the job-detail card of the map
// cards.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Job/JobSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

namespace Game::Presentation::UI::Popups {

class EraSelectorItemBehaviour final
    : public Engine::Cloneable<EraSelectorItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    EraSelectorItemBehaviour() = default;
    // Leaves out _eraId, so a clone has no era until its own Init. The two state names are copied,
    // which lets a template that uses other names pass them on to its rows.
    EraSelectorItemBehaviour(const EraSelectorItemBehaviour& other)
        : Cloneable(other), _eraBadge(other._eraBadge), _nameText(other._nameText), _progressBar(other._progressBar),
          _stateManager(other._stateManager), _completeState(other._completeState),
          _incompleteState(other._incompleteState) {}

    // Set on the template.
    Engine::Ref<Game::Presentation::SharedWidgets::EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    // The state names are plain data handed to the state manager, so they are copied on cloning
    // but have no place in RemapReferences.
    std::string _completeState = "Complete";
    std::string _incompleteState = "Incomplete";

    void Init(const Game::Model::Identifiers::EraId& eraId);
    // Before Init this is a default-constructed id, so check that it has a value where the order
    // of calls is not certain.
    const Game::Model::Identifiers::EraId& ShownEra() const noexcept { return _eraId; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_eraBadge);
        map(_nameText);
        map(_progressBar);
        map(_stateManager);
    }
    std::string TypeName() const override { return "EraSelectorItemBehaviour"; }

private:
    Game::Model::Identifiers::EraId _eraId;
};

// Keeps no state besides its two references. The rows live only as children of the layout, which
// is why Items has to search for them.
class MapEraSelectorBehaviour final
    : public Engine::Cloneable<MapEraSelectorBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MapEraSelectorBehaviour() = default;
    MapEraSelectorBehaviour(const MapEraSelectorBehaviour& other)
        : Cloneable(other), _parentLayout(other._parentLayout), _itemTemplate(other._itemTemplate) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _parentLayout;
    // Cloned once per era under the layout's transform. If it is unset, Init still clears the old
    // rows and then adds none.
    Engine::Ref<EraSelectorItemBehaviour> _itemTemplate;

    void Init();
    // The pointers do not own the rows. Init destroys the rows it finds, so a result must not be
    // kept across another Init.
    std::vector<EraSelectorItemBehaviour*> Items() const;

    // Both references matter to a clone: one left out here would keep the template's target, so
    // rows could end up in the wrong layout.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_parentLayout);
        map(_itemTemplate);
    }
    std::string TypeName() const override { return "MapEraSelectorBehaviour"; }
};

// Does not remember the era it was given, so the text stays as it is until Init is called again,
// for instance after a change of language.
class MapEraLockedBehaviour final
    : public Engine::Cloneable<MapEraLockedBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    Engine::Ref<Engine::TextComponent> _eraNameText;

    MapEraLockedBehaviour() = default;
    MapEraLockedBehaviour(const MapEraLockedBehaviour& other) : Cloneable(other), _eraNameText(other._eraNameText) {}

    void Init(const Game::Model::Identifiers::EraId& eraId);

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_eraNameText); }
    std::string TypeName() const override { return "MapEraLockedBehaviour"; }
};

// A job's progress and its material rewards.
class MapJobDetailBaseBehaviour final
    : public Engine::Cloneable<MapJobDetailBaseBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    MapJobDetailBaseBehaviour() = default;
    // Copies references only. The job's figures are not stored in the class, so a clone needs its
    // own Init to show a job.
    MapJobDetailBaseBehaviour(const MapJobDetailBaseBehaviour& other)
        : Cloneable(other), _cardButton(other._cardButton), _progressBar(other._progressBar),
          _rewardParent(other._rewardParent), _rewardTemplate(other._rewardTemplate),
          _rewardsLayout(other._rewardsLayout) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::Transform> _rewardParent;
    // Cloned under _rewardParent for each material reward shown. Without both references no tiles
    // are made, though the progress bar is still set.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _rewardsLayout;

    // Can be called again for another job: the bar is overwritten and the earlier reward tiles are
    // removed first.
    void Init(const Game::Model::Job::JobData& jobData);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_cardButton);
        map(_progressBar);
        map(_rewardParent);
        map(_rewardTemplate);
        map(_rewardsLayout);
    }
    std::string TypeName() const override { return "MapJobDetailBaseBehaviour"; }

protected:
    // Init adds no listener to the button, so the ones dropped here were added by other code that
    // uses the card.
    void OnDestroy() override {
        if (auto* button = _cardButton.Get()) button->RemoveAllListeners();
    }
};

} // namespace Game::Presentation::UI::Popups
