/*
 * Supplies the shared logic behind a test track's train panel as free functions that keep no
 * state. FillTrainLists writes ids into the dropdowns as option text, and ChosenTrain later reads
 * that text back as asset names. Listen attaches the caller's handlers and then sets the sliders'
 * starting values. OffsetWhenInGame either hides the HUD after a delay or moves the panel,
 * depending on the active screen.
 */
#include "Scripts/Game/Presentation/Debug/DebugTrainPanel.h"

#include <algorithm>

#include "Engine/Logger.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Tutorial/Utils/DelayedCall.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Game::Presentation::Debug::DebugTrainPanel {

void FillTrainLists(PresentationContext* context, Engine::Dropdown* locomotives, Engine::Dropdown* wagons,
                    bool fromDefinitions, ListOrder order, const char* logTag) {
    // Clearing comes before the early return, so without definitions both dropdowns end up empty
    // and ChosenTrain has no locomotive to return.
    if (locomotives != nullptr) locomotives->ClearOptions();
    if (wagons != nullptr) wagons->ClearOptions();
    if (!fromDefinitions) {
        Engine::Debug::DefaultLogger().Log(logTag, "Debug trains come from the asset catalog");
        return;
    }
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    std::vector<std::string> locoIds;
    std::vector<std::string> wagonIds;
    if (definitions != nullptr) {
        for (const auto& row : *definitions->Get<::Definitions::LocomotiveDefinition>()) locoIds.push_back(row->IdRaw);
        // Passenger trains join the locomotive list because either can head a train. As defined,
        // with three locomotives, option 3 is the first passenger train.
        for (const auto& row : *definitions->Get<::Definitions::PassengerTrainDefinition>())
            locoIds.push_back(row->IdRaw);
        for (const auto& row : *definitions->Get<::Definitions::WagonDefinition>()) wagonIds.push_back(row->IdRaw);
    }
    // Sorting follows the joining of both tables, so passenger trains end up among the
    // locomotives. Ids that differ only in case may come in either order.
    if (order == ListOrder::ByTextIgnoringCase) {
        const auto byText = [](const std::string& a, const std::string& b) {
            return System::String::CompareOrdinalIgnoreCase(a, b) < 0;
        };
        std::sort(locoIds.begin(), locoIds.end(), byText);
        std::sort(wagonIds.begin(), wagonIds.end(), byText);
    }
    if (locomotives != nullptr) locomotives->AddOptions(locoIds);
    if (wagons != nullptr) wagons->AddOptions(wagonIds);
    Engine::Debug::DefaultLogger().Log(logTag, "Debug trains loaded from definitions");
}

std::vector<std::string> ChosenTrain(const Engine::Dropdown* locomotives, const Engine::Dropdown* wagons,
                                     const Engine::Slider* wagonCount) {
    if (locomotives == nullptr || locomotives->Options().empty()) return {};
    // Keeps a stale selection inside the list: of three options, 5 becomes 2 and -1 becomes 0. The
    // emptiness test must come first, as std::clamp needs an upper bound not below the lower.
    const int loco = std::clamp(locomotives->Value(), 0, static_cast<int>(locomotives->Options().size()) - 1);
    std::vector<std::string> names{locomotives->Options()[static_cast<std::size_t>(loco)].text};
    const int count = wagonCount != nullptr ? System::Convert::CastToInt32(wagonCount->Value()) : 0;
    if (wagons != nullptr && !wagons->Options().empty()) {
        const int wagon = std::clamp(wagons->Value(), 0, static_cast<int>(wagons->Options().size()) - 1);
        // Repeats the one chosen wagon, so a count of 3 gives four names with the locomotive. Zero
        // or less adds none.
        for (int i = 0; i < count; ++i) names.push_back(wagons->Options()[static_cast<std::size_t>(wagon)].text);
    }
    return names;
}

std::string WagonCountText(float value) {
    // Uses the same cast as ChosenTrain, so the label agrees with the number of wagons spawned.
    return "Wagon Count: " + std::to_string(System::Convert::CastToInt32(value));
}

float RoundedSpeed(float value) {
    // A tie goes to the even hundredth: 0.125 gives 12.5, then 12, and so 0.12, while 1.236 gives
    // 1.24.
    return static_cast<float>(System::Convert::RoundHalfToEven(static_cast<double>(value) * 100.0) / 100.0);
}

std::string SpeedText(float rounded) { return System::String::Format("{0} x", rounded); }

void Listen(Engine::Button* spawn, Engine::Slider* wagonCount, Engine::Slider* speed, Engine::Toggle& fromDefinitions,
            Engine::Toggle* loop, const Listeners& listeners) {
    if (spawn != nullptr) spawn->OnClick().AddListener(listeners.Spawn);
    if (wagonCount != nullptr) {
        // Attached before the value is set, so a change raised by SetValue already reaches the
        // handler.
        wagonCount->OnValueChanged().AddListener(listeners.WagonCount);
        wagonCount->SetValue(0.0F);
    }
    if (speed != nullptr) {
        // The maximum goes first, since a slider that clamps to a smaller one would not keep the
        // value 1.
        speed->SetMaxValue(2.0F);
        speed->OnValueChanged().AddListener(listeners.Speed);
        speed->SetValue(1.0F);
    }
    // Taken by reference, so the caller must have checked it. No toggle gets a starting value
    // here; the caller has to apply its present state.
    fromDefinitions.OnValueChanged().AddListener(listeners.FromDefinitions);
    if (loop != nullptr) loop->OnValueChanged().AddListener(listeners.Loop);
}

void OffsetWhenInGame(PresentationContext* context, Engine::UIRect* panel,
                      std::function<PresentationContext*()> later) {
    Managers::ScreenManager* screens = context != nullptr ? context->Screens() : nullptr;
    // Without a context or a screen manager this is empty, which does not equal Station, so the
    // panel is moved.
    const auto active = screens != nullptr ? screens->ActiveScreen() : std::nullopt;
    if (active == Managers::ScreenEnum::Station) {
        Tutorial::DelayedCall::To(
            [later = std::move(later)] {
                // The context is asked for anew when the delay ends, because the one passed in may
                // be gone by then.
                PresentationContext* now = later ? later() : nullptr;
                if (now == nullptr || now->EventAggregator() == nullptr) return;
                now->EventAggregator()->Trigger(HUDStateChanged{std::string(), HUDState::HideEverythingImmediately});
            },
            3.0F);
        return;
    }
    // Relative to the present position: (10, 20) becomes (10, 320), and a second call would make
    // it (10, 620).
    if (panel != nullptr) panel->SetAnchoredPosition(panel->AnchoredPosition() + Engine::Vector2(0.0F, 300.0F));
}

} // namespace Game::Presentation::Debug::DebugTrainPanel
