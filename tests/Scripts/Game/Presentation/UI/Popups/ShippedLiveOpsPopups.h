#pragma once
// The shipped live-operations and city popup templates under a test's popup folder, with the
// shipped answers of the UI animation graphs, so that the popups' open and close graphs complete
// as they do in the client.
#include <string>

#include "Content/Templates/Popups/CityPopupTemplates.h"
#include "Content/Templates/Popups/LiveOpsPopupTemplates.h"
#include "Content/UIGraphAnswers.h"
#include "Engine/UIGraph/GraphSystem.h"

namespace GamePopupsTesting {

inline void UseShippedLiveOpsPopups(const std::string& folder) {
    Content::Templates::Popups::RegisterLiveOpsPopupTemplates(folder);
    Content::Templates::Popups::RegisterCityPopupTemplates(folder);
    Engine::UIGraph::GraphSystem::SetDefaultAnswers(Content::UIGraphDefaultAnswers());
}

} // namespace GamePopupsTesting
