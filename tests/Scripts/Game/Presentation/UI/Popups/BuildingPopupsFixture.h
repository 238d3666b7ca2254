#pragma once
// The game's popups over the live-operations models with the wagon depot, the fuel station and the
// client storage added, and template parts for the building popups: kit buttons, the four-face
// upgrade button, a progress bar with its full indicator and from-to rows.
#include <memory>
#include <string>
#include <vector>

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/ClientStorage/ClientStorageDataModel.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"
#include "Scripts/Game/Presentation/UI/Popups/LiveOpsPopupsFixture.h"

namespace GamePopupsTesting {

const Game::Model::ModelRegistry& BuildingPopupsModels();

// "<building>" per building routine and shortcut asked for.
struct RecordingBuildingRoutines final : Game::Presentation::Managers::IAutoPopupManager {
    std::vector<std::string> opened;
    void OpenFactory(const Game::Model::Identifiers::FactoryId& id) override { opened.push_back("factory " + id.Id()); }
    void OpenWagonDepot(const Game::Model::Identifiers::WagonCategoryId& id) override {
        opened.push_back("wagon_depot " + id.Id());
    }
    void OpenWarehouse() override { opened.push_back("warehouse"); }
    void OpenFuelStationUpgrade() override { opened.push_back("fuel_station_upgrade"); }
    void OpenCargoCranePopup() override { opened.push_back("cargo_crane"); }
    void OpenCargoCraneUpgradePopup() override { opened.push_back("cargo_crane_upgrade"); }
    void OpenMarketPopupCategoryGems() override { opened.push_back("market gem"); }
    void OpenLocoDepot(const Game::Model::Identifiers::EraId& era) override { opened.push_back("locomotive_depot " + era.Id()); }
    void OpenFuelStationPopup() override { opened.push_back("fuel_station"); }
    using IAutoPopupManager::OpenPassengerStation;
    void OpenPassengerStation(const Game::Model::Identifiers::JobId& job) override {
        opened.push_back("passenger_station " + (job.HasValue() ? job.Id() : std::string("none")));
    }
};

class BuildingPopupsTest : public LiveOpsPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return BuildingPopupsModels(); }

    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.AutoPopupManager = &routines;
        };
    }

    static Engine::SceneObject* Child(Engine::SceneObject& root, const std::string& name) {
        return Engine::SceneObject::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
    }
    static Engine::UIRect* Rect(Engine::SceneObject& root, const std::string& name) {
        return Engine::UIRect::Create(name, Engine::Ref<Engine::Transform>(root.Transform()));
    }
    static Engine::TextComponent* Text(Engine::SceneObject& root, const std::string& name) {
        return Child(root, name)->AddComponent<Engine::TextComponent>();
    }
    // A kit component with a text and `parts` sub-components, each with a holder and a text.
    template <class T = Quarrowe::Common::UxLibrary::UXLibBasicComponent>
    static T* Component(Engine::SceneObject& root, const std::string& name, int parts = 0) {
        Engine::UIRect* rect = Rect(root, name);
        Engine::SceneObject& object = *rect->SceneObject();
        object.AddComponent<Engine::Button>();
        auto* component = object.AddComponent<T>();
        component->Button = object.template GetComponent<Engine::Button>();
        component->Text = Text(object, name + "Text");
        for (int i = 0; i < parts; ++i) {
            Engine::UIRect* holder = Rect(object, name + "Part" + std::to_string(i));
            Quarrowe::Common::UxLibrary::UXLibSubComponent part;
            part.Name = holder->SceneObject()->Name();
            part.MainHolder = holder;
            part.Text = Text(*holder->SceneObject(), part.Name + "Text");
            component->SubComponents.push_back(part);
        }
        return component;
    }
    static Game::Presentation::SharedWidgets::UpgradeButton* AddUpgradeButton(Engine::SceneObject& root) {
        auto* button = Component<Game::Presentation::SharedWidgets::UpgradeButton>(root, "Upgrade", 4);
        button->_maxLevelImageText = Component(*button->SubComponents[2].MainHolder->SceneObject(), "MaxLevel");
        return button;
    }
    // A bar with its fill, its value text and the full indicator as sub-component 0.
    static Quarrowe::Common::UxLibrary::UXLibProgressBar* AddBar(Engine::SceneObject& root, const std::string& name) {
        Engine::SceneObject* object = Child(root, name);
        object->SetActive(false);
        Engine::Image* fill = Child(*object, name + "Fill")->AddComponent<Engine::Image>();
        fill->SetType(Engine::Image::Type::Filled);
        auto* bar = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>();
        bar->Image = fill;
        bar->Text = Text(*object, name + "Text");
        Engine::UIRect* full = Rect(*object, name + "Full");
        Quarrowe::Common::UxLibrary::UXLibSubComponent part;
        part.MainHolder = full;
        part.Text = Text(*full->SceneObject(), name + "FullText");
        bar->SubComponents.push_back(part);
        object->SetActive(true);
        return bar;
    }
    static Quarrowe::Common::UxLibrary::UXLibUIStateManager* AddStates(Engine::SceneObject& root,
                                                                       const std::vector<std::string>& names) {
        auto* manager = Child(root, "States")->AddComponent<Quarrowe::Common::UxLibrary::UXLibUIStateManager>();
        for (const auto& name : names)
            manager->States.push_back(std::make_shared<Quarrowe::Common::UxLibrary::UXLibUIState>(
                name, std::vector<Engine::Ref<Engine::UIRect>>{},
                std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibUIStateModule>>{}));
        return manager;
    }
    static void Tap(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component) { component.Button->Click(); }
    static std::string TextOf(const Engine::Ref<Engine::TextComponent>& text) { return text ? text->Text() : "<none>"; }
    static std::string PartText(const Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, std::size_t part) {
        return TextOf(component.SubComponents.at(part).Text);
    }
    static bool Shown(const Engine::Ref<Engine::UIRect>& rect) { return rect && rect->SceneObject()->ActiveSelf(); }
    // The names of the popups on the stack, from the bottom up.
    static std::vector<std::string> Stack() {
        std::vector<std::string> ids;
        for (auto* popup : Popups().GetAll(true)) ids.push_back(popup->PopupId());
        return ids;
    }
    // Scheduler passes and queued events, with the server clock still.
    void Tick() { Advance(System::TimeSpan::FromSeconds(0.02)); }

    Game::Model::ClientStorageData::ClientStorageDataModel& ClientStorage() {
        return *context->Get<Game::Model::ClientStorageData::ClientStorageDataModel>();
    }

    RecordingBuildingRoutines routines;
};

} // namespace GamePopupsTesting
