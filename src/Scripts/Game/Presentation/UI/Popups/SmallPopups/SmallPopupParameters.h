#pragma once
// The parameters of the small popups whose records live with them: the intro, the text input, the
// generic information, the full bank notice and the welcome text. The records with a parameterless
// construction can also be opened by id alone.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"

namespace Game::Presentation::UI::Popups {

struct IntroPopupParameters {
    static constexpr std::string_view PopupId = "intro";
    explicit IntroPopupParameters(std::string assetName) : AssetName(std::move(assetName)) {}
    // Carried; the template holds the content.
    std::string AssetName;
};

// The welcome text: a translated title and a text revealed letter by letter.
struct WelcomeParameters {
    static constexpr std::string_view PopupId = "welcome";
    WelcomeParameters(std::string titleLocaKey, std::string textLocaKey)
        : TitleLocaKey(std::move(titleLocaKey)), TextLocaKey(std::move(textLocaKey)) {}
    std::string TitleLocaKey;
    std::string TextLocaKey;
};

// The level the player has reached and its rewards.
struct PlayerLevelUpPopupParameters {
    static constexpr std::string_view PopupId = "player_level_up";
    PlayerLevelUpPopupParameters(std::int32_t level, std::vector<Game::Model::ValueObjects::Item> rewards)
        : Level(level), Rewards(std::move(rewards)) {}
    std::int32_t Level = 0;
    std::vector<Game::Model::ValueObjects::Item> Rewards;
};

struct FullBankPopupParameters {
    static constexpr std::string_view PopupId = "full_bank";
};

struct InputPopupParameters {
    static constexpr std::string_view PopupId = "input";
    InputPopupParameters(std::string headerText, std::function<void(const std::string&)> returnValue,
                         std::string currentValue, std::string placeholderText)
        : HeaderText(std::move(headerText)), PlaceholderText(std::move(placeholderText)),
          CurrentValue(std::move(currentValue)), ReturnValue(std::move(returnValue)) {}

    std::string HeaderText;
    std::string PlaceholderText;
    std::string CurrentValue;
    // Gets the entered text when the player confirms.
    std::function<void(const std::string&)> ReturnValue;
};

// A title, a body and an action button; with Translate the texts are localization keys and the
// button runs ButtonAction after closing.
struct GenericInfoParameters {
    static constexpr std::string_view PopupId = "generic_info";
    GenericInfoParameters(std::string titleLoca, std::string bodyLoca, bool translate)
        : BodyLoca(std::move(bodyLoca)), TitleLoca(std::move(titleLoca)), Translate(translate) {}
    GenericInfoParameters(std::string titleLoca, std::string bodyLoca, std::string buttonLoca,
                          std::function<void()> buttonAction, bool translate)
        : ButtonAction(std::move(buttonAction)), ButtonLoca(std::move(buttonLoca)), BodyLoca(std::move(bodyLoca)),
          TitleLoca(std::move(titleLoca)), Translate(translate) {}

    std::function<void()> ButtonAction;
    // Carried; the button's label comes from the template.
    std::string ButtonLoca;
    std::string BodyLoca;
    std::string TitleLoca;
    bool Translate = false;
};

// The generic information about a material. It names no popup: opening it logs the popup
// manager's warning and opens nothing.
struct GenericMaterialInfoParameters {
    GenericMaterialInfoParameters(Game::Model::Identifiers::MaterialId materialId, std::string bodyLoca, bool translate)
        : MaterialId(std::move(materialId)), BodyLoca(std::move(bodyLoca)), Translate(translate) {}
    GenericMaterialInfoParameters(Game::Model::Identifiers::MaterialId materialId, std::string bodyLoca,
                                  std::string buttonLoca, std::function<void()> buttonAction, bool translate)
        : MaterialId(std::move(materialId)), BodyLoca(std::move(bodyLoca)), ButtonLoca(std::move(buttonLoca)),
          Translate(translate), ButtonAction(std::move(buttonAction)) {}

    Game::Model::Identifiers::MaterialId MaterialId;
    std::string BodyLoca;
    std::string ButtonLoca;
    bool Translate = false;
    std::function<void()> ButtonAction;
};

} // namespace Game::Presentation::UI::Popups
