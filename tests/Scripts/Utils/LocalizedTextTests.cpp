/*
 * Checks that texts reach the screen through the localization held by the injected
 * PresentationContext, and that a missing link in that chain raises NullReferenceException. The
 * fixture injects a context with a fake translator before a test and removes it afterwards,
 * because the injected context is shared by code that takes no context argument. Material
 * formatting is checked first, then StylizedText, which forwards to a TextComponent that has to be
 * assigned with SetText before use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Common/StylizedText.h"
#include "Scripts/Utils/CVFormatUtils.h"
#include "Scripts/Utils/TextExtensions.h"
#include "System/Exception.h"
#include "Engine/Instantiate.h"
#include "TestSupport/EngineTest.h"

namespace {

using Game::Model::Identifiers::MaterialId;
using Game::Model::ValueObjects::Material;
using Game::Presentation::PresentationContext;
using Game::Presentation::StylizedText;
using Quarrowe::Common::Utils::CVFormatUtils;
using PresentationBehaviour = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>;

// The prefix makes a translated text differ from its raw key, so a key shown untranslated fails
// the comparison.
class FakeLocalization : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override { return "text of " + std::string(key); }
};

class LocalizedTextTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<PresentationContext>();
        context->SetLocalization(std::make_shared<FakeLocalization>());
        PresentationBehaviour::Inject(context);
    }
    void TearDown() override {
        // Drops the shared context so that it does not outlive this test and satisfy lookups in
        // the next one.
        PresentationBehaviour::Inject(nullptr);
        EngineTest::TearDown();
    }

    std::shared_ptr<PresentationContext> context;
};

// Amounts below 1, negative ones and a default Material included, show the translation of GUI148.
// From 1 upwards the plain digits appear, without group separators: 1234567 stays "1234567".
TEST_F(LocalizedTextTest, FormatMaterialShowsTheNoneTextBelowOne) {
    EXPECT_EQ(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), 0)), "text of GUI148");
    EXPECT_EQ(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), -3)), "text of GUI148");
    EXPECT_EQ(CVFormatUtils::FormatMaterial(Material()), "text of GUI148");
    EXPECT_EQ(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), 1)), "1");
    EXPECT_EQ(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), 1234567)), "1234567");
}

TEST_F(LocalizedTextTest, TranslatingWithoutLocalizationIsANullReference) {
    // First way to fail: no context at all. The amount 2 still formats below, which shows that the
    // lookup happens only on the branch for amounts below 1.
    PresentationBehaviour::Inject(nullptr);
    EXPECT_THROW(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), 0)), System::NullReferenceException);
    // Amounts need no translation.
    EXPECT_EQ(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), 2)), "2");

    // Second way to fail: a context is present but holds no localization.
    PresentationBehaviour::Inject(std::make_shared<PresentationContext>());
    EXPECT_THROW(CVFormatUtils::FormatMaterial(Material(MaterialId("coal"), 0)), System::NullReferenceException);
}

TEST_F(LocalizedTextTest, SetTranslatedWritesTheTranslationIntoTheText) {
    Engine::SceneObject* label = Engine::UIRect::Create("Label")->SceneObject();
    auto* text = label->AddComponent<Engine::TextComponent>();
    auto* stylized = label->AddComponent<StylizedText>();
    // The link is explicit: having both components on one object is not relied on here.
    stylized->SetText(text);

    Utils::TextExtensions::SetTranslated(*stylized, "GUI001");
    EXPECT_EQ(text->Text(), "text of GUI001");
    EXPECT_EQ(stylized->Content(), "text of GUI001");
}

TEST_F(LocalizedTextTest, StylizedTextWithoutItsTextComponentIsANullReference) {
    Engine::SceneObject* label = Engine::UIRect::Create("Label")->SceneObject();
    auto* stylized = label->AddComponent<StylizedText>();
    // SetText has not been called yet, so there is nothing to write to.
    EXPECT_THROW(Utils::TextExtensions::SetTranslated(*stylized, "GUI001"), System::NullReferenceException);

    auto* text = label->AddComponent<Engine::TextComponent>();
    stylized->SetText(text);
    // A successful write first, so that the failures below are due to the destruction and not to a
    // bad link.
    stylized->Set("kept");
    // Destroys the component at once, while stylized still refers to it. Reading and writing must
    // then both treat that reference as null.
    Engine::Object::DestroyImmediate(text);
    EXPECT_THROW(stylized->Set("lost"), System::NullReferenceException);
    EXPECT_THROW(stylized->Content(), System::NullReferenceException);
}

// Instantiate has to redirect the copied component's text reference to the TextComponent inside
// the copy. Were it still aimed at the source object, "copy" would show up in the original label,
// which must stay empty.
TEST_F(LocalizedTextTest, ACopyDrivesItsOwnText) {
    Engine::SceneObject* label = Engine::UIRect::Create("Label")->SceneObject();
    auto* stylized = label->AddComponent<StylizedText>();
    stylized->SetText(label->AddComponent<Engine::TextComponent>());

    Engine::SceneObject* copy = Engine::Instantiate(label);
    auto* copied = copy->GetComponent<StylizedText>();
    copied->Set("copy");
    EXPECT_EQ(copied->Text(), copy->GetComponent<Engine::TextComponent>());
    EXPECT_EQ(stylized->Text()->Text(), "");
}

} // namespace
