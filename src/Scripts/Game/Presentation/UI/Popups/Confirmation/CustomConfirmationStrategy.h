#pragma once
// A description, a header and the plain confirm button with its own label (the translation of
// "GUI019" when none is given).
#include <optional>

#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationStrategy.h"

namespace Game::Presentation::UI::Popups {

class CustomConfirmationStrategy final : public ConfirmationStrategy {
public:
    CustomConfirmationStrategy(std::string descriptionText, std::string headerText,
                               std::optional<std::string> buttonText)
        : ConfirmationStrategy(std::move(descriptionText)), _buttonText(std::move(buttonText)),
          _headerText(std::move(headerText)) {}

    void Init(PresentationContext* context, ConfirmationReferences& references) override {
        ConfirmationStrategy::Init(context, references);
        InitConfirmButton(_buttonText);
        if (auto* header = references.HeaderText.Get()) header->SetText(_headerText);
    }

private:
    std::optional<std::string> _buttonText;
    std::string _headerText;
};

} // namespace Game::Presentation::UI::Popups
