/*
 * Turns the running client's state into six text lines and reports which of them differ from the
 * last call. PlayerView::Update fetches the presentation and model contexts anew on each call,
 * hands them to the line builders, and compares the results with the texts kept in _shown. The
 * trains and camera lines take no context: they search the engine's live objects instead. A
 * builder that finds its source absent answers "none" rather than failing, so Update can run
 * before a session exists. Update stores a changed line whether or not it prints it, and its
 * return value is what tells the caller that the view moved on.
 */
#include "PlayerView.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "Content/PopupTitles.h"
#include "Content/RunningApplication.h"
#include "Engine/Component.h"
#include "Engine/Input/TouchScript.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/Trainyard/Rails/RailPoint.h"
#include "Scripts/Game/Model/Tutorial/TutorialModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/WorldCamera/WorldCamera.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Enum.h"
#include "System/String.h"

namespace Client {

namespace {

// Folds two cases into one null pointer: no application yet, and a GetContext call that throws a
// std::exception. The line builders then have a single test to make. The pointer refers to the
// application's own context and is used within one Update, never kept.
template <class TContext>
TContext* ContextOf(Quarrowe::CorvaleApplication* application) {
    if (application == nullptr) return nullptr;
    try {
        return &application->GetContext<TContext>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// An empty optional stands for both a missing screen manager and a manager without an active
// screen, so both read "none".
std::string ScreenLine(Game::Presentation::PresentationContext* presentation) {
    auto* screens = presentation != nullptr ? presentation->Screens() : nullptr;
    const auto active = screens != nullptr ? screens->ActiveScreen() : std::nullopt;
    return active ? System::Enum::ToString(*active) : "none";
}

std::string IdOf(const Quarrowe::Common::Popups::IPopup& popup) {
    std::string id = popup.PopupId();
    return id.empty() ? std::string("?") : id;
}

// Builds the list inside a search callback, front popup first. Two popups give a line of the form:
// A "First"; B "Second".
std::string PopupsLine(Game::Presentation::PresentationContext* presentation) {
    if (presentation == nullptr) return "none";
    std::string line;
    try {
        const auto& popups = presentation->NewPopups();
        // Find walks the stack front first; collecting and answering false lists it whole.
        popups.Find(
            [&line](const Quarrowe::Common::Popups::IPopup& popup) {
                if (!line.empty()) line += "; ";
                line += IdOf(popup) + " \"" + Content::ShownPopupTitle(popup) + "\"";
                return false;
            },
            0);
    } catch (const std::exception&) {
        // Drops whatever was collected before the exception, so a half-walked stack is never shown
        // as the whole one.
        return "none";
    }
    return line.empty() ? "none" : line;
}

// All or nothing: if one of the three models is absent, or a read throws, the whole line is "none"
// rather than a mix of real and made-up amounts.
std::string HudLine(Game::Model::GameModelContext* model) {
    using Game::Model::Warehouse::MaterialIds;
    auto* warehouse = model != nullptr ? model->Get<Game::Model::Warehouse::WarehouseModel>() : nullptr;
    auto* player = model != nullptr ? model->Get<Game::Model::Player::PlayerModel>() : nullptr;
    auto* era = model != nullptr ? model->Get<Game::Model::Era::EraModel>() : nullptr;
    if (warehouse == nullptr || player == nullptr || era == nullptr) return "none";
    try {
        return System::String::Format("money {0}, gems {1}, fuel {2}, level {3}, era {4}",
                                      warehouse->GetAmount(MaterialIds::Money), warehouse->GetAmount(MaterialIds::Gems),
                                      warehouse->GetAmount(MaterialIds::Fuel), player->GetLevel(),
                                      era->GetCurrentEra().Id());
    } catch (const std::exception&) {
        return "none";
    }
}

std::string TutorialLine(Game::Model::GameModelContext* model) {
    auto* tutorial = model != nullptr ? model->Get<Game::Model::Tutorial::TutorialModel>() : nullptr;
    if (tutorial == nullptr) return "none";
    std::string line;
    try {
        // The separator goes in front of a group once the line has text, so groups A and B give
        // "A, B" with no trailing comma.
        for (const auto& group : tutorial->EnabledGroups()) line += (line.empty() ? "" : ", ") + group;
    } catch (const std::exception&) {
        return "none";
    }
    return line.empty() ? "none" : line;
}

// A trainyard train as the lines name it: its locomotive's or passenger train's reference, else
// its object's name.
std::string TrainName(const Game::Presentation::Trainyard::TrainyardTrain& train) {
    return train.LocomotiveReference() ? train.LocomotiveReference()->ToString()
           : train.PassengerTrainData() ? train.PassengerTrainData()->Reference.ToString()
                                        : train.SceneObject()->Name();
}

// Lists trains in the order the object search returns them. A change of that order alone changes
// the text, and so counts as a change of the view.
std::string TrainsLine() {
    std::string line;
    for (auto* train : Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::TrainyardTrain>()) {
        // A destroyed train can still turn up in the search, and must be passed over before its
        // name and state are read.
        if (train->IsDestroyed()) continue;
        std::string hash = TrainName(*train);
        const auto* point = train->RailPoint.Get();
        if (!line.empty()) line += "; ";
        line += hash + " " + System::Enum::ToString(train->ConvoyState()) + " at " +
                (point != nullptr ? point->SceneObject()->Name() : std::string("-"));
    }
    return line.empty() ? "none" : line;
}

// The trainyard train the world camera follows (a focus, which ends by itself, left out).
std::string CameraLine() {
    for (auto* camera : Engine::Object::FindObjectsOfType<Game::Presentation::Camera::WorldCamera>()) {
        const auto* follow = camera->FollowController();
        if (!camera->IsFollowing() || follow == nullptr || follow->AutoDisableIfInPosition() ||
            follow->FollowedObject() == nullptr)
            continue;
        // The camera may follow a part of a train rather than its root, so the walk climbs from
        // the followed transform through its parents until it meets a train's own transform.
        for (auto* train : Engine::Object::FindObjectsOfType<Game::Presentation::Trainyard::TrainyardTrain>()) {
            if (train->IsDestroyed()) continue;
            for (const Engine::Transform* t = follow->FollowedObject(); t != nullptr; t = t->Parent()) {
                if (t == train->SceneObject()->Transform()) return "follows " + TrainName(*train);
            }
        }
        // Reached when no live train owns the followed object; its own name is given instead.
        return "follows " + follow->FollowedObject()->SceneObject()->Name();
    }
    return "none";
}

} // namespace

bool PlayerView::Update(bool print) {
    auto* application = Content::RunningApplication();
    auto* presentation = ContextOf<Game::Presentation::PresentationContext>(application);
    auto* model = ContextOf<Game::Model::GameModelContext>(application);
    static constexpr const char* Names[Count] = {"screen", "popups", "hud", "tutorial", "trains", "camera"};
    // The order here must match both Names and the Aspect enum, since one index serves all three
    // arrays.
    const std::array<std::string, Count> now = {ScreenLine(presentation), PopupsLine(presentation), HudLine(model),
                                                 TutorialLine(model), TrainsLine(), CameraLine()};
    bool changed = false;
    for (int aspect = 0; aspect < Count; ++aspect) {
        // _shown starts as empty strings, so even a line that reads "none" counts as changed on
        // the first call.
        if (now[aspect] == _shown[aspect]) continue;
        _shown[aspect] = now[aspect];
        if (print) std::printf("Show: %s %s\n", Names[aspect], now[aspect].c_str());
        changed = true;
    }
    if (changed && print) std::fflush(stdout);
    return changed;
}

} // namespace Client
