/*
 * SetUp resets the popup manager singleton, then builds a pool, a settings object and a
 * presentation context whose services point at the fixture's own bus and scheduler. Popups need
 * one more step, Start, which hands the bus, the pool and the popup list to the manager and
 * activates a parent object carrying the settings. From then on Popups and Top read the same
 * singleton that Start configured. TearDown resets that singleton and releases the injected
 * context before the pool goes.
 */
#pragma once
// A popup manager over the game's real popup list, a bare presentation context with a bus, a
// scheduler and a bracketing localization, and the shipped popup templates on request.
#include <memory>
#include <string>
#include <string_view>

#include "Content/Templates/Popups/PopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "TestSupport/EngineTest.h"

namespace GamePopupsTesting {

// "[key]" for every key.
class BracketLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    // The brackets tell translated text from text shown as given: the key "GUI254" becomes
    // "[GUI254]", while a literal title stays bare.
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

class GamePopupsTest : public TestSupport::EngineTest {
protected:
    static constexpr const char* Folder = "GeneralPopupsTests/Popups";

    void SetUp() override {
        EngineTest::SetUp();
        // Start gives the manager raw pointers to this fixture's bus and pool, so no instance may
        // carry over from one test to the next.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("GeneralPopupsTests/Settings");
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
        context = std::make_shared<Game::Presentation::PresentationContext>();
        // The injection is static, not tied to one popup, so TearDown has to release the same
        // pointer while the context is still alive.
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(context.get());
        auto& services = context->Services();
        services.EventAggregator = &events;
        services.Scheduler = &scheduler;
        context->SetLocalization(std::make_shared<BracketLocalization>());
    }
    void TearDown() override {
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::ReleaseContext(context.get());
        pool.reset();
        EngineTest::TearDown();
    }

    Quarrowe::Common::Popups::PopupManager& Start() {
        auto& manager = Quarrowe::Common::Popups::PopupManager::Instance();
        manager.Inject(&events, pool.get(), Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The component is added while its object is inactive, so the settings are in place before
        // the activation below.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
        return manager;
    }
    static Quarrowe::Common::Popups::PopupManager& Popups() { return Quarrowe::Common::Popups::PopupManager::Instance(); }
    template <class TPopup>
    static TPopup* Top() {
        // Null when the top popup is of another type as well as when Peek gives null, so tests
        // assert the result before using it.
        return dynamic_cast<TPopup*>(Popups().Peek());
    }

    // The shipped popup templates, registered under this test's popup folder.
    static void UseShippedTemplates() { Content::Templates::Popups::RegisterPopupTemplates(Folder); }

    static void Click(const Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>& button) { button->Button->Click(); }

    // The bus and the scheduler are lent out as raw pointers. Members are destroyed in reverse
    // order, so the context declared last goes before the two it points to.
    Quarrowe::Common::EventAggregator events;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    std::shared_ptr<Game::Presentation::PresentationContext> context;
};

} // namespace GamePopupsTesting
