/*
 * Edits a logo in a working record, _companyLogoData, and sends it off only on save. Three
 * pickers, one for each layer, write the chosen ids into that record through callbacks, and every
 * such write redraws the preview. InitPickers gives the pickers their lists and callbacks, and
 * SetPickers then moves them to the record's ids, so the two run in that order. The random button
 * replaces the record and repeats both steps.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"

#include "Quarrowe.Common.Utils/ListExtensions.h"
#include "Scripts/Game/Model/Player/PlayerProfileCommands.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::Utils::ListExtensions;

// Serves the sprite and the colour lists alike, as it needs nothing from T but an Id that converts
// to int.
template <class T>
int RandomId(const std::vector<T>& definitions) {
    return ListExtensions::Random(definitions).Id;
}

} // namespace

void CompanyLogoPopupBehaviour::Init() {
    const Engine::Ref<CompanyLogoPopupBehaviour> self(this);
    if (auto* random = _randomButton.Get()) random->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickRandom(isEnabled);
        });
    if (auto* save = _saveButton.Get()) save->SetOnClickAction([self](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnClickSave(isEnabled);
        });
    PresentationContext* context = Base::Context();
    // Set before anything else below, because both the random draw and InitPickers read it.
    _logoManager = context != nullptr ? context->LogoManager() : nullptr;
    if (!Parameters().IsValid) {
        // Drawn once and used twice, so the popup's parameters and the working record start from
        // the same logo.
        const CompanyLogoPopupParameters random = GetRandomCompanyLogoParameters();
        UpdateSelf(random);
        _companyLogoData = random.LogoData;
    } else {
        _companyLogoData = Parameters().LogoData;
    }
    // The preview needs its manager before SetPickers runs, since the selections made there
    // already call RefreshPreview.
    if (auto* preview = _logoImages.Get()) preview->Init();
    InitPickers();
    SetPickers();
}

void CompanyLogoPopupBehaviour::RefreshPreview() {
    // Passes the working record explicitly, so the preview shows unsaved choices instead of the
    // player's current logo.
    if (auto* preview = _logoImages.Get()) preview->Refresh(_companyLogoData);
}

void CompanyLogoPopupBehaviour::InitPickers() {
    // Without a manager there are no definitions to offer, so the pickers get neither lists nor
    // callbacks.
    if (_logoManager == nullptr) return;
    using Color = Managers::LogoColorDefinition;
    using Sprite = Managers::LogoSpriteDefinition;
    const Engine::Ref<CompanyLogoPopupBehaviour> self(this);
    // Each callback writes its layer's id into the record and redraws the preview.
    const auto colorSetter = [self](std::int32_t Game::Model::Player::CompanyLogoData::*field) {
        // The member pointer picks the field, so one factory serves all three layers:
        // colorSetter(&Data::DecorationColorId) gives a callback that writes DecorationColorId and
        // leaves the other five ids alone.
        return [self, field](const Color& definition) {
            if (auto* popup = self.Get()) {
                popup->_companyLogoData.*field = definition.Id;
                popup->RefreshPreview();
            }
        };
    };
    const auto spriteSetter = [self](std::int32_t Game::Model::Player::CompanyLogoData::*field) {
        // Same scheme for sprites; separate from the colour version because the picker's two
        // callbacks take different definition types.
        return [self, field](const Sprite& definition) {
            if (auto* popup = self.Get()) {
                popup->_companyLogoData.*field = definition.Id;
                popup->RefreshPreview();
            }
        };
    };
    using Data = Game::Model::Player::CompanyLogoData;
    if (auto* picker = _logoPicker.Get()) {
        picker->Init(_logoManager->GetLogoColorDefinitions(), _logoManager->GetLogoSpriteDefinitions(),
                     colorSetter(&Data::LogoColorId), spriteSetter(&Data::LogoSpriteId));
        picker->InitAnimations("OnInitLogoPicker");
    }
    if (auto* picker = _decorationPicker.Get()) {
        picker->Init(_logoManager->GetDecorationColorDefinitions(), _logoManager->GetDecorationSpriteDefinitions(),
                     colorSetter(&Data::DecorationColorId), spriteSetter(&Data::DecorationSpriteId));
        picker->InitAnimations("OnInitDecorationPicker");
    }
    if (auto* picker = _backgroundPicker.Get()) {
        picker->Init(_logoManager->GetBackgroundColorDefinitions(), _logoManager->GetBackgroundSpriteDefinitions(),
                     colorSetter(&Data::BackgroundColorId), spriteSetter(&Data::BackgroundSpriteId));
        picker->InitAnimations("OnInitBackgroundPicker");
    }
}

// Needs InitPickers first, as each picker searches its own list for the id. An id that is not in a
// non-empty list selects position 0, and the callback then writes that first definition's id into
// the record, so an unknown id is replaced and would be saved as such.
void CompanyLogoPopupBehaviour::SetPickers() {
    // Read before selecting: each selection writes back into the record.
    const Game::Model::Player::CompanyLogoData logo = _companyLogoData;
    if (auto* picker = _logoPicker.Get()) {
        picker->SetColorsIndexByColorId(logo.LogoColorId);
        picker->SetSpritesIndexBySpriteId(logo.LogoSpriteId);
    }
    if (auto* picker = _decorationPicker.Get()) {
        picker->SetColorsIndexByColorId(logo.DecorationColorId);
        picker->SetSpritesIndexBySpriteId(logo.DecorationSpriteId);
    }
    if (auto* picker = _backgroundPicker.Get()) {
        picker->SetColorsIndexByColorId(logo.BackgroundColorId);
        picker->SetSpritesIndexBySpriteId(logo.BackgroundSpriteId);
    }
}

// Draws each of the six ids on its own, so any sprite can meet any colour. Without a manager the
// record keeps its default values.
CompanyLogoPopupParameters CompanyLogoPopupBehaviour::GetRandomCompanyLogoParameters() const {
    Game::Model::Player::CompanyLogoData logo;
    if (_logoManager != nullptr) {
        logo.LogoSpriteId = RandomId(_logoManager->GetLogoSpriteDefinitions());
        logo.LogoColorId = RandomId(_logoManager->GetLogoColorDefinitions());
        logo.DecorationSpriteId = RandomId(_logoManager->GetDecorationSpriteDefinitions());
        logo.DecorationColorId = RandomId(_logoManager->GetDecorationColorDefinitions());
        logo.BackgroundSpriteId = RandomId(_logoManager->GetBackgroundSpriteDefinitions());
        logo.BackgroundColorId = RandomId(_logoManager->GetBackgroundColorDefinitions());
    }
    return CompanyLogoPopupParameters(logo);
}

void CompanyLogoPopupBehaviour::OnClickRandom(bool isEnabled) {
    if (!isEnabled) return;
    // Replaced before the pickers are set up again, because SetPickers reads the ids from here.
    _companyLogoData = GetRandomCompanyLogoParameters().LogoData;
    // Takes the old listeners off the picker buttons before InitPickers attaches new ones.
    CleanUp();
    InitPickers();
    SetPickers();
    PlayPickerShowAnim();
}

void CompanyLogoPopupBehaviour::OnClickSave(bool isEnabled) {
    if (!isEnabled) return;
    // Sends the whole record as one string. Until this point the pickers' choices have changed
    // only _companyLogoData and the preview, so closing without a save drops them.
    Actions::Process(Base::Context(), Game::Model::Player::PlayerChangeHeadquartersLogoCommandInput{_companyLogoData.ToString()});
    CloseSelf();
}

void CompanyLogoPopupBehaviour::PlayPickerShowAnim() {
    if (auto* picker = _logoPicker.Get()) picker->PlayShowAnimation("OnPlayShowLogoPicker");
    if (auto* picker = _decorationPicker.Get()) picker->PlayShowAnimation("OnPlayShowDecorationPicker");
    if (auto* picker = _backgroundPicker.Get()) picker->PlayShowAnimation("OnPlayShowBackgroundPicker");
}

// Touches only the pickers' buttons. The random and save buttons keep their listeners, which lets
// OnClickRandom call this while the popup stays open.
void CompanyLogoPopupBehaviour::CleanUp() {
    if (auto* picker = _logoPicker.Get()) picker->CleanUp();
    if (auto* picker = _decorationPicker.Get()) picker->CleanUp();
    if (auto* picker = _backgroundPicker.Get()) picker->CleanUp();
}

void CompanyLogoPopupBehaviour::OnOpened() {
    Base::OnOpened();
    // Init has already played each picker's init event; the show events wait until the popup
    // opens, and play again after each random draw.
    PlayPickerShowAnim();
}

void CompanyLogoPopupBehaviour::OnClosed() {
    Base::OnClosed();
    CleanUp();
}

} // namespace Game::Presentation::UI::Popups
