#pragma once
// The market's survey cards: the game's own demographic questionnaire (opens its popup) and an
// external survey page shown in an embedded web view over the whole screen. Only the page's
// "complete" message grants the reward: the card closes the page, flies the rewards to the HUD
// and sends "Survey:Read". The page turns the screen to portrait once its first page has loaded;
// every way of closing it turns the screen back.
#include <string>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Platform/WebView.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/Survey/SurveySessionData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Definitions {
class SurveyDefinition;
}

namespace Game::Presentation::UI::Cards {

class BaseSurveyCardBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _openSurveyButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _timer;

    virtual void OnClickOpenSurvey(bool isEnabled) = 0;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_rewardComponent);
        map(_openSurveyButton);
        map(_timer);
    }

protected:
    BaseSurveyCardBehaviour() = default;
    BaseSurveyCardBehaviour(const BaseSurveyCardBehaviour& other)
        : NuvoEngineBehavior(other), _rewardComponent(other._rewardComponent),
          _openSurveyButton(other._openSurveyButton), _timer(other._timer) {}
    void BaseInit(std::int32_t rewardAmount);
};

class DemographicSurveyCardBehaviour final
    : public Engine::Cloneable<DemographicSurveyCardBehaviour, BaseSurveyCardBehaviour> {
public:
    // The reward amount of the "player" setting "demographic_survey_gem_reward_amount" (0 without).
    void Init();
    // Opens the demographic survey popup on any tap.
    void OnClickOpenSurvey(bool isEnabled) override;
    std::string TypeName() const override { return "DemographicSurveyCardBehaviour"; }
};

class GameplaySurveyCardBehaviour final
    : public Engine::Cloneable<GameplaySurveyCardBehaviour, BaseSurveyCardBehaviour> {
public:
    static constexpr const char* LogTag = "GameplaySurveyCardBehaviour";
    static constexpr const char* CompletePath = "complete";
    static constexpr float ShowDuration = 0.4F;

    GameplaySurveyCardBehaviour() = default;
    // The template's slots; a copy shows no survey and no page.
    GameplaySurveyCardBehaviour(const GameplaySurveyCardBehaviour& other)
        : Cloneable(other), _titleText(other._titleText), _descriptionText(other._descriptionText) {}

    Engine::Ref<Engine::TextComponent> _titleText;
    Engine::Ref<Engine::TextComponent> _descriptionText;

    void Init(const Game::Model::Survey::SurveySessionData::SurveyData& surveyData);
    const Game::Model::Identifiers::SurveyId& GetSurveyId() const;
    // Opens the survey's page on any tap.
    void OnClickOpenSurvey(bool isEnabled) override;
    void ShowSurveyViaWebView(const std::string& surveyURL);
    void CloseWebView();
    void CollectReward();
    void CollectRewardAnimation(const std::vector<Game::Model::ValueObjects::Item>& rewards);
    void SetScreenOrientationToLandscape();
    void SetScreenOrientationToPortrait();
    // The open page; null while closed.
    Platform::WebView* WebView() const { return _webView.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        BaseSurveyCardBehaviour::RemapReferences(map);
        map(_titleText);
        map(_descriptionText);
    }
    std::string TypeName() const override { return "GameplaySurveyCardBehaviour"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPageFinished(int statusCode, const std::string& url);
    void OnOrientationChanged(Engine::ScreenOrientation orientation);
    bool OnShouldClose();
    void OnMessageReceived(const Platform::WebViewMessage& message);

    Engine::Ref<Platform::WebView> _webView;
    std::shared_ptr<const ::Definitions::SurveyDefinition> _surveyDefinition;
    std::string _linkToOpen;
    bool _firstPageSeen = false;
};

} // namespace Game::Presentation::UI::Cards
