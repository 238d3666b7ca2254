/*
 * Runs two survey cards over a shared base that shows the reward amount and binds the open button.
 * The demographic card opens a popup, while the gameplay card loads its link in a web view on a
 * scene object of its own. That view reports back through callbacks: the first good page turns the
 * screen to portrait, and a message with the completion path closes the view, plays the reward
 * animation and sends the survey-read command. Closing by the view's own button, the back key or
 * destruction of the card restores landscape without reward or command. _webView is the shared
 * state: it is set while a view is open and cleared on each way out.
 */
#include "Scripts/Game/Presentation/UI/SharedComponents/Cards/SurveyCards/SurveyCardBehaviours.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/SurveyDefinition.h"
#include "Scripts/Game/Model/Player/PlayerLevelCommands.h"
#include "Scripts/Game/Model/Survey/SurveyCommands.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popups/DemographicSurvey/DemographicSurveyPopupBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Cards {

namespace {
// Only web pages open in the view: a link of another scheme could reach local files or apps.
bool IsWebLink(const std::string& url) {
    const auto starts = [&url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            const char c = url[i];
            const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != prefix[i]) return false;
        }
        return true;
    };
    return starts("https://") || starts("http://");
}
} // namespace

void BaseSurveyCardBehaviour::BaseInit(std::int32_t rewardAmount) {
    if (auto* reward = _rewardComponent.Get(); reward != nullptr && reward->Text)
        reward->Text->SetText(::Utils::NumberExtensions::ToCV3Format(rewardAmount));
    if (auto* button = _openSurveyButton.Get()) {
        // The button keeps this action, so it holds a Ref instead of a bare this; a click after
        // the card is gone does nothing.
        button->SetOnClickAction([self = Engine::Ref<BaseSurveyCardBehaviour>(this)](bool isEnabled) {
            if (auto* card = self.Get()) card->OnClickOpenSurvey(isEnabled);
        });
    }
}

void DemographicSurveyCardBehaviour::Init() {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // The amount is the first value of the player setting; without definitions the card still gets
    // its button and shows 0.
    const std::int32_t amount =
        definitions != nullptr
            ? ::Definitions::DefinitionExtensions::GetSetting(
                  *definitions, "player", Game::Model::Player::PlayerAnswerDemographicSurveyCommand::GemRewardSetting)
                  ->Get(0)
            : 0;
    BaseInit(amount);
}

void DemographicSurveyCardBehaviour::OnClickOpenSurvey(bool) {
    PresentationContext* context = Context();
    if (context == nullptr) return;
    Require(context->Services().NewPopups).Open(Popups::DemographicSurveyPopupParameters{});
}

void GameplaySurveyCardBehaviour::Init(const Game::Model::Survey::SurveySessionData::SurveyData& surveyData) {
    PresentationContext* context = Context();
    // Unlike the demographic card, this one cannot do without a context: the survey definition
    // comes from it, and the click, the reward and GetSurveyId rely on what is stored here.
    if (context == nullptr) throw System::NullReferenceException();
    PresentationServices& services = context->Services();
    _surveyDefinition = Require(services.Definitions).Get<::Definitions::SurveyDefinition>(surveyData.DefinitionId.Id());
    _linkToOpen = surveyData.Link;
    const auto& rewards = _surveyDefinition->Rewards().Items();
    // Only the first reward's amount is shown, although CollectReward goes through all of them:
    // rewards of 50 and 20 show 50. No rewards show 0.
    BaseInit(rewards && !rewards->empty() ? rewards->front().Amount : 0);
    const auto translate = [&services](const std::string& key) {
        // Without a localization service the raw key is shown instead of a text.
        return services.Localization != nullptr ? services.Localization->Translate(key) : key;
    };
    if (auto* title = _titleText.Get()) title->SetText(translate(_surveyDefinition->TitleLocaKey));
    if (auto* description = _descriptionText.Get()) description->SetText(translate(_surveyDefinition->DescLocaKey));
}

const Game::Model::Identifiers::SurveyId& GameplaySurveyCardBehaviour::GetSurveyId() const {
    // Init must have run before the id is asked for; before that there is no definition to take it
    // from.
    if (_surveyDefinition == nullptr) throw System::InvalidOperationException("The survey card has no survey");
    return _surveyDefinition->Id();
}

void GameplaySurveyCardBehaviour::OnClickOpenSurvey(bool) { ShowSurveyViaWebView(_linkToOpen); }

void GameplaySurveyCardBehaviour::ShowSurveyViaWebView(const std::string& surveyURL) {
    if (!IsWebLink(surveyURL)) {
        Log::Error("Survey link is not a web page: " + surveyURL, LogTag);
        return;
    }
    // Only one view is open at a time. Overwriting _webView without closing first would leave the
    // old view's holder with nothing to destroy it.
    if (_webView) CloseWebView();
    auto* holder = Engine::SceneObject::Create("SurveyWebView");
    auto* view = holder->AddComponent<Platform::WebView>();
    _webView = view;
    view->Toolbar.NavigationButtonsHidden = true;
    view->Toolbar.DoneButtonText = "Close";
    view->Toolbar.Title = "Corvale 3";
    view->Toolbar.Shown = true;
    view->Frame = Engine::Rect{0.0F, 0.0F, static_cast<float>(Engine::Screen::Width()),
                               static_cast<float>(Engine::Screen::Height())};
    // The view sits on its own scene object and can call back after the card is gone, so the
    // callbacks share a Ref and check it each time.
    const auto self = Engine::Ref<GameplaySurveyCardBehaviour>(this);
    view->OnPageFinished = [self](int statusCode, const std::string& url) {
        if (auto* card = self.Get()) card->OnPageFinished(statusCode, url);
    };
    view->OnOrientationChanged = [self](Engine::ScreenOrientation orientation) {
        if (auto* card = self.Get()) card->OnOrientationChanged(orientation);
    };
    view->OnShouldClose = [self] {
        auto* card = self.Get();
        // With no card left to decide, the view is allowed to close.
        return card == nullptr || card->OnShouldClose();
    };
    view->OnMessageReceived = [self](const Platform::WebViewMessage& message) {
        if (auto* card = self.Get()) card->OnMessageReceived(message);
    };
    // Reset for each opened view and before Load, so that the first page of this survey turns the
    // screen again. The callbacks are also in place by now, so no early page event is missed.
    _firstPageSeen = false;
    view->Load(surveyURL);
    view->Show(false, ShowDuration);
}

void GameplaySurveyCardBehaviour::OnPageFinished(int statusCode, const std::string& url) {
    // Only the first page with status 200 counts. A 404 followed by a 200 turns the screen at the
    // 200, and later pages of the survey leave the orientation alone.
    if (statusCode != 200 || _firstPageSeen) return;
    Log::Debug("OnPageFinished [url: " + url + "]", LogTag);
    SetScreenOrientationToPortrait();
    _firstPageSeen = true;
}

void GameplaySurveyCardBehaviour::OnOrientationChanged(Engine::ScreenOrientation orientation) {
    const int a = Engine::Screen::Width();
    const int b = Engine::Screen::Height();
    const bool portrait = orientation == Engine::ScreenOrientation::Portrait ||
                          orientation == Engine::ScreenOrientation::PortraitUpsideDown;
    // Taking the smaller and larger side makes the result independent of whether the screen size
    // has already been swapped. With 1920 by 1080 reported, portrait gives 1080 by 1920 and
    // landscape 1920 by 1080. Anything but the two portrait values counts as landscape.
    const int width = portrait ? std::min(a, b) : std::max(a, b);
    const int height = portrait ? std::max(a, b) : std::min(a, b);
    Log::Debug(System::String::Format("OnOrientationChanged [orientation: {0}],[width: {1}],[height: {2}]",
                                      std::string(Engine::ToString(orientation)), width, height),
               LogTag);
    if (auto* view = _webView.Get())
        view->Frame = Engine::Rect{0.0F, 0.0F, static_cast<float>(width), static_cast<float>(height)};
}

bool GameplaySurveyCardBehaviour::OnShouldClose() {
    Log::Debug("OnShouldClose", LogTag);
    // The closed view goes with its holder.
    if (auto* view = _webView.Get()) Engine::Object::Destroy(view->SceneObject());
    // Cleared so that Update and OnDestroy no longer see an open view and do not close it a second
    // time.
    _webView = {};
    SetScreenOrientationToLandscape();
    return true;
}

void GameplaySurveyCardBehaviour::OnMessageReceived(const Platform::WebViewMessage& message) {
    Log::Debug(System::String::Format("OnMessageReceived Path: {0} RawMessage: {1} Count: {2}", message.Path,
                                      message.RawMessage, static_cast<std::int32_t>(message.Args.size())),
               LogTag);
    // Other messages are only logged; the survey stays open.
    if (message.Path != CompletePath) return;
    SetScreenOrientationToLandscape();
    // The message came from the view that is closed here, so its fields are read before this point
    // and not after.
    CloseWebView();
    CollectReward();
    PresentationContext* context = Context();
    if (context == nullptr || _surveyDefinition == nullptr) return;
    // Reached only on completion, after the animation has been started; leaving the survey early
    // never sends it.
    Require(context->Services().CommandProcessor).Process(Game::Model::Survey::SurveyReadInput{_surveyDefinition->Id()});
}

void GameplaySurveyCardBehaviour::CloseWebView() {
    Log::Debug("CloseWebView", LogTag);
    // Harmless when no view is open: the orientation is set again and there is nothing to destroy.
    SetScreenOrientationToLandscape();
    if (auto* view = _webView.Get()) Engine::Object::Destroy(view->SceneObject());
    _webView = {};
}

void GameplaySurveyCardBehaviour::CollectReward() {
    if (_surveyDefinition == nullptr) return;
    const auto& rewards = _surveyDefinition->Rewards().Items();
    if (rewards) CollectRewardAnimation(*rewards);
}

void GameplaySurveyCardBehaviour::CollectRewardAnimation(const std::vector<Game::Model::ValueObjects::Item>& rewards) {
    PresentationContext* context = Context();
    auto* collect = context != nullptr ? context->Services().CollectManager : nullptr;
    if (collect == nullptr) return;
    auto* reward = _rewardComponent.Get();
    // The animation starts from the reward icon; without one the source is null and Play is still
    // called.
    Engine::Transform* source = reward != nullptr && reward->Image ? reward->Image->Transform() : nullptr;
    for (const auto& item : rewards) {
        // Only materials are animated, since Value is read as a material id. A material of 50 next
        // to an item of another category gives one animation, for 50.
        if (item.Id != ::Definitions::ItemCategoryEnum::material) continue;
        collect->Play(Game::Model::Identifiers::MaterialId(item.Value), source, nullptr, item.Amount, 0.0F);
    }
}

void GameplaySurveyCardBehaviour::SetScreenOrientationToLandscape() {
    // The order matters: the first call turns the screen out of portrait, the second gives control
    // back to auto rotation. Swapped, the screen would stay locked to LandscapeLeft.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::AutoRotation);
}

void GameplaySurveyCardBehaviour::SetScreenOrientationToPortrait() {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
}

void GameplaySurveyCardBehaviour::Update() {
    // Escape is how the Android back button arrives. Without an open view the key is ignored here.
    if (!_webView || !Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    Log::Debug("Back Button was clicked.", LogTag);
    CloseWebView();
}

void GameplaySurveyCardBehaviour::OnDestroy() {
    // The view's holder is a separate scene object, so it would outlive the card and leave the
    // screen in portrait.
    if (_webView) CloseWebView();
}

} // namespace Game::Presentation::UI::Cards
