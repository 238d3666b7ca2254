#pragma once
// The scene component of the UI scene under which popups and faders are placed; it gives the
// popup library its settings and starts the popup manager when it is created.
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Popups/PopupsSettings.h"

namespace Quarrowe::Common::Popups {

class PopupsParent : public Engine::Cloneable<PopupsParent> {
public:
    const Engine::Ref<PopupsSettings>& Settings() const noexcept { return _settings; }
    void SetSettings(Engine::Ref<PopupsSettings> settings) { _settings = std::move(settings); }

    std::string TypeName() const override { return "PopupsParent"; }

protected:
    // PopupManager::Instance().Init(this).
    void Awake() override;

private:
    Engine::Ref<PopupsSettings> _settings;
};

} // namespace Quarrowe::Common::Popups
