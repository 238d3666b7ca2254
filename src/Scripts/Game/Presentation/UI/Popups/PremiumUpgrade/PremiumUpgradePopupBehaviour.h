#pragma once
// "premium_upgrade": the header and the info as given, the level change, and the confirm button
// with the price (or the free text without the price icon). Any tap on confirm runs the caller's
// action once and closes the popup.
#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/PremiumUpgradePopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popups/PremiumUpgrade/UpgradeFromToItem.h"

namespace Game::Presentation::UI::Popups {

class PremiumUpgradePopupBehaviour final
    : public Engine::Cloneable<PremiumUpgradePopupBehaviour, UI::Popup::CVPopup<PremiumUpgradePopupParameters>> {
    using Base = UI::Popup::CVPopup<PremiumUpgradePopupParameters>;

public:
    static constexpr const char* FreeKey = "GUI148";

    PremiumUpgradePopupBehaviour() = default;
    PremiumUpgradePopupBehaviour(const PremiumUpgradePopupBehaviour& other)
        : Cloneable(other), _headerText(other._headerText), _infoText(other._infoText),
          _confirmButton(other._confirmButton), _upgradeItem(other._upgradeItem) {}

    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Engine::TextComponent> _infoText;
    // Its first sub-component holds the price text and the price icon.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _confirmButton;
    Engine::Ref<UpgradeFromToItem> _upgradeItem;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(PremiumUpgradePopupParameters::PopupId); }
    void OnConfirmClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_headerText);
        map(_infoText);
        map(_confirmButton);
        map(_upgradeItem);
    }
    std::string TypeName() const override { return "PremiumUpgradePopupBehaviour"; }

protected:
    void Init() override;

private:
    std::function<void()> _onConfirm;
};

} // namespace Game::Presentation::UI::Popups
