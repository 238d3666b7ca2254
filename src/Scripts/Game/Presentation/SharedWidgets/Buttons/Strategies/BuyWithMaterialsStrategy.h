#pragma once
// Paying with materials. Enabled while the warehouse holds the price (or buying the missing part is
// allowed) and the availability predicate agrees; refreshed on every change of a price material.
// A click with enough materials goes through the gem-confirmation rule; without enough it may buy
// the missing purchasable materials with gems, after the player confirmed that gem price.
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Game/Model/Production/MissingMaterials.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyButtonStrategy.h"
#include "System/Enum.h"

namespace Game::Model::Warehouse {
class IWarehouseModel;
}

namespace Game::Presentation::SharedWidgets {

enum class BuyWithMaterialsOptions : int {
    None = 0,
    IgnoreGemConfirmation = 1,
    BuyMissing = 2,
    ForceEnabledVisuals = 4,
    All = 7,
};
SYSTEM_FLAGS_ENUM(BuyWithMaterialsOptions, None, IgnoreGemConfirmation, BuyMissing, ForceEnabledVisuals, All)

class BuyWithMaterialsStrategy final : public BuyButtonStrategy {
public:
    static constexpr const char* GemsStyle = "Purchase";
    static constexpr const char* ForcedGemsStyle = "PositiveNoDisabled";
    static constexpr const char* OtherMaterialStyle = "Secondary";
    static constexpr const char* ConfirmationKey = "SYS020";

    using Predicate = std::function<bool()>;
    using Material = Game::Model::ValueObjects::Material;

    // The warehouse model is the context's, taken now (none without a context).
    BuyWithMaterialsStrategy(PresentationContext* context, const Material& price, Predicate isAvailable,
                             BuyWithMaterialsOptions options);
    BuyWithMaterialsStrategy(PresentationContext* context, std::vector<Material> price, Predicate isAvailable,
                             BuyWithMaterialsOptions options);
    ~BuyWithMaterialsStrategy() override;

    void Init(BuyButtonBehaviour& button) override;
    void Dispose() override;
    void OnButtonClick(const ClickCallback& onClick) override;
    void UpdateState();

    const std::vector<Material>& Price() const noexcept { return _price; }
    BuyWithMaterialsOptions Options() const noexcept { return _options; }

private:
    void ApplySingleMaterialLook(BuyButtonBehaviour& button) const;
    bool HasEnough() const;
    bool HasOption(BuyWithMaterialsOptions option) const noexcept { return System::Enum::HasFlag(_options, option); }
    void BuyMissing(const ClickCallback& onClick);
    void Confirm(const ClickCallback& onClick);
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);
    void Unsubscribe();

    const Game::Model::Warehouse::IWarehouseModel* _warehouseModel = nullptr;
    std::vector<Material> _price;
    Predicate _isAvailable;
    bool _initializedWithSingleMaterial = false;
    BuyWithMaterialsOptions _options = BuyWithMaterialsOptions::None;
    bool _subscribed = false;
    // Expires with the strategy: a confirmation answered after that only refuses the click.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Game::Presentation::SharedWidgets
