#pragma once
// The HUD's buttons: each wraps one kit button inside a HUD holder and, on a tap while the button
// is interactable, opens a popup, switches screens or moves the camera. On its first frame a
// button joins its tap handler to whatever click action the kit button already has; when it is
// destroyed it clears the kit button's listeners. A few also keep their own visibility or label
// up to date (news, weekly tasks, market, special offers); the trains button is HUDTrainsButton.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/DailyTask/DailyTaskEvents.h"
#include "Scripts/Game/Model/Message/MessagesEvents.h"
#include "Scripts/Game/Model/SpecialOffer/SpecialOfferData.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::HUD {

using Quarrowe::Common::UxLibrary::UXLibButton;

class HUDButtonBase : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
protected:
    HUDButtonBase() = default;
    HUDButtonBase(const HUDButtonBase&) = default;

    virtual UXLibButton* KitButton() const = 0;
    // The tap; called only while the button is interactable unless TapsWhenNotInteractable.
    virtual void OnTap() = 0;
    virtual bool TapsWhenNotInteractable() const { return false; }

    void Start() override { BindTap(); }
    void OnDestroy() override { ClearButton(); }

    void BindTap();
    void ClearButton();
    // Null without a context.
    PresentationServices* ServicesOrNull() const;
    // The translation of the key, the key itself without a localization.
    std::string Translate(std::string_view key) const;
    void SetLabel(const std::string& text) const;

private:
    void OnClicked(bool interactable);
};

// Opens the locomotive depot routine.
class HUDDepotButton final : public Engine::Cloneable<HUDDepotButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDDepotButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
};

// The map of the current era.
class HUDMapButton final : public Engine::Cloneable<HUDMapButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> ImageButton;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(ImageButton); }
    std::string TypeName() const override { return "HUDMapButton"; }

protected:
    UXLibButton* KitButton() const override { return ImageButton.Get(); }
    void OnTap() override;
};

// The warehouse through the building popup router (its upgrade-complete popup first).
class HUDWarehouseButton final : public Engine::Cloneable<HUDWarehouseButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> ImageButton;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(ImageButton); }
    std::string TypeName() const override { return "HUDWarehouseButton"; }

protected:
    UXLibButton* KitButton() const override { return ImageButton.Get(); }
    void OnTap() override;
};

// The camera to one of the city behaviour's focus points: the trainyard's or the city's.
class HUDFocusButtonBase : public HUDButtonBase {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }

protected:
    HUDFocusButtonBase() = default;
    HUDFocusButtonBase(const HUDFocusButtonBase&) = default;
    UXLibButton* KitButton() const override { return _button.Get(); }
    void Focus(bool city);
};

class HUDCenterButton final : public Engine::Cloneable<HUDCenterButton, HUDFocusButtonBase> {
public:
    std::string TypeName() const override { return "HUDCenterButton"; }

protected:
    void OnTap() override { Focus(false); }
};

class HUDCityButton final : public Engine::Cloneable<HUDCityButton, HUDFocusButtonBase> {
public:
    std::string TypeName() const override { return "HUDCityButton"; }

protected:
    void OnTap() override { Focus(true); }
};

class HUDCityCloseButton final : public Engine::Cloneable<HUDCityCloseButton, HUDFocusButtonBase> {
public:
    std::string TypeName() const override { return "HUDCityCloseButton"; }

protected:
    void OnTap() override { Focus(false); }
};

// The city's road tool.
class HUDRoadButton final : public Engine::Cloneable<HUDRoadButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDRoadButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
};

// The city buildings waiting in the inventory.
class HUDBuildingsInventoryButton final : public Engine::Cloneable<HUDBuildingsInventoryButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDBuildingsInventoryButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
};

// The residential buildings' shop.
class HUDShopResidentialBuildingsButton final
    : public Engine::Cloneable<HUDShopResidentialBuildingsButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _uxLibButton;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_uxLibButton); }
    std::string TypeName() const override { return "HUDShopResidentialBuildingsButton"; }

protected:
    UXLibButton* KitButton() const override { return _uxLibButton.Get(); }
    void OnTap() override;
};

// The service buildings' shop.
class HUDShopServiceBuildingsButton final : public Engine::Cloneable<HUDShopServiceBuildingsButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _uxLibButton;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_uxLibButton); }
    std::string TypeName() const override { return "HUDShopServiceBuildingsButton"; }

protected:
    UXLibButton* KitButton() const override { return _uxLibButton.Get(); }
    void OnTap() override;
};

// The settings on the general tab.
class HUDSettingsButton final : public Engine::Cloneable<HUDSettingsButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDSettingsButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
};

// Shown exactly while the player has unread messages.
class HUDNewsButton final : public Engine::Cloneable<HUDNewsButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDNewsButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnReadStatusChanged(const Model::Message::MessagesEvents::MessagesReadStatusChangesEvent& evt);
    void UpdateVisibility();
};

// Shown exactly while a weekly task set exists.
class HUDWeeklyTasksButton final : public Engine::Cloneable<HUDWeeklyTasksButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDWeeklyTasksButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDailyTaskChanged(const Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent& evt);
    void UpdateVisibility();
};

// The market and special-offers buttons: the label, or the time to the end of the earliest offer
// once it is within the settings' threshold; refreshed every second.
class HUDCountdownButtonBase : public HUDButtonBase {
public:
    Engine::Ref<UXLibButton> _button;
    std::vector<Model::SpecialOffer::SpecialOfferData> _availableSpecialOffers;
    System::TimeSpan _showOfferExpirationTimeTimeSpan;
    std::string _localizedShopLabel;

    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    void Refresh();

protected:
    HUDCountdownButtonBase() = default;
    HUDCountdownButtonBase(const HUDCountdownButtonBase&) = default;
    UXLibButton* KitButton() const override { return _button.Get(); }
    void Start() override;
    void OnDestroy() override;

    virtual const char* ThresholdKey() const = 0;
    virtual const char* LabelKey() const = 0;
    virtual std::vector<Model::SpecialOffer::SpecialOfferData> Offers() const = 0;
    virtual void OnOffersRefreshed() {}

private:
    void OnLanguageChanged();
};

class HUDMarketButton final : public Engine::Cloneable<HUDMarketButton, HUDCountdownButtonBase> {
public:
    std::string TypeName() const override { return "HUDMarketButton"; }

protected:
    void OnTap() override;
    const char* ThresholdKey() const override { return "hud_shop_timer_show"; }
    const char* LabelKey() const override { return "GUI184"; }
    std::vector<Model::SpecialOffer::SpecialOfferData> Offers() const override;
};

// Shown exactly while full-screen offers exist; its HUD row re-aligns with it.
class HUDSpecialOffersButton final : public Engine::Cloneable<HUDSpecialOffersButton, HUDCountdownButtonBase> {
public:
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layout;
    void RemapReferences(const Engine::ReferenceMap& map) override {
        HUDCountdownButtonBase::RemapReferences(map);
        map(_layout);
    }
    std::string TypeName() const override { return "HUDSpecialOffersButton"; }

protected:
    void Start() override;
    void OnTap() override;
    const char* ThresholdKey() const override { return "hud_offers_timer_show"; }
    const char* LabelKey() const override { return "GUI616"; }
    std::vector<Model::SpecialOffer::SpecialOfferData> Offers() const override;
    void OnOffersRefreshed() override;
};

// The social invite popup; it opens even while the button is not interactable.
class HUDSocialInviteButton final : public Engine::Cloneable<HUDSocialInviteButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDSocialInviteButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
    bool TapsWhenNotInteractable() const override { return true; }
};

// The piggy banks have no model behind them yet: the button hides itself on its first frame and
// takes no taps (its tap would open "piggy_banks").
class HUDPiggyBanksButton final : public Engine::Cloneable<HUDPiggyBanksButton, HUDButtonBase> {
public:
    Engine::Ref<UXLibButton> _button;
    void RemapReferences(const Engine::ReferenceMap& map) override { map(_button); }
    std::string TypeName() const override { return "HUDPiggyBanksButton"; }

protected:
    UXLibButton* KitButton() const override { return _button.Get(); }
    void OnTap() override;
    void Start() override { SceneObject()->SetActive(false); }
};

} // namespace Game::Presentation::UI::HUD
