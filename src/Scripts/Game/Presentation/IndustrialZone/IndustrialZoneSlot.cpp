#include "Scripts/Game/Presentation/IndustrialZone/IndustrialZoneSlot.h"

#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"

namespace Game::Presentation::IndustrialZone {

namespace {
Managers::IndustrialZoneManager* CurrentManager() {
    PresentationContext* context = IndustrialZoneSlot::Context();
    return context != nullptr ? context->IndustrialZone() : nullptr;
}
} // namespace

void IndustrialZoneSlot::OnTap() {
    if (Managers::IndustrialZoneManager* manager = CurrentManager()) manager->OpenFactoryWithId(FactoryId);
}

void IndustrialZoneSlotsHolder::Start() {
    if (Managers::IndustrialZoneManager* manager = CurrentManager()) manager->AddSlots(Slots);
}

} // namespace Game::Presentation::IndustrialZone
