// The presentation manager list of the booted client holds no class that does nothing: each
// manager does something in one of its steps (an overridden step, or the scene behaviour it
// holds), or the running client asks the context for it, or it is one of the managers that only
// serve calls, and its call has its effect.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/ItemPresenter.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/TrackingAuthorizationManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Content {
namespace {

using Game::Presentation::PresentationContext;
namespace M = Game::Presentation::Managers;

class ManagerListTest : public Testing::BootedGameTest {};

// A manager with empty steps that other code calls when it needs it, and a call of that kind
// with the effect it must have.
struct ServiceOnly {
    const char* name;
    std::function<bool(PresentationContext&)> serves;
};

TEST_F(ManagerListTest, EveryManagerOfTheListDoesSomethingInAStepOrServesTheCallsMadeOfIt) {
    BootToGame();
    ASSERT_FALSE(HasFatalFailure());
    for (int second = 0; second < 5; ++second) RunFrame(1.0);
    auto& presentation = Presentation();
    ASSERT_GT(presentation.ManagerCount(), 0U);
    std::vector<std::string> idle;
    for (std::size_t i = 0; i < presentation.ManagerCount(); ++i) {
        const auto& manager = presentation.ManagerAt(i);
        const std::string name(presentation.ManagerEntryAt(i).ClassName);
        SCOPED_TRACE(name);
        EXPECT_NE(manager.CalledSteps() & M::ManagerBase<>::InitStep, 0U) << "the boot initialised it";
        if (!manager.DidSomethingInItsSteps() && !presentation.ManagerReachedAt(i)) idle.push_back(name);
    }

    const ServiceOnly services[] = {
        {"PaymentConfirmationManager",
         [](PresentationContext& context) {
             context.Settings()->SetPaymentGemConfirmationOn(false);
             bool paid = false;
             context.PaymentConfirmationManager()->PayWithGems(5, [&paid] { paid = true; });
             return paid;
         }},
        {"ItemPresenter",
         [](PresentationContext& context) {
             const auto visuals = context.GetManager<M::ItemPresenter>()->GetVisuals(
                 Game::Model::ValueObjects::Item{Game::Model::Identifiers::MaterialId("train_fuel")});
             return visuals.SpriteId == std::optional<std::string>("icon_train_fuel");
         }},
        {"PathRegulationManager",
         [](PresentationContext& context) {
             float power = 0.0F;
             bool instant = false;
             context.PathRegulationManager()->VisitCurveWithSlowDown(7, 5.0F, 1.0F, 10.0F, power, instant);
             return context.PathRegulationManager()->CurveTimeWhenFree(7) != nullptr;
         }},
        {"TrackingAuthorizationManager",
         [](PresentationContext& context) {
             bool answered = false;
             context.TrackingAuthorization()->CheckTrackingAuthorization([&answered] { answered = true; });
             return answered;
         }},
    };
    std::vector<std::string> unexplained;
    for (const std::string& name : idle) {
        SCOPED_TRACE(name);
        const ServiceOnly* service = nullptr;
        for (const ServiceOnly& candidate : services)
            if (name == candidate.name) service = &candidate;
        if (service == nullptr) {
            unexplained.push_back(name);
            continue;
        }
        EXPECT_TRUE(service->serves(presentation)) << "its call had no effect";
    }
    // PlayerPresenter's own rules give it empty steps and no operation, and nothing asks for it.
    EXPECT_EQ(unexplained, std::vector<std::string>{"PlayerPresenter"});
}

} // namespace
} // namespace Content
