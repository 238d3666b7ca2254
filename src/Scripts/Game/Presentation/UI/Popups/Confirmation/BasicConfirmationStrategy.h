#pragma once
// A description and the plain confirm button labelled with the translation of "GUI019".
#include "Scripts/Game/Presentation/UI/Popups/Confirmation/ConfirmationStrategy.h"

namespace Game::Presentation::UI::Popups {

class BasicConfirmationStrategy final : public ConfirmationStrategy {
public:
    explicit BasicConfirmationStrategy(std::string descriptionText) : ConfirmationStrategy(std::move(descriptionText)) {}

    void Init(PresentationContext* context, ConfirmationReferences& references) override {
        ConfirmationStrategy::Init(context, references);
        InitConfirmButton();
        SetDescription(DescriptionText);
    }
};

} // namespace Game::Presentation::UI::Popups
