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

// The field that holds a button's kit button: the fields differ in name only.
struct HUDButtonField {
    Engine::Ref<UXLibButton> _button;
};
struct HUDImageButtonField {
    Engine::Ref<UXLibButton> ImageButton;
};
struct HUDUxLibButtonField {
    Engine::Ref<UXLibButton> _uxLibButton;
};

// A HUD button whose kit button is its own field.
template <class Field, Engine::Ref<UXLibButton> Field::*Member>
class HUDOwnButtonBase : public HUDButtonBase, public Field {
public:
    void RemapReferences(const Engine::ReferenceMap& map) override { map(this->*Member); }

protected:
    HUDOwnButtonBase() = default;
    HUDOwnButtonBase(const HUDOwnButtonBase&) = default;
    UXLibButton* KitButton() const override { return (this->*Member).Get(); }
};

using HUDKitButtonBase = HUDOwnButtonBase<HUDButtonField, &HUDButtonField::_button>;
using HUDImageButtonBase = HUDOwnButtonBase<HUDImageButtonField, &HUDImageButtonField::ImageButton>;
using HUDUxLibButtonBase = HUDOwnButtonBase<HUDUxLibButtonField, &HUDUxLibButtonField::_uxLibButton>;

// Opens the locomotive depot routine.
class HUDDepotButton final : public Engine::Cloneable<HUDDepotButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDDepotButton"; }

protected:
    void OnTap() override;
};

// The map of the current era.
class HUDMapButton final : public Engine::Cloneable<HUDMapButton, HUDImageButtonBase> {
public:
    std::string TypeName() const override { return "HUDMapButton"; }

protected:
    void OnTap() override;
};

// The vehicle shop on its locomotives tab.
class HUDRegularShopButton final : public Engine::Cloneable<HUDRegularShopButton, HUDImageButtonBase> {
public:
    std::string TypeName() const override { return "HUDRegularShopButton"; }

protected:
    void OnTap() override;
};

// The warehouse through the building popup router (its upgrade-complete popup first).
class HUDWarehouseButton final : public Engine::Cloneable<HUDWarehouseButton, HUDImageButtonBase> {
public:
    std::string TypeName() const override { return "HUDWarehouseButton"; }

protected:
    void OnTap() override;
};

// The camera to one of the city behaviour's focus points: the trainyard's or the city's.
class HUDFocusButtonBase : public HUDKitButtonBase {
protected:
    HUDFocusButtonBase() = default;
    HUDFocusButtonBase(const HUDFocusButtonBase&) = default;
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
class HUDRoadButton final : public Engine::Cloneable<HUDRoadButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDRoadButton"; }

protected:
    void OnTap() override;
};

// The city buildings waiting in the inventory.
class HUDBuildingsInventoryButton final : public Engine::Cloneable<HUDBuildingsInventoryButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDBuildingsInventoryButton"; }

protected:
    void OnTap() override;
};

// The residential buildings' shop.
class HUDShopResidentialBuildingsButton final
    : public Engine::Cloneable<HUDShopResidentialBuildingsButton, HUDUxLibButtonBase> {
public:
    std::string TypeName() const override { return "HUDShopResidentialBuildingsButton"; }

protected:
    void OnTap() override;
};

// The service buildings' shop.
class HUDShopServiceBuildingsButton final
    : public Engine::Cloneable<HUDShopServiceBuildingsButton, HUDUxLibButtonBase> {
public:
    std::string TypeName() const override { return "HUDShopServiceBuildingsButton"; }

protected:
    void OnTap() override;
};

// The settings on the general tab.
class HUDSettingsButton final : public Engine::Cloneable<HUDSettingsButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDSettingsButton"; }

protected:
    void OnTap() override;
};

// Shown exactly while the player has unread messages.
class HUDNewsButton final : public Engine::Cloneable<HUDNewsButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDNewsButton"; }

protected:
    void OnTap() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnReadStatusChanged(const Model::Message::MessagesEvents::MessagesReadStatusChangesEvent& evt);
    void UpdateVisibility();
};

// Shown exactly while a weekly task set exists.
class HUDWeeklyTasksButton final : public Engine::Cloneable<HUDWeeklyTasksButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDWeeklyTasksButton"; }

protected:
    void OnTap() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDailyTaskChanged(const Model::DailyTask::DailyTaskEvents::DailyTaskChangedEvent& evt);
    void UpdateVisibility();
};

// The market and special-offers buttons: the label, or the time to the end of the earliest offer
// once it is within the settings' threshold; refreshed every second.
class HUDCountdownButtonBase : public HUDKitButtonBase {
public:
    std::vector<Model::SpecialOffer::SpecialOfferData> _availableSpecialOffers;
    System::TimeSpan _showOfferExpirationTimeTimeSpan;
    std::string _localizedShopLabel;

    void Refresh();

protected:
    HUDCountdownButtonBase() = default;
    HUDCountdownButtonBase(const HUDCountdownButtonBase&) = default;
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
class HUDSocialInviteButton final : public Engine::Cloneable<HUDSocialInviteButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDSocialInviteButton"; }

protected:
    void OnTap() override;
    bool TapsWhenNotInteractable() const override { return true; }
};

// The piggy banks have no model behind them yet: the button hides itself on its first frame and
// takes no taps (its tap would open "piggy_banks").
class HUDPiggyBanksButton final : public Engine::Cloneable<HUDPiggyBanksButton, HUDKitButtonBase> {
public:
    std::string TypeName() const override { return "HUDPiggyBanksButton"; }

protected:
    void OnTap() override;
    void Start() override { SceneObject()->SetActive(false); }
};

} // namespace Game::Presentation::UI::HUD
