#pragma once
// The unlock engine. The player collects keys as rewards; when every key a lockable thing lists is
// owned and valid, a check pass issues that thing's unlock command and consumes the keys. Checks
// run when the presentation starts, 2 s after a key is added (once for keys added together) and
// when the player taps a location that unlocks on tap. Main thread only.
#include <set>
#include <vector>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Definitions/UnlockKeyDefinition.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/RewardTargets.h"
#include "Scripts/Game/Model/UnlockKey/IUnlockKeyModel.h"
#include "Scripts/Game/Model/UnlockKey/UnlockKeySessionData.h"

namespace Game::Model::UnlockKey {

class UnlockKeyModel final : public ModelBase<UnlockKeySessionData>,
                             public IUnlockKeyModel,
                             public Rewards::IUnlockKeyRewardTarget {
public:
    QUARROWE_TYPE_NAME(UnlockKeyModel, "Game.Model.UnlockKey.UnlockKeyModel");
    static constexpr ModelAttribute Model{"unlock_key"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<IUnlockKeyModel, Rewards::IUnlockKeyRewardTarget>;

    static constexpr double CheckDelaySeconds = 2.0;

    // Every content type's pass, in the fixed order. A key or content id missing from its table
    // throws DefinitionNotFoundException and ends the check there.
    void CheckKeys() override;
    // Pairs (owned entry, listed key) of the same id whose ValidFrom has come must number exactly
    // the listed keys; true for an empty list. IsUsed is not looked at.
    bool HasAllKeys(const std::vector<Identifiers::UnlockKeyId>& keys) const override;
    // The listed keys, in order, of which no entry is owned at all.
    std::vector<Identifiers::UnlockKeyId> GetMissingKeys(
        const std::vector<Identifiers::UnlockKeyId>& keys) const override;
    // Remembered for this session only; checks at once.
    void AddLocationToTapped(const Identifiers::LocationId& locationId) override;

    // Appends the key and schedules one check CheckDelaySeconds later unless one is pending.
    void AddKey(UnlockKeyData unlockKeyData);
    void AddKey(const Rewards::UnlockKeyData& key) override;
    std::optional<Rewards::LocationUnlockInfo> GetLocationDefinitionsByUnlockKey(
        const Identifiers::UnlockKeyId& key) const override;

    bool IsCheckPending() const noexcept { return _isCheckPending; }

    void Dispose() override;

private:
    void RunTypePass(::Definitions::UnlockKeyTypeEnum type);
    // Issues the content's unlock when its keys are owned and its condition holds; the keys it
    // spends are queued in `consume`, or removed at once for locations.
    void TryUnlock(::Definitions::UnlockKeyTypeEnum type, const ::Definitions::UnlockKeyDefinition& key,
                   std::vector<Identifiers::UnlockKeyId>& consume);
    template <class TInput>
    bool Issue(const TInput& input);
    void MarkUsed(const std::vector<Identifiers::UnlockKeyId>& keys);
    void RemoveKeys(const std::vector<Identifiers::UnlockKeyId>& keys);

    bool _isCheckPending = false;
    std::set<Identifiers::LocationId> _tappedLocations;
};

} // namespace Game::Model::UnlockKey
