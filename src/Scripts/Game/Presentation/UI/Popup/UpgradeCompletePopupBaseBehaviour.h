#pragma once
// The base of the popups that confirm a finished building upgrade: the header, the old and the
// new level, and the claim button, whose click action the subclass binds to OnClaimClicked.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popup {

template <class TData>
class UpgradeCompletePopupBaseBehaviour : public CVPopup<TData> {
    using Base = CVPopup<TData>;

public:
    Engine::Ref<Engine::TextComponent> _headerText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _levelFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_headerText);
        map(_levelFromTo);
        map(_actionButton);
    }

    // Old and new value of one from-to row (sub-texts 0 and 1), then its layout aligned.
    static void SetFromTo(Quarrowe::Common::UxLibrary::UXLibBasicComponent* row, const std::string& from,
                          const std::string& to) {
        if (row == nullptr) return;
        auto& parts = row->SubComponents;
        if (parts.size() > 0)
            if (auto* text = parts[0].Text.Get()) text->SetText(from);
        if (parts.size() > 1)
            if (auto* text = parts[1].Text.Get()) text->SetText(to);
        if (auto* layout = row->Layout.Get()) layout->Align();
    }

protected:
    UpgradeCompletePopupBaseBehaviour() = default;
    UpgradeCompletePopupBaseBehaviour(const UpgradeCompletePopupBaseBehaviour&) = default;

    virtual void OnClaimClicked(bool isEnabled) = 0;

    void SetLevelFromTo(std::int32_t from, std::int32_t to) {
        SetFromTo(_levelFromTo.Get(), ::Utils::NumberExtensions::ToCV3Format(from),
                  ::Utils::NumberExtensions::ToCV3Format(to));
    }
};

} // namespace Game::Presentation::UI::Popup
