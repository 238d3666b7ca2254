#pragma once
// Sharing an invite link pays a reward from the settings at most once per waiting period
// (social_invite/rewards_generate_duration seconds after the last eligible share, on the server
// clock). While waiting, one GenerateReward is scheduled for the end of the wait.
#include <optional>
#include <string_view>

#include "Quarrowe.Common.Utils/TypeRegistry.h"
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/ModelAttribute.h"
#include "Scripts/Game/Model/ModelBase.h"
#include "Scripts/Game/Model/SocialInvite/SocialInviteSessionData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "System/DateTime.h"
#include "System/TimeSpan.h"

namespace Game::Model::SocialInvite {

class ISocialInviteModel : public virtual IReadOnlyModel {
public:
    // The reward the next eligible share pays; none while waiting or when none is configured.
    virtual std::optional<ValueObjects::Item> GetGeneratedRewardItem() const = 0;
    // The reward the settings define now; none when social_invite/reward_material_id is empty.
    virtual std::optional<ValueObjects::Item> GetDefinedRewardItem() const = 0;
    virtual bool IsAvailableToClaim() const = 0;
    // Negative once the wait is over.
    virtual System::TimeSpan GetTimeSecToNextClaim() const = 0;
};

class SocialInviteModel final : public ModelBase<SocialInviteSessionData>, public ISocialInviteModel {
public:
    QUARROWE_TYPE_NAME(SocialInviteModel, "Game.Model.SocialInvite.SocialInviteModel");
    static constexpr ModelAttribute Model{"social_invite"};
    using RegistryBases = Quarrowe::Common::Utils::TypeList<ISocialInviteModel>;

    static constexpr std::string_view SettingsModule = "social_invite";

    std::optional<ValueObjects::Item> GetGeneratedRewardItem() const override { return _rewardItem; }
    std::optional<ValueObjects::Item> GetDefinedRewardItem() const override;
    bool IsAvailableToClaim() const override;
    System::TimeSpan GetTimeSecToNextClaim() const override;

    void RefreshGenerateSchedule();
    void GenerateReward();
    void SetLastLinkWithRewardsGeneratedAt(System::DateTime time);

    void Dispose() override;

protected:
    void Init() override { RefreshGenerateSchedule(); }

private:
    System::DateTime DueTime() const;

    std::optional<ValueObjects::Item> _rewardItem;
};

} // namespace Game::Model::SocialInvite
