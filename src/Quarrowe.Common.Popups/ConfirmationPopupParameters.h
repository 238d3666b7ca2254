#pragma once
// The parameters of the general confirmation popup: what it shows (its strategy) and what runs
// when the player confirms or cancels (either may be empty).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Quarrowe::Common::Popups {

class IConfirmationStrategy {
public:
    virtual ~IConfirmationStrategy() = default;
    virtual const std::string& DescriptionText() const = 0;
};

// A description and a gems button with the amount.
class GemsConfirmationStrategy final : public IConfirmationStrategy {
public:
    GemsConfirmationStrategy(std::string descriptionText, std::int32_t gemsAmount)
        : _descriptionText(std::move(descriptionText)), _gemsAmount(gemsAmount) {}
    const std::string& DescriptionText() const override { return _descriptionText; }
    std::int32_t GemsAmount() const noexcept { return _gemsAmount; }

private:
    std::string _descriptionText;
    std::int32_t _gemsAmount;
};

struct ConfirmationPopupParameters {
    std::shared_ptr<const IConfirmationStrategy> Strategy;
    std::function<void()> ConfirmAction;
    std::function<void()> CancelAction;
};

} // namespace Quarrowe::Common::Popups
