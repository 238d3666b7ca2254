/*
 * Declares the tabs and widgets as cloneable scene components whose linked objects are public
 * references, remapped when a component is copied. The widgets know nothing of the tabs: the
 * colour view reports through a callback and the switch through an event. The tabs take the
 * session from their context and push values into the widgets.
 */
#pragma once
// The signed-in player's profile (e-mail, user name, avatar) and the newsletter categories, with
// their pieces: the avatar view, the colour swatch and the switch button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.NuvoId/LoginContext.h"
#include "Quarrowe.Common.NuvoId/UI/TabView.h"
#include "Quarrowe.Common.Utils/LayoutSizeFitter.h"
#include "System/Event.h"
#include "System/Task.h"

namespace Quarrowe::Common::NuvoId::UI {

// Shows the image at its URL, downloaded through the account service's binary read whenever the
// view is enabled or given a URL.
class AvatarView : public Engine::Cloneable<AvatarView> {
public:
    Engine::Ref<Engine::Image> _avatarImage;
    // Kept even when a load is not possible yet, so that enabling the view can start it later.
    std::string _url;
    // The download client; without one nothing is loaded.
    Backend::NuvoIdApi* _api = nullptr;

    void Init(const std::string& url) { LoadImage(url); }
    void LoadImage(const std::string& url) {
        // Stored before the attempt, because LoadImage() reads the member and may return early on
        // an inactive view.
        _url = url;
        LoadImage();
    }
    void LoadImage();

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_avatarImage); }
    std::string TypeName() const override { return "AvatarView"; }

protected:
    void OnEnable() override { LoadImage(); }
};

// Pairs an id with a colour and hands both to its callback on a click. The image holds the colour;
// there is no separate field for it.
class CharacterColorView : public Engine::Cloneable<CharacterColorView> {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Button> _button;
    std::string _id;
    std::function<void(const std::string&, const Engine::Color&)> _onClicked;

    void Init(std::string id, const Engine::Color& color,
              std::function<void(const std::string&, const Engine::Color&)> onClicked);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_image);
        map(_button);
    }
    std::string TypeName() const override { return "CharacterColorView"; }

private:
    void OnClick();
};

// Binds its buttons once in Init and refreshes texts and avatar on each OnShow, so a profile
// changed in between appears at the next show.
class PlayerProfileTab : public Engine::Cloneable<PlayerProfileTab, TabViewOf<LoginContext>> {
public:
    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Engine::TextComponent> _nuvoIdText;
    Engine::Ref<AvatarView> _avatarView;
    Engine::Ref<Utils::LayoutSizeFitter> _sizeFitter;
    Engine::Ref<Engine::Button> _freeNuvoCoinsButton;
    Engine::Ref<Engine::Button> _accountSettingsButton;
    Engine::Ref<Engine::Button> _copyButton;

    void Init() override;
    void OnShow() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_nameText);
        map(_nuvoIdText);
        map(_avatarView);
        map(_sizeFitter);
        map(_freeNuvoCoinsButton);
        map(_accountSettingsButton);
        map(_copyButton);
    }
    std::string TypeName() const override { return "PlayerProfileTab"; }

private:
    // Also subscribed to the context's configuration event while the avatar URL is unknown.
    void SetAvatar();
    void OnCopy();
    void OnAccountSettings();
};

// A switch with two independent flags: IsAllowed is the player's choice, IsEnabled says whether it
// can be clicked. Init has to run before use, since it sets the category and choice and binds the
// click.
class SwitchButtonBehaviour : public Engine::Cloneable<SwitchButtonBehaviour> {
public:
    SwitchButtonBehaviour() = default;
    // Subscribers of a copy are not copied.
    SwitchButtonBehaviour(const SwitchButtonBehaviour& other)
        : Cloneable(other), _descriptionText(other._descriptionText), _button(other._button), _onIcon(other._onIcon),
          _offIcon(other._offIcon), _disabledIcon(other._disabledIcon) {}

    Engine::Ref<Engine::TextComponent> _descriptionText;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::SceneObject> _onIcon;
    Engine::Ref<Engine::SceneObject> _offIcon;
    Engine::Ref<Engine::SceneObject> _disabledIcon;
    // Key of the marketing category this switch stands for; empty for the main newsletter option.
    std::string Category;
    // Like the category and IsEnabled, not taken over by the copy constructor: a copy starts with
    // false until Init sets it.
    bool IsAllowed = false;
    bool IsEnabled = false;
    // Raised by ToggleState alone, with the switch itself as argument. Init and SetEnabled change
    // the state silently.
    System::Event<SwitchButtonBehaviour*> OnStateChanged;

    void Init(std::string category, const std::string& text, bool isAllowed);
    void SetEnabled(bool enabled);
    void ToggleState();
    void UpdateVisuals();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_descriptionText);
        map(_button);
        map(_onIcon);
        map(_offIcon);
        map(_disabledIcon);
    }
    std::string TypeName() const override { return "SwitchButtonBehaviour"; }

protected:
    void OnDisable() override;
};

// Builds one main switch for marketing consent and one per configured category. Edits go to the
// session immediately and to the account service on confirmation.
class NewsletterOptionsTab : public Engine::Cloneable<NewsletterOptionsTab, TabViewOf<LoginContext>> {
public:
    // Translation key of the main option's text; the key itself is shown when the context has no
    // localization.
    static constexpr const char* NewsletterLoca = "NUVI035";
    static constexpr const char* LogTag = "NewsletterTab";

    // Also identifies the pool's objects: switches are retrieved and returned under this template,
    // so both calls have to use the same one.
    Engine::Ref<SwitchButtonBehaviour> _optionTemplate;
    Engine::Ref<Engine::UIRect> _optionsParent;
    Engine::Ref<Engine::UIRect> _confirmationHolder;
    Engine::Ref<Utils::LayoutSizeFitter> _sizeFitter;
    Engine::Ref<Engine::Button> _confirmButton;

    void OnShow() override;
    // Null until the list has been built, or when the template or parent is not linked.
    SwitchButtonBehaviour* MainOption() const noexcept { return _mainNewsletterOption.Get(); }
    const std::vector<Engine::Ref<SwitchButtonBehaviour>>& Options() const noexcept { return _options; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        TabView::RemapReferences(map);
        map(_optionTemplate);
        map(_optionsParent);
        map(_confirmationHolder);
        map(_sizeFitter);
        map(_confirmButton);
    }
    std::string TypeName() const override { return "NewsletterOptionsTab"; }

private:
    // Repeats the whole show, which removes the subscription and then builds the list.
    void OnConfigLoaded() { OnShow(); }
    void BuildOptions();
    // Returns a subscribed switch placed under the options parent, or null if none can be had;
    // callers must check.
    SwitchButtonBehaviour* TakeOption();
    void OnOptionChanged(SwitchButtonBehaviour* option);
    void OnConfirm() { System::Forget(ConfirmAsync()); }
    System::Task<> ConfirmAsync();
    // The session's account profile; none without one.
    std::optional<Backend::NuvoIdProfile> AccountProfile() const;
    // Call only after AccountProfile has returned a value.
    void StoreAccountProfile(const Backend::NuvoIdProfile& profile);

    Engine::Ref<SwitchButtonBehaviour> _mainNewsletterOption;
    // Category switches in configuration order, without the main one. Rebuilt on each show, so
    // references taken earlier may point to reused switches.
    std::vector<Engine::Ref<SwitchButtonBehaviour>> _options;
};

} // namespace Quarrowe::Common::NuvoId::UI
