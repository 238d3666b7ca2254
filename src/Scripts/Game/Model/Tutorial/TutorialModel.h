#pragma once
// The player's tutorial progress: the set of enabled tutorial groups. It changes only through
// "Tutorial:Group:Add" and "Tutorial:Group:Remove".
#include <string>

#include <tsl/ordered_set.h>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/Tutorial/TutorialSessionData.h"

namespace Game::Model::Tutorial {

class ITutorialModel : public virtual IReadOnlyModel {
public:
    virtual bool IsFirstSessionForNewPlayer() const = 0;
    // The block's live set, not a copy.
    virtual const tsl::ordered_set<std::string>& EnabledGroups() const = 0;
};

class TutorialModel final : public ModelBase<TutorialSessionData>, public ITutorialModel {
public:
    QUARROWE_TYPE_NAME(TutorialModel, "Game.Model.Tutorial.TutorialModel");
    static constexpr ModelAttribute Model{"tutorial"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ITutorialModel>;

    bool IsFirstSessionForNewPlayer() const override { return !Data().IsAlreadyUsed; }
    const tsl::ordered_set<std::string>& EnabledGroups() const override { return Data().EnabledGroups; }

    // Nothing changes when the name is already there (or, for Remove, absent).
    void AddGroup(const std::string& group) { Data().EnabledGroups.insert(group); }
    void RemoveGroup(const std::string& group) { Data().EnabledGroups.erase(group); }
};

} // namespace Game::Model::Tutorial
