/*
 * Works out an ad placement's cooldown from its latest view and decides whether a failed ad still
 * rewards. The constructor and IncreaseCounts keep the latest view time that the cooldown checks
 * build on.
 */
#include "Scripts/Game/Model/VideoAd/VideoAdData.h"

#include "System/TimeSpan.h"

namespace Game::Model::VideoAd {

VideoAdData::VideoAdData(std::shared_ptr<const ::Definitions::AdPlacementDefinition> definition,
                         std::vector<VideoAdSessionData> sessions)
    : _definition(std::move(definition)), _sessions(std::move(sessions)) {
    // The views may come in any order, so the latest is searched for instead of taking the last
    // one.
    for (const VideoAdSessionData& view : _sessions) {
        if (view.At > _lastViewAt) _lastViewAt = view.At;
    }
}

System::DateTime VideoAdData::CooldownEnd() const {
    return _lastViewAt + System::TimeSpan::FromSeconds(CoolDownDuration());
}

bool VideoAdData::ExceedsCoolDownLimit(System::DateTime now) const {
    if (CoolDownDuration() < 1) return false;
    // With a 30 s cooldown and a view at second 100, second 129 is still blocked and second 130 is
    // free.
    return CooldownEnd() > now;
}

System::DateTime VideoAdData::AvailableFrom(System::DateTime now) const {
    return ExceedsCoolDownLimit(now) ? CooldownEnd() : System::DateTime::MinValue;
}

bool VideoAdData::RewardWhenFailed(Platform::AdFailReason failReason) const {
    return failReason == Platform::AdFailReason::None || _definition->FakeRewardErrorCodes().contains(failReason);
}

void VideoAdData::IncreaseCounts(System::DateTime now) {
    _sessions.push_back(VideoAdSessionData{Id(), now});
    _lastViewAt = now;
}

} // namespace Game::Model::VideoAd
