/*
 * Declares two components that act on a button of their own scene object. The first looks the
 * button up once and keeps no reference to it; the second stores it and therefore has a reference
 * to remap.
 */
#pragma once
// Template buttons that open backend addresses: a configurable endpoint key, and the privacy page.
// Both substitute the client language for ":language:".
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class OpenUrlButtonBehaviour final
    : public Engine::Cloneable<OpenUrlButtonBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    OpenUrlButtonBehaviour() = default;
    OpenUrlButtonBehaviour(const OpenUrlButtonBehaviour&) = default;

    // Set on the template.
    std::string _backendUrlKey;

    void OnButtonClicked();
    std::string TypeName() const override { return "OpenUrlButtonBehaviour"; }

protected:
    void Awake() override;
};

class OpenPrivacySettings final
    : public Engine::Cloneable<OpenPrivacySettings, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Used as the key when ShowConsentSettings returns false; it is fixed in code, unlike the
    // template's _backendUrlKey.
    static constexpr const char* PrivacyUrlKey = "localized_privacy";

    OpenPrivacySettings() = default;
    OpenPrivacySettings(const OpenPrivacySettings&) = default;

    void OnClick();
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "OpenPrivacySettings"; }

protected:
    void Start() override;

private:
    // Empty until Start, and still empty afterwards if the scene object carries no button; no
    // handler is bound then.
    Engine::Ref<Engine::Button> _button;
};

} // namespace Game::Presentation::UI::Popups
