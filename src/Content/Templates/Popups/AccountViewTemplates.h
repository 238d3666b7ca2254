#pragma once
// The account screens inside the "nuvo_id" popup: the root tabs (login, main, FAQ), the login
// flow's six tabs with its error panel, and the signed-in content's tabs.
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.NuvoId/UI/NuvoIdView.h"

namespace Content::Templates::Popups {

// The account view on its own child of root, over the whole popup.
Quarrowe::Common::NuvoId::UI::NuvoIdView* AccountView(Engine::SceneObject& root);

} // namespace Content::Templates::Popups
