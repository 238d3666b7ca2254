/*
 * Records a watched ad for one placement: it finds the placement's entry in the model, checks the
 * cooldown against the server time, adds the view and announces it. Both refusals leave before
 * anything is changed.
 */
#include "Scripts/Game/Model/VideoAd/SetVideoAdWatchedCommand.h"

#include "Quarrowe.Common.Application/Commands/CommandInputJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Model/CommandOutput.h"
#include "Scripts/Game/Model/VideoAd/VideoAdEvents.h"
#include "Scripts/Game/Model/VideoAd/VideoAdModel.h"
#include "System/String.h"

namespace Game::Model::VideoAd {

QUARROWE_COMMAND_INPUT_DEFINE(SetVideoAdWatchedCommandInput, AdPlacementId);

const Quarrowe::Common::ICommandOutputData* SetVideoAdWatchedCommand::Execute(SetVideoAdWatchedCommandInput data) {
    auto& context = *Context();
    VideoAdData* videoAd = context.Require<VideoAdModel>().FindVideoAdData(data.AdPlacementId);
    if (videoAd == nullptr) {
        Log::Error(System::String::Format("VideoAd Id {0} not found.", System::Enum::ToString(data.AdPlacementId)));
        return nullptr;
    }
    // One reading of the clock serves both the check and the recorded view, so the new cooldown
    // starts at the moment that was tested.
    const System::DateTime now = context.ServerTime();
    if (!videoAd->IsAvailable(now)) {
        Log::Error(System::String::Format("VideoAd Id {0} not available yet.", System::Enum::ToString(data.AdPlacementId)));
        return nullptr;
    }
    videoAd->IncreaseCounts(now);
    // Triggered after the view is stored, so a listener that asks the model already finds the
    // placement in its new cooldown.
    if (auto* bus = context.EventAggregator()) bus->Trigger(VideoAdEvents::VideoAdSeen{data.AdPlacementId});
    return CommandOutput::Client();
}

} // namespace Game::Model::VideoAd
