#pragma once
// "ux_testing": an empty popup the developers open by id to try layouts in.
#include <string>
#include <string_view>

#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

struct UXTestingPopupParameters {
    static constexpr std::string_view PopupId = "ux_testing";
};

class UXTestingPopup final : public Engine::Cloneable<UXTestingPopup, UI::Popup::CVPopup<UXTestingPopupParameters>> {
public:
    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(UXTestingPopupParameters::PopupId); }
    std::string TypeName() const override { return "UXTestingPopup"; }

protected:
    void Init() override {}
};

} // namespace Game::Presentation::UI::Popups
