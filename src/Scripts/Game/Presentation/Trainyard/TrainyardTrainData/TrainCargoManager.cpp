#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainCargoManager.h"

#include <algorithm>

#include "System/Convert.h"

namespace Game::Presentation::Trainyard {

using Model::Train::AIConvoyData;

namespace {
std::size_t WagonEntries(const AIConvoyData& convoy) {
    return std::min(convoy.Wagons.size(), convoy.WagonsCapacity.size());
}
} // namespace

int TrainCargoManager::LoadedWagonCount(const AIConvoyData& convoy) {
    return static_cast<int>(
        std::count_if(convoy.WagonsCapacity.begin(), convoy.WagonsCapacity.end(), [](int load) { return load > 0; }));
}

std::vector<TrainCargoManager::WagonTime> TrainCargoManager::CalculateLoadingWagonTimes(float total,
                                                                                        const AIConvoyData& convoy) {
    std::vector<WagonTime> times;
    const int loaded = LoadedWagonCount(convoy);
    if (loaded == 0) return times;
    const float perWagon = System::Convert::RoundHalfToEven(total / static_cast<float>(loaded));
    for (std::size_t i = 0; i < WagonEntries(convoy); ++i) {
        if (convoy.WagonsCapacity[i] < 1) break;
        times.push_back({perWagon, convoy.Wagons[i]});
    }
    return times;
}

std::vector<TrainCargoManager::WagonTime> TrainCargoManager::CalculateUnloadingWagonTimes(float total,
                                                                                          const AIConvoyData& convoy,
                                                                                          int platformMaximum) {
    std::vector<WagonTime> times;
    const int handled = std::min(LoadedWagonCount(convoy), platformMaximum);
    if (handled <= 0) return times;
    const float perWagon = total / static_cast<float>(handled);
    for (std::size_t i = WagonEntries(convoy); i-- > 0;) {
        if (convoy.WagonsCapacity[i] < 1) continue;
        times.push_back({perWagon, convoy.Wagons[i]});
    }
    return times;
}

} // namespace Game::Presentation::Trainyard
