#pragma once
// The tutorial block of the player's data ("tutorial") and the inputs of the two group commands.
#include <string>

#include <tsl/ordered_set.h>

#include "Quarrowe.Common.Application/Commands/CommandInput.h"
#include "Quarrowe.Common.Backend/Json/JsonFwd.h"

namespace Game::Model::Tutorial {

struct TutorialSessionData {
    // The enabled tutorial groups, in the order they were enabled.
    tsl::ordered_set<std::string> EnabledGroups;
    // False only in the first session of a new player; the backend sets it, the client never does.
    bool IsAlreadyUsed = false;
};
void to_json(Quarrowe::Common::Backend::Json& j, const TutorialSessionData& value);
void from_json(const Quarrowe::Common::Backend::Json& j, TutorialSessionData& value);

} // namespace Game::Model::Tutorial
