/*
 * Checks the context and then the unlock-key model before using either, so Init reaches CheckKeys
 * or throws; a missing dependency is not skipped silently.
 */
#include "Scripts/Game/Presentation/Managers/InitManager.h"

#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::Managers {

void InitManager::Init() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    auto* keys = context->GetModel<Game::Model::UnlockKey::IUnlockKeyModel>();
    if (keys == nullptr) throw System::NullReferenceException();
    keys->CheckKeys();
}

} // namespace Game::Presentation::Managers
