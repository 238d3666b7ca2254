#pragma once
// Small parts of the account screens: the page dots of a pager, a button that opens a tab with a
// way back, the error panel of the login tabs and the localized text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.NuvoId/INuvoIdLocalization.h"
#include "Quarrowe.Common.NuvoId/UI/TabsView.h"
#include "Quarrowe.Common.Utils/TextFitterBehaviour.h"

namespace Quarrowe::Common::NuvoId::UI {

class TabPager : public Engine::Cloneable<TabPager> {
public:
    std::vector<Engine::Ref<Engine::Toggle>> _toggles;

    // Every toggle off but the one at index, without raising their change events.
    void Select(const Engine::Ref<Engine::UIRect>& rect, int index);
    // The first toggle that is on; -1 when none is.
    int GetSelectIndex() const;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_toggles); }
    std::string TypeName() const override { return "TabPager"; }
};

class OpenTabButtonBehaviour : public Engine::Cloneable<OpenTabButtonBehaviour> {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<TabsView> _tabsView;
    std::string _tabId;

    void OpenTab();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_button);
        map(_tabsView);
    }
    std::string TypeName() const override { return "OpenTabButtonBehaviour"; }

protected:
    void Awake() override;
};

class ErrorMessageView : public Engine::Cloneable<ErrorMessageView> {
public:
    Engine::Ref<Engine::SceneObject> _errorMessage;
    Engine::Ref<Engine::TextComponent> _errorText;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Utils::TextFitterBehaviour> _textFitterBehaviour;

    // The panel shows exactly when text is given (an empty text shows an empty panel).
    void ShowError(const std::optional<std::string>& text);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_errorMessage);
        map(_errorText);
        map(_closeButton);
        map(_textFitterBehaviour);
    }
    std::string TypeName() const override { return "ErrorMessageView"; }

protected:
    void Awake() override;

private:
    void Hide();
};

// The text of the component on the same object, translated through the localization of the last
// login context made (held weakly: once that context is gone, texts stay as they are).
class NuvoIdLocalizationBehaviour : public Engine::Cloneable<NuvoIdLocalizationBehaviour> {
public:
    std::string TranslationId;

    static void SetLocalization(std::shared_ptr<const INuvoIdLocalization> localization);
    static std::shared_ptr<const INuvoIdLocalization> Localization();

    void UpdateText();
    std::string TypeName() const override { return "NuvoIdLocalizationBehaviour"; }

protected:
    void Start() override;
    void OnEnable() override { UpdateText(); }

private:
    Engine::Ref<Engine::TextComponent> _textField;
};

} // namespace Quarrowe::Common::NuvoId::UI
