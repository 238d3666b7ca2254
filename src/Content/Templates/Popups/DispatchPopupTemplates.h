#pragma once
// The templates of the popups on the road of a cargo job: the dispatch with its job, train and
// wagon steps and their cards, the claims and the job completions.
#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/ScrollRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"

namespace Content::Templates::Popups {

// Where the dispatch popup's cards and list items are shipped.
inline constexpr const char* DispatchItemsFolder = "PopupItems/Dispatch";

void RegisterDispatchPopupTemplates(const std::string& folder);
// The dispatch's cards and list items (the dispatch popups' registration calls it first).
void RegisterDispatchCardTemplates();

// A group "<name>" of a job card row (the holder of its cards and its separator label), as the
// dispatch's job step and the region map's jobs panels lay them out.
Game::Presentation::SharedWidgets::ListCategoryBehaviour* JobCardGroup(Engine::SceneObject& parent,
                                                                       const std::string& name);
// A horizontal scroll of card groups "<name>" over the whole of its parent: the layout of the row
// on its content.
Quarrowe::Common::UxLibrary::UXLibHorizontalLayout* JobCardRow(Engine::SceneObject& parent, const std::string& name,
                                                              Engine::ScrollRect*& scroll);

} // namespace Content::Templates::Popups
