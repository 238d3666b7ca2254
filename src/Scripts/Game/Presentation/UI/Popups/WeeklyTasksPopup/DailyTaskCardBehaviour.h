#pragma once
// One daily task of the current set: its description, picture and progress, or its check mark once
// complete.
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskSessionData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class DailyTaskCardBehaviour final
    : public Engine::Cloneable<DailyTaskCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* _inProgressState = "InProgress";
    static constexpr const char* _completedState = "Completed";

    DailyTaskCardBehaviour() = default;
    DailyTaskCardBehaviour(const DailyTaskCardBehaviour&) = default;

    Engine::Ref<Engine::TextComponent> _taskDescriptionText;
    Engine::Ref<Engine::Image> _taskImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _taskProgressBar;
    Engine::Ref<Engine::Transform> _checkMarkImageTransform;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    // Returns completed; checkMark gets the check mark's transform. A task whose row is missing
    // shows as complete with no text (KeyNotFoundException is not thrown at the player).
    bool Init(const Game::Model::DailyTask::DailyTaskData& dailyTaskData, Engine::Transform*& checkMark);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_taskDescriptionText);
        map(_taskImage);
        map(_taskProgressBar);
        map(_checkMarkImageTransform);
        map(_stateManager);
    }
    std::string TypeName() const override { return "DailyTaskCardBehaviour"; }
};

} // namespace Game::Presentation::UI::Popups
