#pragma once
// The signed-in content: the main tab holding its own tabs view (rewards, games, profile and the
// pages reached from them), the maker's other games, the FAQ page reachable from every screen,
// and the feedback and deletion pages, which open the support site at their node.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/Routine.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "Quarrowe.Common.NuvoId/UI/TabsView.h"
#include "Quarrowe.Common.Utils/Flipper.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitter.h"
#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"

namespace Quarrowe::Common::NuvoId::UI {

enum class MainTabId : int { rewards = 0, games = 1, player_profile = 2 };
const char* MainTabIdName(MainTabId id) noexcept;

struct ScreenId {
    static constexpr const char* Login = "login";
    static constexpr const char* Main = "main";
    static constexpr const char* Faq = "faq";
    static constexpr const char* NewsfilterOptions = "newsfilter_options";
    static constexpr const char* PlayerProfile = "player_profile";
};

struct NuvoIdSupportNode {
    static constexpr const char* Delete = "delete";
    static constexpr const char* Feedback = "feedback";
};

// The main content's tabs view.
class NuvoIdTabView : public Engine::Cloneable<NuvoIdTabView, TabsViewOf<LoginContext>> {
public:
    std::string TypeName() const override { return "NuvoIdTabView"; }
};

class MainTab : public Engine::Cloneable<MainTab, TabViewOf<LoginContext>> {
public:
    Engine::Ref<TabsViewOf<LoginContext>> _tabsView;

    void Init() override { Init(MainTabId::rewards); }
    void Init(MainTabId tab);
    // Shows the inner page again, so it refreshes whenever the main tab is shown.
    void OnShow() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_tabsView);
    }
    std::string TypeName() const override { return "MainTab"; }
};

class GameCardBehaviour : public Engine::Cloneable<GameCardBehaviour> {
public:
    Engine::Ref<Engine::Button> _installButton;
    Engine::Ref<Engine::SceneObject> _linkedVisual;
    std::string _onelink;
    std::string _projectCode;

    const std::string& ProjectCode() const noexcept { return _projectCode; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_installButton);
        map(_linkedVisual);
    }
    std::string TypeName() const override { return "GameCardBehaviour"; }

protected:
    void Start() override;

private:
    void OnInstall();
};

class GamesTab : public Engine::Cloneable<GamesTab, TabViewOf<LoginContext>> {
public:
    std::vector<Engine::Ref<GameCardBehaviour>> _gamesTabs;

    // Hides the first card of this game itself.
    void Init() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_gamesTabs);
    }
    std::string TypeName() const override { return "GamesTab"; }
};

class FAQuestionBehaviour : public Engine::Cloneable<FAQuestionBehaviour> {
public:
    Engine::Ref<Utils::Flipper> _arrowFlipper;
    Engine::Ref<Utils::TextFitterBehaviour> _textFitter;
    Engine::Ref<Engine::SceneObject> _content;
    Engine::Ref<Engine::Button> _button;
    std::function<void()> _expandCallback;

    void Init(std::function<void()> expandCallback);
    void SetExpand(bool expanded);
    // Expands a collapsed answer or collapses an open one; the callback runs a frame later.
    void Toggle();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_arrowFlipper);
        map(_textFitter);
        map(_content);
        map(_button);
    }
    std::string TypeName() const override { return "FAQuestionBehaviour"; }

private:
    Engine::Routine NotifyAsync();
};

class FaqTab : public Engine::Cloneable<FaqTab, TabView> {
public:
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Utils::LayoutSizeFitter> _sizeFitter;
    Engine::Ref<Engine::Button> _specialBackButton;
    std::function<void()> _faqBackButtonAction;

    void Init(std::function<void()> backButtonAction) { _faqBackButtonAction = std::move(backButtonAction); }
    void Init() override;
    void UpdateSizes();
    // Size recalculations asked for by the questions (a count for tests and layout checks).
    int SizeUpdates() const noexcept { return _sizeUpdates; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_content);
        map(_sizeFitter);
        map(_specialBackButton);
    }
    std::string TypeName() const override { return "FaqTab"; }

private:
    void OnSpecialBack();
    int _sizeUpdates = 0;
};

class FeedbackTab : public Engine::Cloneable<FeedbackTab, TabViewOf<LoginContext>> {
public:
    Engine::Ref<Engine::Button> _supportButton;

    void OnShow() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_supportButton);
    }
    std::string TypeName() const override { return "FeedbackTab"; }

private:
    void OnSupport();
};

// Opens the support page of the deletion node; deletes nothing itself.
class DeleteAccountTab : public Engine::Cloneable<DeleteAccountTab, TabViewOf<LoginContext>> {
public:
    Engine::Ref<Engine::Button> _deleteLinkButton;

    void Init() override;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_deleteLinkButton);
    }
    std::string TypeName() const override { return "DeleteAccountTab"; }

private:
    void OnDelete();
};

} // namespace Quarrowe::Common::NuvoId::UI
