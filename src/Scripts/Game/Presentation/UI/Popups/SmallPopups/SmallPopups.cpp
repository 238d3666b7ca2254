/*
 * Puts the opening parameters into the popups' template widgets and answers their clicks. Init
 * reads Parameters() and, where needed, the presentation context, then fills the widgets that are
 * present and binds callbacks; a missing widget or service just leaves out its part. The input,
 * generic information and gift handlers do their work around CloseSelf, in an order that matters
 * for each. A popup can be shown again, so Init also replaces what an earlier showing left behind,
 * such as stored callbacks, reward tiles and the reveal number.
 */
#include "Scripts/Game/Presentation/UI/Popups/SmallPopups/SmallPopups.h"

#include <string_view>

#include "Engine/Instantiate.h"
#include "Engine/Math/Color32.h"
#include "Engine/Transform.h"
#include "Quarrowe.Common.Utils/TransformExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteDefinition.h"
#include "Scripts/Game/Model/Gifts/GiftCommands.h"
#include "Scripts/Game/Model/Gifts/IGiftsModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace Actions = UI::Popup::PopupActions;

void QuitGamePopupBehaviour::Init() {
    if (auto* panel = _modularComponent.Get()) {
        // The callback holds a Ref and resolves it on the click, so a click arriving when the
        // popup no longer resolves does nothing.
        Engine::Ref<QuitGamePopupBehaviour> self(this);
        panel->SetButtons({[self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnQuitClicked(isEnabled);
        }});
    }
}

void QuitGamePopupBehaviour::OnQuitClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    // Both the context and the quit function are tested, as calling an empty std::function would
    // throw.
    if (context != nullptr && context->Services().QuitApplication) context->Services().QuitApplication();
}

void QuitGamePopupBehaviour::OnClosed() {
    Base::OnClosed();
    // Drops the listener bound in Init, so the panel keeps no callback into a closed popup.
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

void InputPopupBehaviour::Init() {
    const InputPopupParameters& parameters = Parameters();
    if (auto* header = _headerText.Get()) header->SetText(parameters.HeaderText);
    if (auto* field = _inputField.Get()) {
        field->SetText(parameters.CurrentValue);
        field->SetInteractable(true);
    }
    if (auto* placeholder = _placeholderText.Get()) placeholder->SetText(parameters.PlaceholderText);
    if (auto* button = _confirmButton.Get()) {
        Engine::Ref<InputPopupBehaviour> self(this);
        button->Init([self] {
            if (auto* popup = self.Get()) popup->OnConfirmClick();
        }, nullptr);
        button->SetEnabled(true);
    }
    // Kept as a member because the confirm click comes long after Init has returned.
    _returnValue = parameters.ReturnValue;
}

void InputPopupBehaviour::OnConfirmClick() {
    // Without an input field the caller still gets an answer, the empty string.
    const std::string text = _inputField ? _inputField->Text() : std::string();
    // The call goes through a local copy: if the callback leads to another Init, _returnValue is
    // overwritten while the copy being run stays intact. The caller gets the text before the popup
    // closes, the reverse of the generic information popup.
    if (const auto returnValue = _returnValue) returnValue(text);
    CloseSelf();
}

// Falls back to the key itself when there is no context or no localization, so the popup shows the
// raw key rather than an empty text.
std::string GenericInfoPopupBehaviour::Translate(const std::string& key) const {
    PresentationContext* context = Base::Context();
    return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : key;
}

void GenericInfoPopupBehaviour::Init() {
    const GenericInfoParameters& parameters = Parameters();
    const bool translate = parameters.Translate;
    if (auto* title = _titleText.Get()) title->SetText(translate ? Translate(parameters.TitleLoca) : parameters.TitleLoca);
    if (auto* body = _bodyText.Get()) body->SetText(translate ? Translate(parameters.BodyLoca) : parameters.BodyLoca);
    // The text form has no article: only a material's info shows one, its sprite.
    if (auto* article = _articleImage.Get()) article->SceneObject()->SetActive(false);
    // Assigned on both branches, so an untranslated showing clears an action left by an earlier
    // one; its button then only closes the popup.
    _onClickAction = translate ? parameters.ButtonAction : nullptr;
    if (auto* button = _actionButton.Get()) {
        Engine::Ref<GenericInfoPopupBehaviour> self(this);
        button->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnActionClicked(isEnabled);
        });
    }
}

void GenericInfoPopupBehaviour::OnActionClicked(bool) {
    // Copied before CloseSelf because a new showing may replace the member. Running the action
    // last lets it open another popup after this one has been told to close.
    const std::function<void()> action = _onClickAction;
    CloseSelf();
    if (action) action();
}

void WelcomePopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const WelcomeParameters& parameters = Parameters();
    if (auto* title = WelcomeText.Get()) title->SetText(Actions::Translate(context, parameters.TitleLocaKey));
    auto* scroller = ScrollingText.Get();
    if (scroller == nullptr) return;
    // Raised before ScrollText, since starting a new text can end the running one and fire its
    // callback. With a first showing numbered 1 and a re-show numbered 2, the late callback
    // compares 1 with 2 and leaves the popup open; only the callback holding 2 closes it.
    const std::uint64_t reveal = ++_reveal;
    scroller->ScrollText(Actions::Translate(context, parameters.TextLocaKey),
                         [self = Engine::Ref<WelcomePopupBehaviour>(this), reveal] {
                             auto* popup = self.Get();
                             if (popup != nullptr && popup->_reveal == reveal) popup->CloseSelf();
                         });
}

void PlayerLevelUpPopupBehaviour::Init() {
    const PlayerLevelUpPopupParameters& parameters = Parameters();
    if (auto* level = _levelText.Get())
        level->SetText(System::String::Format("You've reached <color=green> level {0} </color>!", parameters.Level));
    if (auto* button = _continueButton.Get()) {
        // The button says its word in the player's language, not a raw marker.
        if (auto* label = button->Text.Get()) label->SetText(Actions::Translate(Base::Context(), "player_level_up_continue"));
    }
    auto* content = _rewardContent.Get();
    if (content == nullptr) return;
    // Clears the tiles of an earlier showing before the checks below, so even a return without a
    // template or definitions leaves no old rewards on display.
    Quarrowe::Common::Utils::TransformExtensions::DestroyChildren(content);
    const auto* prototype = _rewardTemplate.Get();
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Definitions can only be non-null when the context is, so passing this check also covers the
    // unguarded uses of context in the loop.
    if (prototype == nullptr || definitions == nullptr) return;
    for (const auto& reward : parameters.Rewards) {
        // Only materials get a tile, and unknown or hidden ones are skipped too: of three rewards,
        // one not a material and one hidden, a single tile remains.
        if (reward.Id != ::Definitions::ItemCategoryEnum::material) continue;
        const auto material = definitions->Find<::Definitions::MaterialDefinition>(reward.Value);
        if (material == nullptr || material->Hidden) continue;
        auto* tile = Engine::Instantiate(prototype, Engine::Ref<Engine::Transform>(content));
        // Switched on explicitly, so the tile shows even if the template it is copied from is
        // inactive.
        tile->SceneObject()->SetActive(true);
        if (auto* image = tile->Image.Get(); image != nullptr && context->HasAssets())
            context->Assets().LoadSprite(image, material->PreviewSpriteId(), false);
        if (auto* text = tile->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(reward.Amount));
    }
}

namespace {

// Replaces in place and resumes behind the inserted text, so a replacement is never searched
// again: putting the 8 characters of "</color>" at position 5 continues the search at 13. The
// pattern must not be empty, because an empty one matches everywhere and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Null when the context, the game model or the gifts model is missing. A non-null result therefore
// proves that the context exists, which OnClaimClicked relies on.
const Game::Model::Gifts::IGiftsModel* GiftsModel(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<Game::Model::Gifts::IGiftsModel>() : nullptr;
}

} // namespace

std::string InfoPopupBehaviour::Highlight(std::string text) {
    // Each channel becomes two hex digits, so a value of 10 is written as 0A and the tag keeps its
    // six digits; the casts make the channels format as numbers.
    const Engine::Color32 colour(Colors::InfoHighlight);
    ReplaceAll(text, "<highlight>", System::String::Format("<color=#{0:X2}{1:X2}{2:X2}>", static_cast<int>(colour.r),
                                                         static_cast<int>(colour.g), static_cast<int>(colour.b)));
    ReplaceAll(text, "</highlight>", "</color>");
    return text;
}

void InfoPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const auto& definition = Parameters().Definition;
    // Without a definition the template's content stays as it is.
    if (definition == nullptr) return;
    if (auto* header = _infoPanelHeader.Get()) header->SetText(Actions::Translate(context, definition->HeaderLocaKey));
    const std::vector<std::string>& bodies = definition->BodyLocaKeys();
    const std::vector<std::string>& pictures = definition->BodySpriteIds();
    const std::vector<std::string>& icons = definition->IconSpriteIds();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const bool assets = context != nullptr && context->HasAssets();
    for (std::size_t i = 0; i < _infoPanels.size(); ++i) {
        auto* panel = _infoPanels[i].Get();
        if (panel == nullptr) continue;
        // The body keys alone decide the number of pages: with 3 bodies and 5 panels, panels 0 to
        // 2 are shown and 3 and 4 are hidden. Visibility is set both ways, so a panel hidden
        // earlier comes back when a longer row is shown.
        const bool shown = i < bodies.size();
        panel->SceneObject()->SetActive(shown);
        if (!shown) continue;
        // A row lists fewer pictures or icons than pages: those pages keep the template's.
        if (auto* icon = panel->Image.Get(); icon != nullptr && assets && definitions != nullptr && i < icons.size()) {
            // Icon ids are looked up as sprite definitions first, whereas the picture ids below go
            // straight to the asset loader.
            if (const auto sprite = definitions->Find<::Definitions::UISpriteDefinition>(icons[i]))
                context->Assets().LoadSprite(icon, sprite->PreviewSpriteId(), false);
        }
        if (auto* picture = panel->BackgroundImage.Get(); picture != nullptr && assets && i < pictures.size())
            context->Assets().LoadSprite(picture, pictures[i], false);
        if (auto* text = panel->Text.Get()) text->SetText(Highlight(Actions::Translate(context, bodies[i])));
    }
    // Aligned last, once the visible panels and their texts are settled.
    if (auto* layout = _infoPanelLayouts.Get()) layout->Align();
}

void GiftPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const auto& parameters = Parameters();
    if (auto* panel = _modularComponent.Get()) {
        if (!panel->Texts.empty()) {
            if (auto* text = panel->Texts[0].Get()) text->SetText(parameters.Message);
        }
        Engine::Ref<GiftPopupBehaviour> self(this);
        panel->SetButtons({[self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClaimClicked(isEnabled);
        }});
    }
    const auto* gifts = GiftsModel(context);
    // A gift that is not found leaves the rewards widget unfilled, while the message still shows.
    const auto gift = gifts != nullptr ? gifts->GetGiftData(parameters.GiftReferenceId) : std::nullopt;
    if (auto* rewards = _collectRewards.Get(); rewards != nullptr && gift.has_value())
        rewards->SetAndShow(gift->Rewards, false, false);
    if (auto* layout = _bodyVerticalLayout.Get()) layout->Align();
}

void GiftPopupBehaviour::OnOpened() {
    Base::OnOpened();
    if (auto* rewards = _collectRewards.Get()) {
        rewards->SetScrollViaCondition(false);
        rewards->ShowShineEffects();
    }
}

void GiftPopupBehaviour::OnClaimClicked(bool isEnabled) {
    // Once closing, a second tap would claim the gift again.
    if (!isEnabled || State() != Quarrowe::Common::Popups::PopupState::Open) return;
    PresentationContext* context = Base::Context();
    const auto* gifts = GiftsModel(context);
    // Looked up again instead of kept from Init, so the command carries the version the model
    // holds now.
    const auto gift = gifts != nullptr ? gifts->GetGiftData(Parameters().GiftReferenceId) : std::nullopt;
    // A gift can only come from a model reached through the context, so context needs no check of
    // its own here.
    if (gift.has_value() && context->Services().CommandProcessor != nullptr) {
        context->Services().CommandProcessor->Process(Game::Model::Gifts::GiftClaimInput{gift->Reference, gift->Version});
    }
    // Collect must come before CloseSelf, because OnClosed calls CleanUp on the same rewards
    // widget.
    if (auto* rewards = _collectRewards.Get()) rewards->Collect();
    CloseSelf();
}

void GiftPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* rewards = _collectRewards.Get()) rewards->CleanUp();
    if (auto* panel = _modularComponent.Get()) panel->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups
