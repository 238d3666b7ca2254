#pragma once
// The train panel of the developer test tracks (the trainyard's and the region's): what its
// dropdowns list, the train a spawn asks for, its texts, and where it sits over the game. Each
// track keeps its own order of the lists.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Model/Train/AIConvoyData.h"
#include "System/Delegate.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::Debug::DebugTrainPanel {

enum class ListOrder { AsDefined, ByTextIgnoringCase };

// Clears both dropdowns; from the definitions, fills them with the locomotives then the passenger
// trains, and the wagons, in the order given. Logs under the tag where the trains come from.
void FillTrainLists(PresentationContext* context, Engine::Dropdown* locomotives, Engine::Dropdown* wagons,
                    bool fromDefinitions, ListOrder order, const char* logTag);

// The asset names of the train chosen: the locomotive, then the wagon as often as the slider says;
// empty without a locomotive to choose.
std::vector<std::string> ChosenTrain(const Engine::Dropdown* locomotives, const Engine::Dropdown* wagons,
                                     const Engine::Slider* wagonCount);

std::string WagonCountText(float value);
// The slider's value to two decimals, as the multiplier and its text use it.
float RoundedSpeed(float value);
std::string SpeedText(float rounded);

// The newest train (the last) runs at the multiplier times 60; none, nothing.
template <class Train>
void SpeedUpNewest(const std::vector<Engine::Ref<Train>>& trains, float multiplier) {
    if (trains.empty()) return;
    Train* train = trains.back().Get();
    Model::Train::AIConvoyData* convoy = train != nullptr ? train->ConvoyData() : nullptr;
    if (convoy != nullptr) convoy->MaxSpeedExternal = multiplier * 60.0F;
}

// What the panel's controls call.
struct Listeners {
    System::Delegate<void()> Spawn;
    System::Delegate<void(float)> WagonCount;
    System::Delegate<void(float)> Speed;
    System::Delegate<void(bool)> FromDefinitions;
    System::Delegate<void(bool)> Loop;
};
// Listens to the controls that are there; the wagon count starts at 0, the speed at 1 of 2.
void Listen(Engine::Button* spawn, Engine::Slider* wagonCount, Engine::Slider* speed, Engine::Toggle& fromDefinitions,
            Engine::Toggle* loop, const Listeners& listeners);

// In the station screen the HUD hides 3 s later, in the context `later` answers then (none: not);
// elsewhere the panel moves 300 up.
void OffsetWhenInGame(PresentationContext* context, Engine::UIRect* panel,
                      std::function<PresentationContext*()> later);

} // namespace Game::Presentation::Debug::DebugTrainPanel
