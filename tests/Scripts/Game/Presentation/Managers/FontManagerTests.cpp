/*
 * Checks that fallback fonts and material values follow the selected locale. A fake localization
 * is installed as the active instance, and setting its locale runs the registered callbacks at
 * once, so the expectations can read the fonts and the material on the next line. The fixture's
 * Start builds the scene behaviour and runs the frame in which it registers with the manager;
 * before that the manager has nothing to work on. Fallback lists are shared pointers and are
 * compared by identity, not by content.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Font.h"
#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/Game/Presentation/Managers/Fonts/FontManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "System/Delegate.h"
#include "System/Task.h"
#include "Engine/Transform.h"
#include "TestSupport/EngineTest.h"

namespace Game::Presentation {
namespace {

using Engine::Font;
using Managers::FontManager;
using Managers::FontManagerBehaviour;
using Managers::FontMaterialData;
using Managers::FontMaterialOverrideData;
using Quarrowe::Common::Localization::ILocalization;
using Quarrowe::Common::Localization::LocalizationProvider;

// A localization that only has a selected locale and its change callbacks.
class FakeLocalization final : public ILocalization {
public:
    bool IsInitialized() const override { return true; }
    System::Task<void> Initialize() override { return System::Task<>::CompletedTask(); }
    const std::vector<std::string>& AvailableLocales() const override { return locales; }
    std::optional<std::string> SelectedLocale() const override { return selected; }
    bool SetSelectedLocale(const std::string& languageCode) override {
        // Stored before the callbacks run, because they read the new locale from here. Any code is
        // accepted, listed or not, which the tests use for "de" and "JA".
        selected = languageCode;
        // Iterates over a copy, so a callback may register or unregister without invalidating the
        // loop.
        for (const auto& call : std::vector<LanguageChanged>(callbacks)) call();
        return true;
    }
    void RegisterLanguageChangedEvent(const LanguageChanged& call) override { callbacks.push_back(call); }
    // Removes by equality, so the caller has to pass a callback equal to the one it registered.
    void UnregisterLanguageChangedEvent(const LanguageChanged& call) override { std::erase(callbacks, call); }
    std::string GetCurrentLanguageFilePath() const override { return {}; }
    std::string GetFallbackLanguageFilePath() const override { return {}; }
    Engine::Font* GetCurrentLanguageDefaultFont() const override { return nullptr; }
    std::optional<std::string> InverseTranslate(std::string_view) const override { return std::nullopt; }
    std::string Translate(std::string_view key) const override { return std::string(key); }
    std::string Translate(std::string_view key, const System::FormatValues*) const override { return std::string(key); }
    std::string SmartTranslate(std::string_view key, const System::FormatValues*) const override {
        return std::string(key);
    }
    void OverrideKey(const std::string&, const std::string&) override {}
    void OverrideFallbackKey(const std::string&, const std::string&) override {}
    bool ShowTranslationCodes() const override { return false; }
    void SetShowTranslationCodes(bool) override {}
    void Dispose() override {}

    std::vector<std::string> locales{"en", "ja", "ko"};
    std::optional<std::string> selected = "en";
    std::vector<LanguageChanged> callbacks;
};

std::shared_ptr<Font::FontList> List(std::initializer_list<Font*> fonts) {
    auto list = std::make_shared<Font::FontList>();
    for (Font* font : fonts) list->emplace_back(font);
    return list;
}

class FontManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        // Set before Start, so the behaviour registers its language callback with the fake.
        LocalizationProvider::SetActiveInstance(&localization);
        for (const char* name : {"Main", "Title", "NotoJa", "NotoKo", "NotoLatin"})
            fonts.push_back(std::make_unique<Font>(name));
        jaList = List({Fonts("NotoJa")});
        koList = List({Fonts("NotoKo")});
        defaultList = List({Fonts("NotoLatin")});
        // These values become the material's defaults when Start creates its entry, so they must
        // be set before then. They differ from the "ja" override in every property, which makes
        // both directions of a switch visible.
        material->SetFloat("_FaceDilate", 0.1F);
        material->SetFloat("_OutlineWidth", 0.2F);
        material->SetFloat("_UnderlayDilate", 0.3F);
        material->SetColor("_UnderlayColor", Engine::Color(0.0F, 0.0F, 0.0F, 1.0F));
    }
    void TearDown() override {
        // The provider holds the address of a fixture member, so it is cleared before the fixture
        // goes away.
        LocalizationProvider::ResetForTests();
        app->Dispose();
        app.reset();
        EngineTest::TearDown();
    }
    Font* Fonts(const std::string& name) {
        for (auto& font : fonts)
            if (font->Name() == name) return font.get();
        return nullptr;
    }
    // The behaviour as the scene sets it up, started (and so registered and applied).
    FontManagerBehaviour* Start() {
        behaviour = Engine::SceneObject::Create("Fonts")->AddComponent<FontManagerBehaviour>();
        // The fields are filled after the component is added but before RunFrame, the frame in
        // which the behaviour starts and applies them.
        behaviour->PrimaryFonts = {Engine::Ref<Font>(Fonts("Main")), Engine::Ref<Font>(Fonts("Title"))};
        behaviour->DefaultFontOverride.FallbackFonts = defaultList;
        behaviour->FontOverrides = {{"ja", jaList}, {"ko", koList}};
        FontMaterialData data = FontMaterialData::Create(material, std::make_shared<FontMaterialData::OverrideList>());
        // Pushed into the shared list after Create; the copy stored on the next line points to the
        // same list.
        data.Overrides->push_back({"ja", 0.5F, 0.6F, 0.7F, Engine::Color(1.0F, 0.0F, 0.0F, 1.0F)});
        behaviour->FontMaterialData.push_back(data);
        RunFrame();
        return behaviour;
    }
    FontManager& Manager() { return *app->GetContext<PresentationContext>().SharedFonts(); }
    // Compares shared pointers, so an equal copy of the list would not pass.
    bool AllFallbacksAre(const std::shared_ptr<Font::FontList>& list) {
        return Fonts("Main")->FallbackFontTable() == list && Fonts("Title")->FallbackFontTable() == list;
    }

    Engine::ConsoleCapture quiet;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    FakeLocalization localization;
    std::vector<std::unique_ptr<Font>> fonts;
    std::shared_ptr<Font::FontList> jaList, koList, defaultList;
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>(Engine::Shader());
    FontManagerBehaviour* behaviour = nullptr;
};

// "en" has no entry among the overrides and gets the default list, as does "JA", since the lookup
// is exact. Going from "ja" to "ko" directly shows that one override replaces another without
// passing through the default.
TEST_F(FontManagerTest, EachLanguageInstallsItsOwnFallbackListOnEveryPrimaryFont) {
    Start();
    EXPECT_EQ(Manager().ActiveBehaviour(), behaviour);
    EXPECT_TRUE(AllFallbacksAre(defaultList)) << "applied at start";
    localization.SetSelectedLocale("ja");
    EXPECT_TRUE(AllFallbacksAre(jaList)) << "the very list, not a copy";
    localization.SetSelectedLocale("ko");
    EXPECT_TRUE(AllFallbacksAre(koList));
    localization.SetSelectedLocale("JA");
    EXPECT_TRUE(AllFallbacksAre(defaultList)) << "letter case matters";
    localization.SetSelectedLocale("en");
    EXPECT_TRUE(AllFallbacksAre(defaultList));
}

TEST_F(FontManagerTest, AnOverrideWithoutAListFallsBackToTheDefaultList) {
    Start();
    // Added after the start, so the overrides are looked up at each language change and not
    // cached.
    behaviour->FontOverrides.push_back({"de", nullptr});
    localization.SetSelectedLocale("de");
    EXPECT_TRUE(AllFallbacksAre(defaultList));
}

// Returning to a language without an override must write the remembered defaults back, or the "ja"
// values would stay on the shared material. Exact comparison works because the values are stored
// and read back, not computed.
TEST_F(FontManagerTest, MaterialValuesFollowTheLanguageAndComeBackToTheirDefaults) {
    Start();
    localization.SetSelectedLocale("ja");
    EXPECT_EQ(material->GetFloat("_FaceDilate"), 0.5F);
    EXPECT_EQ(material->GetFloat("_OutlineWidth"), 0.6F);
    EXPECT_EQ(material->GetFloat("_UnderlayDilate"), 0.7F);
    EXPECT_EQ(material->GetColor("_UnderlayColor"), Engine::Color(1.0F, 0.0F, 0.0F, 1.0F));
    localization.SetSelectedLocale("en");
    EXPECT_EQ(material->GetFloat("_FaceDilate"), 0.1F);
    EXPECT_EQ(material->GetFloat("_OutlineWidth"), 0.2F);
    EXPECT_EQ(material->GetFloat("_UnderlayDilate"), 0.3F);
    EXPECT_EQ(material->GetColor("_UnderlayColor"), Engine::Color(0.0F, 0.0F, 0.0F, 1.0F));
}

// Main is already a primary font and is ignored. NotoLatin is new the first time and a repeat the
// second, so the list grows from 2 to 3. The material keeps its single entry.
TEST_F(FontManagerTest, RegisteringWhatIsAlreadyHeldAddsNothing) {
    Start();
    Manager().RegisterFontAsset(Fonts("Main"));
    Manager().RegisterFontAsset(Fonts("NotoLatin"));
    Manager().RegisterFontAsset(Fonts("NotoLatin"));
    EXPECT_EQ(behaviour->PrimaryFonts.size(), 3U);
    Manager().RegisterFontMaterial(material);
    EXPECT_EQ(behaviour->FontMaterialData.size(), 1U);
}

TEST_F(FontManagerTest, AMaterialAddedAtRunTimeKeepsItsValuesAsDefaultAndSharesTheFirstOverrides) {
    Start();
    auto account = std::make_shared<Engine::Material>(Engine::Shader());
    account->SetFloat("_FaceDilate", -0.2F);
    Manager().RegisterFontMaterial(account);
    ASSERT_EQ(behaviour->FontMaterialData.size(), 2U);
    // The reference stays valid because the later push goes into the Overrides list and not into
    // this vector.
    const FontMaterialData& added = behaviour->FontMaterialData[1];
    EXPECT_EQ(added.Default.Dilate, -0.2F);
    EXPECT_EQ(added.Overrides, behaviour->FontMaterialData[0].Overrides) << "one list object";

    // One push reaches both materials through the shared list. Each entry still has its own
    // default, so "en" brings the added material back to -0.2.
    behaviour->FontMaterialData[0].Overrides->push_back({"ko", 0.9F, 0.0F, 0.0F, Engine::Color()});
    localization.SetSelectedLocale("ko");
    EXPECT_EQ(account->GetFloat("_FaceDilate"), 0.9F) << "the later override is seen by both entries";
    EXPECT_EQ(material->GetFloat("_FaceDilate"), 0.9F);
    localization.SetSelectedLocale("en");
    EXPECT_EQ(account->GetFloat("_FaceDilate"), -0.2F);
}

// A new material borrows the override list of the first entry. With no entry there is no list to
// share, and the call leaves the vector empty.
TEST_F(FontManagerTest, WithoutAnyMaterialEntryAMaterialIsNotAdded) {
    auto* bare = Engine::SceneObject::Create("Bare")->AddComponent<FontManagerBehaviour>();
    bare->AddFontMaterial(material);
    EXPECT_TRUE(bare->FontMaterialData.empty());
}

// Uses a manager of its own, one that no behaviour has registered with. Each call has to return
// quietly, and the font's fallback table stays null.
TEST_F(FontManagerTest, BeforeItsBehaviourRegistersTheManagerDoesNothing) {
    FontManager early;
    early.RegisterFontAsset(Fonts("Main"));
    early.RegisterFontMaterial(material);
    early.ApplyOverrides();
    early.RecoverFonts(nullptr);
    EXPECT_EQ(Fonts("Main")->FallbackFontTable(), nullptr);
}

TEST_F(FontManagerTest, RecoverFontsRebindsTextsToThePrimaryFontOfTheSameName) {
    Start();
    // Same name as the primary font but a different object, so the pointer comparisons below show
    // a real rebind.
    Font stray("Main");
    Font other("Other");
    Engine::SceneObject* root = Engine::SceneObject::Create("Popup");
    auto* byName = Engine::SceneObject::Create("Label", root->Transform())->AddComponent<Engine::TextComponent>();
    byName->SetFont(&stray);
    Engine::SceneObject* hidden = Engine::SceneObject::Create("Hidden", root->Transform());
    auto* inactive = hidden->AddComponent<Engine::TextComponent>();
    inactive->SetFont(&stray);
    // Switched off after its font is set: the search has to reach inactive children too, as a
    // popup may be recovered while parts of it are hidden.
    hidden->SetActive(false);
    auto* unknown = Engine::SceneObject::Create("Unknown", root->Transform())->AddComponent<Engine::TextComponent>();
    unknown->SetFont(&other);
    auto* none = Engine::SceneObject::Create("None", root->Transform())->AddComponent<Engine::TextComponent>();
    // Texts are matched by font name. "Other" matches no primary font and keeps its font, and a
    // text without a font stays without one.
    Manager().RecoverFonts(root);
    EXPECT_EQ(byName->Font(), Fonts("Main"));
    EXPECT_EQ(inactive->Font(), Fonts("Main"));
    EXPECT_EQ(unknown->Font(), &other);
    EXPECT_EQ(none->Font(), nullptr);
}

TEST_F(FontManagerTest, ADestroyedBehaviourNoLongerFollowsTheLanguage) {
    Start();
    // Makes sure there is a callback to remove, so the empty list at the end means something.
    ASSERT_EQ(localization.callbacks.size(), 1U);
    Engine::Object::Destroy(behaviour->SceneObject());
    // The destruction is completed by the frame, and the behaviour unregisters its callback then.
    RunFrame();
    EXPECT_TRUE(localization.callbacks.empty());
}

} // namespace
} // namespace Game::Presentation
