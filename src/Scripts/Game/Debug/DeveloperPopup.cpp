#include "Scripts/Game/Debug/DeveloperPopup.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "Engine/Application.h"
#include "Engine/Logger.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Backend/BackendFacade.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/CV2Application/Networking/LoginContext.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Debug/DebugSwitcher.h"
#include "Scripts/Game/Debug/DeveloperEndpoints.h"
#include "Scripts/Game/Debug/PlayerToolClient.h"
#include "Scripts/Game/Debug/SwitchEnvHelper.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Platform/ConsentSdk.h"
#include "Scripts/CV2Application/AppConfig.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocationSpeechDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Screens/RemoteScreenInitParameters.h"
#include "Scripts/Game/Presentation/Trainyard/DepotEvents.h"
#include "Scripts/Game/Presentation/UI/Popups/DialoguePopup/DialoguePopupParameters.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Popups/NuvoIdPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/MessageBoard/MessageBoardPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/WeeklyTasksPopup/WeeklyTasksPopupParameters.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Exception.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Game::Debug {

using Quarrowe::Common::Utils::SceneObjectUtils;
using Self = DeveloperPopup;

namespace {

template <auto Method>
System::Delegate<void()> Bound(DeveloperPopup* popup) {
    return System::Delegate<void()>::Bind<Method>(popup);
}

// The session context of the running application; null before it exists.
CV2Application::Networking::MainContext* Session(Presentation::PresentationContext* context) {
    auto* application = context != nullptr ? context->CommonApplication() : nullptr;
    if (application == nullptr) return nullptr;
    try {
        return &application->GetContext<CV2Application::Networking::MainContext>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

void DeveloperPopup::Wire(const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action) {
    if (button) SceneObjectUtils::SetOnClickListener(button, std::move(action));
}

void DeveloperPopup::Start() {
    Wire(CloseButton, Bound<&Self::OnClose>(this));
    Wire(GrayscaleOn, Bound<&Self::OnGrayscaleOn>(this));
    Wire(GrayscaleOff, Bound<&Self::OnGrayscaleOff>(this));
    Wire(NotificationsButton, Bound<&Self::ScheduleNotifications>(this));
    Wire(TestVideoRewardButton, Bound<&Self::TestVideoAd>(this));
    Wire(LaunchAdDebuggerButton, Bound<&Self::OnLaunchAdDebugger>(this));
    Wire(DebugSwitcherButton, Bound<&Self::OnDebugSwitcher>(this));
    Wire(SoftResetButton, Bound<&Self::OnSoftReset>(this));
    Wire(ToggleUIButton, Bound<&Self::OnToggleUIButtonClicked>(this));
    Wire(ShowFirstLayer, Bound<&Self::OnShowFirstLayerClicked>(this));
    Wire(ShowSecondLayer, Bound<&Self::OnShowSecondLayerClicked>(this));
    Wire(NuvoIdButton, Bound<&Self::OnNuvoIdButtonClicked>(this));
    Wire(News, Bound<&Self::OnNews>(this));
    Wire(ShowLocaCodesButton, Bound<&Self::OnShowLocaCodesClicked>(this));
    Wire(ToggleDebugTextsButton, Bound<&Self::OnToggleDebugTexts>(this));
    Wire(WeeklyTasksPopupButton, Bound<&Self::OnWeeklyTasks>(this));
    Wire(ThrowErrorButton, Bound<&Self::OnThrowError>(this));
    Wire(DisableTutorialButton, Bound<&Self::OnDisableTutorial>(this));
    Wire(DevCDNButton, Bound<&Self::OnDevCdn>(this));
    Wire(ProdCDNButton, Bound<&Self::OnProdCdn>(this));
    Wire(HideDebugButton, Bound<&Self::OnHideDebug>(this));
    Wire(TrainCinematicCameraButton, Bound<&Self::OnTrainCinematicCamera>(this));
    Wire(ShowRaycastTargetButton, Bound<&Self::OnShowRaycastTarget>(this));
    Wire(DialogSelector, Bound<&Self::OnDialogSelector>(this));
    Wire(DialogCloseButton, Bound<&Self::OnDialogClose>(this));
    Wire(StartDialogButton, Bound<&Self::OnStartDialog>(this));
    Wire(_impersonateButton, Bound<&Self::OnButtonImpersonate>(this));
    CreateRegionsPanel(_regionPanelContent.Get(), _regionButtonTemplate.Get());
    CreateGlobalMapPanel(GlobalMapPanelContent.Get(), GlobalMapButtonTemplate.Get());
}

namespace {

::Definitions::GameDefinitions* Definitions(Presentation::PresentationContext* context) {
    return context != nullptr ? context->Services().Definitions : nullptr;
}

// A copy of the jump button template under content, labelled, running action on a click.
void AddJumpButton(Engine::Transform& content, Quarrowe::Common::UxLibrary::UXLibButton& buttonTemplate,
                   const std::string& label, std::function<void()> action) {
    auto* button = Engine::Instantiate(&buttonTemplate, Engine::Ref<Engine::Transform>(&content));
    if (auto* text = button->Text.Get()) text->SetText(label);
    button->SetOnClickAction([action = std::move(action)](bool) { action(); });
}

} // namespace

void DeveloperPopup::CreateRegionsPanel(Engine::Transform* content,
                                        Quarrowe::Common::UxLibrary::UXLibButton* buttonTemplate) {
    if (content == nullptr || buttonTemplate == nullptr) return;
    Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(content);
    auto* definitions = Definitions(Context());
    if (definitions == nullptr) return;
    std::vector<std::string> seen;
    for (const auto& region : *definitions->Get<::Definitions::RegionDefinition>()) {
        if (std::find(seen.begin(), seen.end(), region->IdRaw) != seen.end()) continue;
        seen.push_back(region->IdRaw);
        const Model::Identifiers::RegionId id = region->Id();
        AddJumpButton(*content, *buttonTemplate, region->IdRaw, [self = Engine::Ref<DeveloperPopup>(this), id] {
            auto* popup = self.Get();
            if (popup == nullptr) return;
            popup->CloseSelf();
            if (auto* navigator = popup->Context() != nullptr ? popup->Context()->ScreenNavigator() : nullptr)
                navigator->NavigateToRegion(id, true, false, std::nullopt);
        });
    }
}

void DeveloperPopup::CreateGlobalMapPanel(Engine::Transform* content,
                                          Quarrowe::Common::UxLibrary::UXLibButton* buttonTemplate) {
    if (content == nullptr || buttonTemplate == nullptr) return;
    Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(content);
    auto* definitions = Definitions(Context());
    if (definitions == nullptr) return;
    const auto eras = definitions->Get<::Definitions::EraDefinition>();
    for (const auto& row : *eras) {
        const std::string mapAsset = row->MapAsset;
        std::optional<Model::Identifiers::EraId> era;
        for (const auto& candidate : *eras) {
            if (candidate->MapAsset == mapAsset) {
                era = candidate->Id();
                break;
            }
        }
        AddJumpButton(*content, *buttonTemplate, mapAsset, [self = Engine::Ref<DeveloperPopup>(this), era, mapAsset] {
            auto* popup = self.Get();
            if (popup == nullptr) return;
            popup->CloseSelf();
            auto* context = popup->Context();
            if (context == nullptr) return;
            if (era) {
                if (auto* navigator = context->ScreenNavigator()) navigator->NavigateToMap(*era);
            } else if (auto* screens = context->Screens()) {
                screens->ShowScreen(Presentation::Managers::ScreenEnum::Map,
                                    {std::make_shared<Presentation::Screens::MapScreenInitParameters>(mapAsset, true, [] {})});
            }
        });
    }
}

void DeveloperPopup::TestVideoAd() {
    auto* ads = Context() != nullptr ? Context()->Ads() : nullptr;
    if (ads == nullptr) return;
    ads->ShowRewardedVideo(Model::Identifiers::AdPlacementId::TestPlacement,
                           [](bool rewarded, bool shown, Platform::AdFailReason reason) {
                               Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText(
                                   System::String::Format("Video ad callback. rewarded={0} shown={1} reason={2}",
                                                          rewarded, shown, System::Enum::ToString(reason)),
                                   2.0F);
                           });
}

void DeveloperPopup::OnLaunchAdDebugger() {
    if (auto* ads = dynamic_cast<Presentation::Managers::AdManager*>(Context() != nullptr ? Context()->Ads() : nullptr))
        ads->ShowDebugger();
}

namespace {

// The consents of the dismissed layer replace those the application holds (read when the layer
// is dismissed: the application may have restarted since).
Platform::IConsentSdk::DismissCallback ReplaceConsents(DeveloperPopup* popup) {
    return [self = Engine::Ref<DeveloperPopup>(popup)](const Platform::ConsentUserResponse& response) {
        auto* menu = self.Get();
        auto* context = menu != nullptr ? menu->Context() : nullptr;
        if (auto* application = dynamic_cast<Quarrowe::CorvaleApplication*>(
                context != nullptr ? context->CommonApplication() : nullptr))
            application->AppConfig().SetConsents(response.consents);
    };
}

} // namespace

void DeveloperPopup::OnShowFirstLayerClicked() {
    if (auto sdk = Platform::ConsentSdk::Instance()) sdk->ShowFirstLayer(ReplaceConsents(this));
}

void DeveloperPopup::OnShowSecondLayerClicked() {
    if (auto sdk = Platform::ConsentSdk::Instance()) sdk->ShowSecondLayer(ReplaceConsents(this));
}

void DeveloperPopup::OnTrainCinematicCamera() {
    if (auto* context = Context())
        context->EventAggregator()->Trigger(
            std::make_shared<Presentation::Trainyard::DepotEvents::StartCinematicCameraEvent>(true));
    CloseSelf();
}

void DeveloperPopup::OnDialogSelector() {
    auto* dropdown = DialogDropdown.Get();
    auto* definitions = Definitions(Context());
    if (dropdown != nullptr) {
        std::vector<std::string> groups;
        if (definitions != nullptr) {
            for (const auto& row : *definitions->Get<::Definitions::LocationSpeechDefinition>()) {
                if (std::find(groups.begin(), groups.end(), row->GroupIdRaw) == groups.end()) groups.push_back(row->GroupIdRaw);
            }
        }
        dropdown->ClearOptions();
        dropdown->AddOptions(groups);
    }
    if (auto* window = DialogSelectorWindow.Get()) window->SceneObject()->SetActive(true);
}

void DeveloperPopup::OnDialogClose() {
    if (auto* window = DialogSelectorWindow.Get()) window->SceneObject()->SetActive(false);
}

void DeveloperPopup::OnStartDialog() {
    auto* dropdown = DialogDropdown.Get();
    if (dropdown == nullptr || dropdown->Options().empty()) return;
    const int selected = std::clamp(dropdown->Value(), 0, static_cast<int>(dropdown->Options().size()) - 1);
    const std::string group = dropdown->Options()[static_cast<std::size_t>(selected)].text;
    OnDialogClose();
    std::vector<std::shared_ptr<const ::Definitions::LocationSpeechDefinition>> rows;
    if (auto* definitions = Definitions(Context())) {
        for (const auto& row : *definitions->Get<::Definitions::LocationSpeechDefinition>()) {
            if (row->GroupIdRaw == group) rows.push_back(row);
        }
    }
    if (auto* context = Context())
        context->NewPopups().Open(Presentation::UI::Popups::DialoguePopupParameters(std::move(rows), nullptr, false, true));
    CloseSelf();
}

void DeveloperPopup::Update() {
    auto* text = ServerTime.Get();
    auto* context = Context();
    if (text == nullptr || context == nullptr || context->GameModel() == nullptr) return;
    try {
        text->SetText(context->ServerTime().ToString(Quarrowe::Common::Backend::BackendFacade::BackendDateFormat));
    } catch (const System::InvalidOperationException&) {
        // No session clock yet: the text stays.
    }
}

void DeveloperPopup::CloseSelf() { SceneObject()->SetActive(false); }

void DeveloperPopup::OnGrayscaleOn() {
    if (auto* grayscale = Context() != nullptr ? Context()->GrayscaleManager() : nullptr)
        grayscale->SetGrayscaleAnimated(true);
}

void DeveloperPopup::OnGrayscaleOff() {
    if (auto* grayscale = Context() != nullptr ? Context()->GrayscaleManager() : nullptr)
        grayscale->SetGrayscaleAnimated(false);
}

void DeveloperPopup::ScheduleNotifications() {
    auto* session = Session(Context());
    auto* notifications = session != nullptr ? session->NotificationsService() : nullptr;
    if (notifications == nullptr) return;
    notifications->CancelAll();
    notifications->Schedule();
}

void DeveloperPopup::OnDebugSwitcher() {
    if (auto* context = Context())
        context->EventAggregator()->Trigger(std::make_shared<DebugSwitcher::DebugSwitcherStartEvent>());
    CloseSelf();
}

void DeveloperPopup::Restart() {
    if (auto* application = Context() != nullptr ? Context()->CommonApplication() : nullptr) application->Restart();
}

void DeveloperPopup::OnSoftReset() {
    CloseSelf();
    Restart();
}

void DeveloperPopup::OnToggleUIButtonClicked() {
    const std::vector<Engine::Canvas*> canvases = GetComponentsFromAllScenes<Engine::Canvas>(SceneObject()->Scene());
    const bool enable = !canvases.empty() && !canvases.front()->Enabled();
    for (Engine::Canvas* canvas : canvases) canvas->SetEnabled(enable);
    Quarrowe::Common::Popups::FloatingNotificationTextProvider::ShowText(
        std::string("UI ") + (enable ? "enabled" : "disabled") + "!", 2.0F);
}

void DeveloperPopup::OnNuvoIdButtonClicked() {
    if (auto* context = Context()) context->NewPopups().Open(Presentation::Popups::NuvoIdPopupParameters(nullptr));
    CloseSelf();
}

void DeveloperPopup::OnNews() {
    if (auto* context = Context()) context->NewPopups().Open(Presentation::UI::Popups::MessageBoardPopupParameters{});
    CloseSelf();
}

void DeveloperPopup::OnWeeklyTasks() {
    if (auto* context = Context()) context->NewPopups().Open(Presentation::UI::Popups::WeeklyTasksPopupParameters{});
    CloseSelf();
}

void DeveloperPopup::OnShowLocaCodesClicked() {
    if (auto* localization = Context() != nullptr ? Context()->LocalizationService() : nullptr)
        localization->SetShowTranslationCodes(!localization->ShowTranslationCodes());
    CloseSelf();
}

void DeveloperPopup::OnToggleDebugTexts() {
    auto* context = Context();
    if (context == nullptr || context->GameModel() == nullptr) return;
    if (auto* player = context->GetModel<Model::Player::IPlayerModel>()) player->ToggleDebugTexts();
}

// The click dispatch lets no failure escape a frame, so the test error is caught and logged here,
// as an exception, which exercises the error logging and crash reporting.
void DeveloperPopup::OnThrowError() {
    try {
        throw System::NullReferenceException();
    } catch (const std::exception& e) {
        Engine::Debug::DefaultLogger().LogException(e);
    }
}

void DeveloperPopup::OnDevCdn() { SwitchCdn(DeveloperEndpoints::ForConfiguredBackend().DevCdnUrl); }

void DeveloperPopup::OnProdCdn() { SwitchCdn(DeveloperEndpoints::ForConfiguredBackend().ProdCdnUrl); }

// A write that fails (a malformed override file, reported by the writer) restarts nothing.
void DeveloperPopup::SwitchCdn(const std::string& url) {
    if (url.empty()) {
        Log::Warning("No content-delivery endpoint is configured; nothing is written.", LogTag);
        return;
    }
    if (!WriteConfigXml("cdnUrl", url)) return;
    Restart();
}

bool DeveloperPopup::WriteConfigXml(const std::string& elementName, const std::string& value) {
    return SwitchEnvHelper::WriteConfigXml(elementName, value);
}

void DeveloperPopup::OnHideDebug() {
    for (const char* name : {"DeveloperButton", "PerformanceButton", "InfoText", "DebugLogPopup"}) {
        if (Engine::SceneObject* object = Engine::SceneObject::Find(name)) object->SetActive(false);
    }
}

void DeveloperPopup::OnShowRaycastTarget() {
    if (auto* object = EventSystemDebug.Get()) object->SetActive(!object->ActiveSelf());
}

void DeveloperPopup::OnButtonImpersonate() {
    auto* field = _impersonatePidInputField.Get();
    if (field == nullptr) return;
    std::int64_t playerId = 0;
    if (field->Text().empty() || !System::Int64::TryParse(field->Text(), playerId) || playerId < 1) return;
    const std::string configKey = Quarrowe::Common::EngineTools::RuntimeData::ConfigKey();
    const auto env = System::String::ToLowerInvariant(configKey).find("prod") != std::string::npos
                         ? PlayerToolClient::Env::PROD
                         : PlayerToolClient::Env::DEV;
    System::Forget(PlayerToolClient::Impersonate(
        playerId, env, [self = Engine::Ref<DeveloperPopup>(this)](const PlayerToolClient::PlayerToolResponse& response) {
            if (response.Error && !response.Error->empty()) return;
            if (!response.Data || response.Data->empty()) return;
            // The link carries a login token: it is handed to the next session in memory, never
            // written to the preference store.
            CV2Application::Networking::LoginContext::SetImpersonateLink(*response.Data);
            if (auto* popup = self.Get()) popup->Restart();
        }));
}

void DeveloperPopup::RemapReferences(const Engine::ReferenceMap& map) {
    map(ServerTime);
    map(CloseButton);
    map(GrayscaleOn);
    map(GrayscaleOff);
    map(NotificationsButton);
    map(TestVideoRewardButton);
    map(LaunchAdDebuggerButton);
    map(DebugSwitcherButton);
    map(SoftResetButton);
    map(ToggleUIButton);
    map(ShowFirstLayer);
    map(ShowSecondLayer);
    map(NuvoIdButton);
    map(News);
    map(ShowLocaCodesButton);
    map(ToggleDebugTextsButton);
    map(WeeklyTasksPopupButton);
    map(ThrowErrorButton);
    map(DisableTutorialButton);
    map(_regionButtonTemplate);
    map(_regionPanelContent);
    map(GlobalMapButtonTemplate);
    map(GlobalMapPanelContent);
    map(DevCDNButton);
    map(ProdCDNButton);
    map(HideDebugButton);
    map(TrainCinematicCameraButton);
    map(ShowRaycastTargetButton);
    map(EventSystemDebug);
    map(DialogSelector);
    map(DialogSelectorWindow);
    map(DialogDropdown);
    map(DialogCloseButton);
    map(StartDialogButton);
    map(_impersonatePidInputField);
    map(_impersonateButton);
}

} // namespace Game::Debug
