/*
 * Gives the building popup tests their common ground: a model list, a recorder in place of the
 * routines that open other buildings' popups, and short helpers to build, tap and read widgets.
 * SetUp hands the recorder to the presentation services through a hook, so a popup that asks for
 * another building leaves an entry in routines.opened instead of opening anything. Derived
 * fixtures can replace the model list by overriding Models.
 */
#pragma once
// The game's popups over the live-operations models with the wagon depot, the fuel station and the
// client storage added, and the shared template builders under the names the building tests use.
#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Popups/PopupBuilders.h"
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
    // Entries in the order of the calls, with the id after the routine's name where there is one,
    // such as "factory mill".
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
    // The using declaration above keeps the base overloads of this name visible, which this
    // override would otherwise hide. A job without a value is written as "none", so it still
    // leaves a readable entry.
    void OpenPassengerStation(const Game::Model::Identifiers::JobId& job) override {
        opened.push_back("passenger_station " + (job.HasValue() ? job.Id() : std::string("none")));
    }
};

class BuildingPopupsTest : public LiveOpsPopupsTest {
protected:
    const Game::Model::ModelRegistry& Models() const override { return BuildingPopupsModels(); }

    // The base SetUp runs first, then the hook is stored. The services receive a pointer to a
    // member of this fixture, so they must not be used after it is destroyed.
    void SetUp() override {
        LiveOpsPopupsTest::SetUp();
        extraServices = [this](Game::Presentation::PresentationServices& services) {
            services.AutoPopupManager = &routines;
        };
    }

    static Engine::SceneObject* Child(Engine::SceneObject& root, const std::string& name) {
        return Content::Templates::Popups::Child(root, name);
    }
    static Engine::UIRect* Rect(Engine::SceneObject& root, const std::string& name) {
        return Content::Templates::Popups::Rect(root, name);
    }
    static Engine::TextComponent* Text(Engine::SceneObject& root, const std::string& name) {
        return Content::Templates::Popups::Text(root, name);
    }
    // The parts argument sets how many sub components the widget gets; a test that reads
    // PartText(component, 0) needs at least one.
    template <class T = Quarrowe::Common::UxLibrary::UXLibBasicComponent>
    static T* Component(Engine::SceneObject& root, const std::string& name, int parts = 0) {
        return Content::Templates::Popups::KitComponent<T>(root, name, parts);
    }
    // Clicks the component's button directly, so the component must have one.
    static void Tap(Quarrowe::Common::UxLibrary::UXLibBasicComponent& component) { component.Button->Click(); }
    static std::string TextOf(const Engine::Ref<Engine::TextComponent>& text) { return text ? text->Text() : "<none>"; }
    // An index past the last part throws, which fails the test instead of reading beyond the list.
    static std::string PartText(const Quarrowe::Common::UxLibrary::UXLibBasicComponent& component, std::size_t part) {
        return TextOf(component.SubComponents.at(part).Text);
    }
    // An unset reference counts as not shown. Just the object's own flag is read, so an inactive
    // parent makes no difference.
    static bool Shown(const Engine::Ref<Engine::UIRect>& rect) { return rect && rect->SceneObject()->ActiveSelf(); }
    // The names of the popups on the stack, from the bottom up.
    static std::vector<std::string> Stack() {
        std::vector<std::string> ids;
        for (auto* popup : Popups().GetAll(true)) ids.push_back(popup->PopupId());
        return ids;
    }
    // Scheduler passes and queued events, with the server clock still.
    void Tick() { Advance(System::TimeSpan::FromSeconds(0.02)); }

    // Works just with a model list that contains the client storage model; a fixture that
    // overrides Models has to keep it to call this.
    Game::Model::ClientStorageData::ClientStorageDataModel& ClientStorage() {
        return *context->Get<Game::Model::ClientStorageData::ClientStorageDataModel>();
    }

    RecordingBuildingRoutines routines;
};

} // namespace GamePopupsTesting
