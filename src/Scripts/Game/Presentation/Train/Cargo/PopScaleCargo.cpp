/*
 * Splits the fill into equal shares, one for each list slot, and uses each share to show, scale
 * and lift its piece. The first pass only reports missing pieces; the second applies the pose.
 */
#include "Scripts/Game/Presentation/Train/Cargo/PopScaleCargo.h"

#include <cmath>

#include "Engine/Logger.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Transform.h"
#include "Scripts/Game/Presentation/Train/CargoRailroadVehicle.h"

namespace Game::Presentation::Train::Cargo {

void PopScaleCargo::SetRelative(float relative) {
    if (Objects.empty()) return;
    for (const auto& piece : Objects) {
        if (piece) continue;
        // Looked up only to name the wagon in the log line.
        const CargoRailroadVehicle* wagon = GetComponentInParent<CargoRailroadVehicle>(true);
        Engine::Debug::DefaultLogger().Log(
            Engine::LogType::Error, "Object in PopScaleCargo is null. Please check the list of objects! Wagon: " +
                                        (wagon != nullptr ? wagon->Name() : std::string("missing cargoRailroadVehicle")));
    }
    const std::size_t count = Objects.size();
    const float n = static_cast<float>(count);
    const float fill = GetRelativeRange(relative);
    const float shown = std::ceil(fill * n);
    for (std::size_t i = 0; i < count; ++i) {
        Engine::SceneObject* piece = Objects[i].Get();
        // A missing piece still counts in n, so its slot stays a gap and the other pieces keep
        // their shares.
        if (piece == nullptr) continue;
        const bool active = static_cast<float>(i) < shown;
        piece->SetActive(active);
        if (!active) continue;
        const float from = static_cast<float>(i) / n;
        const float to = static_cast<float>(i + 1) / n;
        // With 4 pieces and a fill of 0.6, three are shown: pieces 0 and 1 are full, and piece 2,
        // covering 0.5 to 0.75, gets 0.4.
        const float own = from == to ? 0.0f : Engine::Mathf::Clamp01((fill - from) / (to - from));
        Engine::Transform* transform = piece->Transform();
        transform->SetLocalScale(EmptyScale + (FullScale - EmptyScale) * own);
        // Read first so that only the height changes and x and z stay as they are.
        Engine::Vector3 position = transform->LocalPosition();
        position.y = PositionY.x + own * (PositionY.y - PositionY.x);
        transform->SetLocalPosition(position);
    }
}

} // namespace Game::Presentation::Train::Cargo
