#pragma once
// What a confirmation popup shows: its description, header and confirm button. The popup hands
// its context and references to Init when it opens, calls Update once per frame while it is open
// and Dispose when it has closed; one strategy serves one showing.
#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationReferences.h"

namespace Game::Presentation {
class PresentationContext;
}

namespace Game::Presentation::UI::Popups {

class ConfirmationStrategy {
public:
    static constexpr const char* DefaultButtonKey = "GUI019";

    virtual ~ConfirmationStrategy() = default;

    std::string DescriptionText;
    // Set by Init; null before.
    PresentationContext* Context = nullptr;
    ConfirmationReferences* References = nullptr;

    virtual void Init(PresentationContext* context, ConfirmationReferences& references);
    virtual void Update() {}
    virtual void Dispose() {}

protected:
    explicit ConfirmationStrategy(std::string descriptionText) : DescriptionText(std::move(descriptionText)) {}

    // The plain button with the label (the translation of "GUI019" when none is given) confirming.
    void InitConfirmButton(const std::optional<std::string>& label = std::nullopt);
    // The gem button with a price of that many gems confirming; it asks no confirmation of its own
    // and offers a player short of gems the missing ones.
    void InitGemsButton(std::int32_t amount);
    void HideConfirmButton();
    void HideGemsButton();
    void SetDescription(const std::string& text);
};

} // namespace Game::Presentation::UI::Popups
