/*
 * Checks whether an offer can be bought, what a purchase changes, and which stat category belongs
 * to an offer or its reward. LoadOffers writes the player's year, money, depot filling and earlier
 * purchases as server data, and the tests then question the model or send a purchase through the
 * command processor. Refusals come back as translated texts, so a stub localization that shows the
 * raw key is active while each test runs. It must be installed after the fixture is set up and
 * withdrawn before the fixture goes.
 */
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferModel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Era/EraModel.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferCommands.h"
#include "Scripts/Game/Model/RegularContentOffer/RegularContentOfferEvents.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "System/Exception.h"
#include "System/Task.h"

namespace Game::Model::RegularContentOffer {
namespace {

using namespace Identifiers;
using ::Definitions::RegularContentOfferTypeEnum;
using Quarrowe::Common::Localization::ILocalization;
using Quarrowe::Common::Localization::LocalizationProvider;

// Every key translates to itself in brackets.
class BracketLocalization final : public ILocalization {
public:
    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override { return System::Task<>::CompletedTask(); }
    const std::vector<std::string>& AvailableLocales() const override { return locales; }
    // Agrees with the one entry in locales.
    std::optional<std::string> SelectedLocale() const override { return "en"; }
    bool SetSelectedLocale(const std::string&) override { return true; }
    void RegisterLanguageChangedEvent(const LanguageChanged&) override {}
    void UnregisterLanguageChangedEvent(const LanguageChanged&) override {}
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::nullopt; }
    // The brackets show that a text went through translation and still reveal its key, so a
    // refusal reads [GUI187]. The overloads with format values drop them and end here, which means
    // the tests cannot notice wrong values.
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
    std::string Translate(std::string_view key, const System::FormatValues*) const override { return Translate(key); }
    std::string SmartTranslate(std::string_view key, const System::FormatValues*) const override {
        return Translate(key);
    }
    void OverrideKey(const std::string&, const std::string&) override {}
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return false; }
    void SetShowTranslationCodes(bool) override {}
    void Dispose() override {}

    // A member, because AvailableLocales returns a reference to it.
    std::vector<std::string> locales{"en"};
};

// Names the models that the context is built with, in place of the fixture's own choice. A model
// that the offers come to depend on has to be added here.
const ModelRegistry& OfferModels() {
    // Built on the first call and kept for the rest of the run, as the reference returned must
    // stay valid across tests.
    static const ModelRegistry registry =
        ModelRegistry::Of<Player::PlayerModel, WagonDepot::WagonDepotModel, Era::EraModel, Warehouse::WarehouseModel,
                          Boost::BoostModel, RegularContentOfferModel>();
    return registry;
}

// The fixture's clock stands in March 2026, inside the 1930 offers' window.
class RegularContentOfferModelTest : public Testing::LiveOpsTest {
protected:
    const ModelRegistry& Models() const override { return OfferModels(); }
    void SetUp() override {
        LiveOpsTest::SetUp();
        LocalizationProvider::SetActiveInstance(&localization);
    }
    void TearDown() override {
        // The provider was given the address of a member of this test object, so it has to let go
        // before the object is destroyed; otherwise the next test would start with a dangling
        // pointer.
        LocalizationProvider::ForgetInstance(&localization);
        LiveOpsTest::TearDown();
    }
    // The defaults describe a player of 1930 with 5000 money and an empty depot, so each case
    // states just what differs. Money is loaded as a material of the warehouse, beside 100 gems.
    void LoadOffers(const std::string& bought, const std::string& year = "1930", int money = 5000,
                    int depotFilled = 0) {
        // The era id is the first four characters of the year id, so for a plain year such as 1940
        // the two are the same.
        const std::string era = year.substr(0, 4);
        LoadWith({{"regular_content_offer", R"({"Offers": [)" + bought + "]}"},
                  {"era", R"({"DefinitionId": ")" + era + R"(", "YearDefinitionId": ")" + year + R"("})"},
                  {"wagon_depot", R"({"Level": 1, "FilledCapacity": )" + std::to_string(depotFilled) + "}"},
                  {"warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" +
                                    std::to_string(money) + R"(}, {"DefinitionId": "gem", "Amount": 100}]})"}});
        model = context->Get<RegularContentOfferModel>();
        // Registered after the load, so the journal holds just the changes made by the test
        // itself.
        Listen<RegularContentOfferEvents::RegularContentOfferChangedEvent>(
            [](const RegularContentOfferEvents::RegularContentOfferChangedEvent& e) -> std::string {
                return "changed " + e.RegularContentOfferId.Id();
            });
    }
    static std::string Bought(const std::string& id, int count) {
        return R"({"DefinitionId": ")" + id + R"(", "PurchasedCount": )" + std::to_string(count) + "}";
    }

    BracketLocalization localization;
    RegularContentOfferModel* model = nullptr;
};

TEST_F(RegularContentOfferModelTest, TheFirstFailingTestInItsOrderNamesTheRefusal) {
    // An empty Error means that the offer can be bought. Bought is the JSON text of earlier
    // purchases, empty for none.
    struct Case {
        const char* Name;
        const char* Offer;
        std::string Bought;
        std::string Year;
        int Money;
        int DepotFilled;
        std::string Error;
    };
    // Pairs of cases fix the order of the checks. With 5000 money offer_future is refused for
    // materials, and with 1000000 the same offer is refused for its window. Ten purchases of
    // offer_res_tall reach its limit, yet in 1930 the year is named. Changing the order of the
    // checks in the model changes which message the player sees.
    const std::vector<Case> cases = {
        {"buyable", "offer_hopper", "", "1930", 5000, 0, ""},
        {"the year is not reached", "offer_res_tall", "", "1940", 5000, 0, "[GUI187]"},
        {"short of materials before out of its window", "offer_future", "", "1930", 5000, 0, "[GUI188]"},
        {"out of its window", "offer_future", "", "1930", 1000000, 0, "[GUI189]"},
        {"the limit reached", "offer_loco_diesel", Bought("offer_loco_diesel", 1), "1930", 5000, 0, "[GUI191]"},
        {"a limit reached and the year too low: the year first", "offer_res_tall", Bought("offer_res_tall", 10),
         "1930", 5000, 0, "[GUI187]"},
        {"a wagon and a full depot", "offer_hopper", "", "1930", 5000, 10, "[GUI192]"},
        {"a locomotive does not mind the depot", "offer_loco_diesel", "", "1930", 5000, 10, ""},
        {"the 1950 building from 1950", "offer_res_tall", "", "1950", 5000, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case starts from a new context, and LoadOffers then sets the model pointer again.
        TearDown();
        SetUp();
        LoadOffers(c.Bought, c.Year, c.Money, c.DepotFilled);
        EXPECT_EQ(model->GetBuyErrorMessage(RegularContentOfferId(c.Offer)), c.Error);
    }
}

TEST_F(RegularContentOfferModelTest, APurchasePaysGrantsAndCountsEachBuy) {
    LoadOffers("");
    auto& depot = *context->Get<WagonDepot::WagonDepotModel>();
    const std::int32_t money = Stock().GetAmount(MaterialId("money"));
    // An offer that was not bought has no entry, and its count still reads as 0.
    EXPECT_EQ(model->GetBuyCount(RegularContentOfferId("offer_hopper")), 0);
    EXPECT_TRUE(model->GetData().Offers.empty());

    context->CommandProcessor().Process(RegularContentOfferPurchaseInput{RegularContentOfferId("offer_hopper")});
    context->CommandProcessor().Process(RegularContentOfferPurchaseInput{RegularContentOfferId("offer_hopper")});

    // Two purchases at 200 each.
    EXPECT_EQ(Stock().GetAmount(MaterialId("money")), money - 400);
    EXPECT_EQ(depot.GetAdvancedWagonsTotalCount(WagonId("hopper_large_1930")), 2);
    EXPECT_EQ(model->GetBuyCount(RegularContentOfferId("offer_hopper")), 2);
    ASSERT_EQ(model->GetData().Offers.size(), 1u) << "one entry, counted up";
    // Each purchase raises its own event, although both count up the same entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"changed offer_hopper", "changed offer_hopper"}));
    // Of the era's two wagon offers (the hopper's and the boxcar's), one is bought.
    EXPECT_EQ(model->GetBoughtItemsAmountTotalFromEra(EraId("1930"), RegularContentOfferTypeEnum::wagon),
              std::make_pair(1, 2))
        << "offers, not units; the type text matched ignoring case";
    // Of its two houses (the small and the row house), none.
    EXPECT_EQ(model->GetBoughtItemsAmountTotalFromEra(EraId("1930"), RegularContentOfferTypeEnum::residential_building),
              std::make_pair(0, 2));
    // Each purchase is sent as a command of its own and is not merged with the next.
    ASSERT_EQ(network.sent.size(), 2u);
    EXPECT_TRUE(network.sent[0].SendImmediately);
    EXPECT_EQ(network.Lines()[0], R"(RegularContentOffer:Purchase {"RegularContentOfferDefinitionId":"offer_hopper"})");
}

TEST_F(RegularContentOfferModelTest, StatCategoriesComeFromTheFirstRewardItemOfTheMatchingOffer) {
    LoadOffers("");
    EXPECT_EQ(model->GetVehicleStatCategoryFromOfferId(RegularContentOfferId("offer_loco_diesel")), 3);
    // A missing offer gives -1 and does not throw, so callers have to test for it before using the
    // value as a category.
    EXPECT_EQ(model->GetVehicleStatCategoryFromOfferId(RegularContentOfferId("no_such_offer")), -1);
    // The locomotive lookup is limited to the given era: loco_diesel_1 is offered in 1930, so
    // asking with 1950 finds nothing.
    EXPECT_EQ(model->GetLocomotiveStatCategory(LocomotiveId("loco_diesel_1"), EraId("1930")), 3);
    EXPECT_EQ(model->GetLocomotiveStatCategory(LocomotiveId("loco_diesel_1"), EraId("1950")), -1);
    EXPECT_EQ(model->GetLocomotiveStatCategory(LocomotiveId("loco_event_1"), EraId("1930")), 1)
        << "a type that parses as nothing counts as a locomotive";
    EXPECT_EQ(model->GetPassengerTrainStatCategory(PassengerTrainId("pt_steam_1")), 2);
    EXPECT_EQ(model->GetResidentialBuildingStatCategory(BuildingResidentialId("res_tall")), 2) << "any era";
    EXPECT_EQ(model->GetResidentialBuildingStatCategory(BuildingResidentialId("res_none")), -1);

    // From here on the helpers are called on the definitions themselves, without going through the
    // model.
    auto& definitions = context->RequireDefinitions();
    using Extension = ::Definitions::RegularContentOfferDefinitionExtension;
    const auto park = definitions.Get<::Definitions::RegularContentOfferDefinition>("offer_svc_park");
    EXPECT_EQ(Extension::GetBuildingDefinitionId(*park), "svc_park");
    EXPECT_EQ(Extension::GetBuildingStatCategory(*park), 1);
    const auto hopper = definitions.Get<::Definitions::RegularContentOfferDefinition>("offer_hopper");
    // The last instant of the window still counts as available.
    EXPECT_TRUE(Extension::IsAvailable(*hopper, hopper->Availability().to)) << "both ends count";
    // Caught by hand and not with EXPECT_THROW because the message is compared too. Without the
    // ADD_FAILURE, a call that returned normally would let the test pass.
    try {
        Extension::GetBuildingStatCategory(*hopper);
        ADD_FAILURE() << "a wagon is no building";
    } catch (const System::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Method should be called only on city buildings offers");
    }
}

} // namespace
} // namespace Game::Model::RegularContentOffer
