#pragma once
// The company logo editor ("company_logo"): three pickers (logo, decoration, background) edit one
// logo record shown in the preview; the random button draws all six parts at once and the save
// button sends "Player:ChangeHeadquartersLogo" and closes (the answer arrives later). Opened
// without a record it starts with a random logo. The editor works on its own copy of the record,
// so closing without saving changes nothing.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoImagesBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPickerBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupParameters.h"

namespace Game::Presentation::UI::Popups {

class CompanyLogoPopupBehaviour final
    : public Engine::Cloneable<CompanyLogoPopupBehaviour, UI::Popup::CVPopup<CompanyLogoPopupParameters>> {
    using Base = UI::Popup::CVPopup<CompanyLogoPopupParameters>;

public:
    CompanyLogoPopupBehaviour() = default;
    CompanyLogoPopupBehaviour(const CompanyLogoPopupBehaviour& other)
        : Cloneable(other), _logoImages(other._logoImages), _randomButton(other._randomButton),
          _saveButton(other._saveButton), _logoPicker(other._logoPicker), _decorationPicker(other._decorationPicker),
          _backgroundPicker(other._backgroundPicker) {}

    // Set on the template.
    Engine::Ref<CompanyLogoImagesBehaviour> _logoImages;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _randomButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _saveButton;
    Engine::Ref<CompanyLogoPickerBehaviour> _logoPicker;
    Engine::Ref<CompanyLogoPickerBehaviour> _decorationPicker;
    Engine::Ref<CompanyLogoPickerBehaviour> _backgroundPicker;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CompanyLogoPopupParameters::PopupId); }

    void InitPickers();
    void SetPickers();
    // Six independent draws, one from each of the manager's lists.
    CompanyLogoPopupParameters GetRandomCompanyLogoParameters() const;
    void OnClickRandom(bool isEnabled);
    void OnClickSave(bool isEnabled);
    void PlayPickerShowAnim();
    void CleanUp();

    const Game::Model::Player::CompanyLogoData& CompanyLogoData() const noexcept { return _companyLogoData; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_logoImages);
        map(_randomButton);
        map(_saveButton);
        map(_logoPicker);
        map(_decorationPicker);
        map(_backgroundPicker);
    }
    std::string TypeName() const override { return "CompanyLogoPopupBehaviour"; }

protected:
    void Init() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void RefreshPreview();

    Game::Model::Player::CompanyLogoData _companyLogoData;
    Managers::LogoManager* _logoManager = nullptr;
};

} // namespace Game::Presentation::UI::Popups
