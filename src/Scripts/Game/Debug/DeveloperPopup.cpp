#include "Scripts/Game/Debug/DeveloperPopup.h"

#include <cstdint>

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
#include "Scripts/CV2Application/Networking/LoginContext.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Scripts/Game/Debug/DebugSwitcher.h"
#include "Scripts/Game/Debug/DeveloperEndpoints.h"
#include "Scripts/Game/Debug/PlayerToolClient.h"
#include "Scripts/Game/Debug/SwitchEnvHelper.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Notifications/NotificationsService.h"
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
    Wire(DebugSwitcherButton, Bound<&Self::OnDebugSwitcher>(this));
    Wire(SoftResetButton, Bound<&Self::OnSoftReset>(this));
    Wire(ToggleUIButton, Bound<&Self::OnToggleUIButtonClicked>(this));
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
    Wire(ShowRaycastTargetButton, Bound<&Self::OnShowRaycastTarget>(this));
    Wire(_impersonateButton, Bound<&Self::OnButtonImpersonate>(this));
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
    if (auto* context = Context()) context->EventAggregator()->Trigger(DebugSwitcher::DebugSwitcherStartEvent{});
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
    map(DebugSwitcherButton);
    map(SoftResetButton);
    map(ToggleUIButton);
    map(NuvoIdButton);
    map(News);
    map(ShowLocaCodesButton);
    map(ToggleDebugTextsButton);
    map(WeeklyTasksPopupButton);
    map(ThrowErrorButton);
    map(DisableTutorialButton);
    map(DevCDNButton);
    map(ProdCDNButton);
    map(HideDebugButton);
    map(ShowRaycastTargetButton);
    map(EventSystemDebug);
    map(_impersonatePidInputField);
    map(_impersonateButton);
}

} // namespace Game::Debug
