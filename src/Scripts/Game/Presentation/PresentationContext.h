#pragma once
// The presentation layer's context, the last one the application adds. Managers, localization and
// the plain presentation objects' static context join it later.
#include <memory>
#include <string_view>

#include "Quarrowe.Common.Application/Context/ModuleContext.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"

namespace Quarrowe {
class CorvaleApplication;
}
namespace Game::Model {
class GameModelContext;
}

namespace Game::Presentation {

class PresentationContext : public Quarrowe::Common::ModuleContext<Quarrowe::CorvaleApplication> {
public:
    static constexpr std::string_view LogTag = "PresentationContext";

    // Taken from the application in Init; null before.
    Game::Model::GameModelContext* GameModel() const noexcept { return _gameModel; }

    // The services scene components reach through the context, handed in by whoever builds them
    // until the context creates its own managers. Reading one that is not set fails with
    // NullReferenceException; Dispose drops them.
    Quarrowe::Common::Popups::IPopupManager& NewPopups() const { return Checked(_newPopups); }
    void SetNewPopups(std::shared_ptr<Quarrowe::Common::Popups::IPopupManager> value) { _newPopups = std::move(value); }
    INotificationManager& Notifications() const { return Checked(_notifications); }
    void SetNotifications(std::shared_ptr<INotificationManager> value) { _notifications = std::move(value); }
    IAssetManager& Assets() const { return Checked(_assets); }
    void SetAssets(std::shared_ptr<IAssetManager> value) { _assets = std::move(value); }
    Quarrowe::Common::Localization::ILocalizationProvider& Localization() const { return Checked(_localization); }
    bool HasLocalization() const noexcept { return _localization != nullptr; }
    void SetLocalization(std::shared_ptr<Quarrowe::Common::Localization::ILocalizationProvider> value) {
        _localization = std::move(value);
    }

    void Dispose() override;

protected:
    void Init() override;

private:
    template <class T>
    static T& Checked(const std::shared_ptr<T>& service) {
        if (service == nullptr) ThrowMissingService();
        return *service;
    }
    [[noreturn]] static void ThrowMissingService();

    Game::Model::GameModelContext* _gameModel = nullptr;
    std::shared_ptr<Quarrowe::Common::Popups::IPopupManager> _newPopups;
    std::shared_ptr<INotificationManager> _notifications;
    std::shared_ptr<IAssetManager> _assets;
    std::shared_ptr<Quarrowe::Common::Localization::ILocalizationProvider> _localization;
};

} // namespace Game::Presentation
