#pragma once
// A pool of feedback players: a number of them made up front under one parent, an idle one handed
// out on request, one more made when all are executing. The pool never shrinks.
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.UxLibrary/Effects/UXLibVisualFeedbackSystem.h"

namespace Quarrowe::Common::UxLibrary {

class UXLibVisualFeedbackSystemsManager {
public:
    static constexpr int NUMBER_OF_PREPARED_SYSTEMS = 3;

    UXLibVisualFeedbackSystemsManager(const UXLibVisualFeedbackSystem& systemTemplate,
                                      const Engine::Ref<Engine::Transform>& systemParent,
                                      int count = NUMBER_OF_PREPARED_SYSTEMS);

    // The first idle player in creation order (players that went away are skipped), or a new one.
    UXLibVisualFeedbackSystem* GetSystem();
    const std::vector<Engine::Ref<UXLibVisualFeedbackSystem>>& Systems() const noexcept { return _systems; }

private:
    UXLibVisualFeedbackSystem* CreateSystem();

    Engine::Ref<UXLibVisualFeedbackSystem> _systemTemplate;
    Engine::Ref<Engine::Transform> _systemParent;
    std::vector<Engine::Ref<UXLibVisualFeedbackSystem>> _systems;
};

} // namespace Quarrowe::Common::UxLibrary
