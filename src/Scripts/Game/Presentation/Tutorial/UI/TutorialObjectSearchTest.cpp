/*
 * Runs TestName through the tutorial manager's own element search, so the log shows what the
 * tutorial itself would get for that name.
 */
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialObjectSearchTest.h"

#include "Engine/Transform.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"

namespace Game::Presentation::Tutorial {

void TutorialObjectSearchTest::Test() {
    PresentationContext* context = Context();
    Tutorial::TutorialManager* manager = context != nullptr ? context->TutorialManager() : nullptr;
    // A missing context or manager also ends in "Object not found", so that line alone does not
    // prove the name is unregistered.
    Engine::Transform* found = manager != nullptr ? manager->FindVisualElement(TestName) : nullptr;
    if (found != nullptr) {
        Log::Debug("Found object: " + found->Name());
    } else {
        Log::Debug("Object not found");
    }
}

} // namespace Game::Presentation::Tutorial
