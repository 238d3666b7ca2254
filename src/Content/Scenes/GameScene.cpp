#include "Content/Scenes/GameScene.h"

#include <string>

#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"
#include "Scripts/Game/Presentation/Managers/StandInManagers.h"

namespace Content::Scenes {

namespace Managers = Game::Presentation::Managers;

namespace {

template <class TBehaviour>
void Add(std::string name) {
    Engine::SceneObject::Create(std::move(name))->AddComponent<TBehaviour>();
}

} // namespace

void BuildGameScene(Engine::Scene) {
    // The screen manager's behaviour first: it starts before any screen container, which
    // registers with it when it starts. The others follow the manager list's order.
    Add<Managers::ScreenManagerBehaviour>("ScreenManagerBehaviour");
    Add<Managers::MarkerManagerBehaviour>("MarkerManagerBehaviour");
    Add<Managers::PreferencesManagerBehaviour>("PreferencesManagerBehaviour");
    Add<Managers::AssetManagerBehaviour>("AssetManagerBehaviour");
    Add<Managers::TutorialBehaviour>("TutorialBehaviour");
    Add<Managers::AutomaticGameReloaderManagerBehaviour>("AutomaticGameReloaderManagerBehaviour");
    Add<Managers::AutoPopupManagerBehaviour>("AutoPopupManagerBehaviour");
    Add<Managers::CameraManagerBehaviour>("CameraManagerBehaviour");
    Add<Managers::CarManagerBehaviour>("CarManagerBehaviour");
    Add<Managers::CityManagerBehaviour>("CityManagerBehaviour");
    Add<Managers::CollectManagerBehaviour>("CollectManagerBehaviour");
    Add<Managers::CrateManagerBehaviour>("CrateManagerBehaviour");
    Add<Managers::FontManagerBehaviour>("FontManagerBehaviour");
    Add<Managers::ForcedPopupManagerBehaviour>("ForcedPopupManagerBehaviour");
    Add<Managers::GrayscaleManagerBehaviour>("GrayscaleManagerBehaviour");
    Add<Managers::HUDManagerBehaviour>("HUDManagerBehaviour");
    Add<Managers::IndustrialZoneManagerBehaviour>("IndustrialZoneManagerBehaviour");
    Add<Managers::InputManagerBehaviour>("InputManagerBehaviour");
    Add<Managers::ItemAnimatorManagerBehaviour>("ItemAnimatorManagerBehaviour");
    Add<Managers::LogoManagerBehaviour>("LogoManagerBehaviour");
    Add<Managers::LowMemoryManagerBehaviour>("LowMemoryManagerBehaviour");
    Add<Managers::MapManagerBehaviour>("MapManagerBehaviour");
    Add<Managers::MaterialSpriteManagerBehaviour>("MaterialSpriteManagerBehaviour");
    Add<Managers::MusicManagerBehaviour>("MusicManagerBehaviour");
    Add<Managers::PassengerTrainBuilderManagerBehaviour>("PassengerTrainBuilderManagerBehaviour");
    Add<Managers::PathFindingManagerBehaviour>("PathFindingManagerBehaviour");
    Add<Managers::PaymentManagerBehaviour>("PaymentManagerBehaviour");
    Add<Managers::PoolManagerBehaviour>("PoolManagerBehaviour");
    Add<Managers::PostProcessingBehaviour>("PostProcessingBehaviour");
    Add<Managers::RegionManagerBehaviour>("RegionManagerBehaviour");
    Add<Managers::RenderTextureManagerBehaviour>("RenderTextureManagerBehaviour");
    Add<Managers::RewardManagerBehaviour>("RewardManagerBehaviour");
    Add<Managers::SharedMaterialManagerBehaviour>("SharedMaterialManagerBehaviour");
    Add<Managers::SoundManagerBehaviour>("SoundManagerBehaviour");
    Add<Managers::SplinesManagerBehaviour>("SplinesManagerBehaviour");
    Add<Managers::TestTrackManagerBehaviour>("TestTrackManagerBehaviour");
    Add<Managers::TooltipManagerBehaviour>("TooltipManagerBehaviour");
    Add<Managers::TrainBuilderManagerBehaviour>("TrainBuilderManagerBehaviour");
    Add<Managers::TrainyardManagerBehaviour>("TrainyardManagerBehaviour");
    Add<Managers::VisualFeedbackManagerBehaviour>("VisualFeedbackManagerBehaviour");
    Add<Managers::VisualUpgradeManagerBehaviour>("VisualUpgradeManagerBehaviour");
    Add<Managers::InputGestureBehaviour>("InputGestureBehaviour");
    Add<Managers::GameNotificationsManagerBehaviour>("GameNotificationsManagerBehaviour");
}

} // namespace Content::Scenes
