/*
 * Switches the game's shared fonts and materials to the selected language by changing those shared
 * objects, not the texts that use them. The scene behaviour holds the lists and does the work: at
 * start it subscribes to language changes and applies the current language, and a later change
 * runs the same pass again. FontManager's own methods reach the lists through the active
 * behaviour. A font or material registered later joins its list but is not switched until the next
 * ApplyOverrides, so register first and apply afterwards.
 */
#include "Scripts/Game/Presentation/Managers/Fonts/FontManager.h"

#include <algorithm>

#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"

namespace Game::Presentation::Managers {

using Quarrowe::Common::Localization::ILocalization;
using Quarrowe::Common::Localization::LocalizationProvider;

namespace {

std::string SelectedLanguage() {
    const ILocalization* localization = LocalizationProvider::GetActiveInstance();
    if (localization == nullptr) return {};
    return localization->SelectedLocale().value_or(std::string());
}

// Registration and removal both build their callback here, so the two name the same method on the
// same object.
ILocalization::LanguageChanged ApplyCallback(FontManagerBehaviour* behaviour) {
    return ILocalization::LanguageChanged::Bind<&FontManagerBehaviour::ApplyOverrides>(behaviour);
}

} // namespace

// The function-local static looks the id up on the first call and keeps it, so nothing here asks
// the shader system during static initialisation. The three getters below work alike.
int FontMaterialData::FaceDilate() {
    static const int id = Engine::Shader::PropertyToID("_FaceDilate");
    return id;
}
int FontMaterialData::OutlineWidth() {
    static const int id = Engine::Shader::PropertyToID("_OutlineWidth");
    return id;
}
int FontMaterialData::UnderlayDilate() {
    static const int id = Engine::Shader::PropertyToID("_UnderlayDilate");
    return id;
}
int FontMaterialData::UnderlayColor() {
    static const int id = Engine::Shader::PropertyToID("_UnderlayColor");
    return id;
}

FontMaterialData FontMaterialData::Create(std::shared_ptr<Engine::Material> material,
                                          std::shared_ptr<OverrideList> overrides) {
    FontMaterialData data;
    data.Material = std::move(material);
    data.Overrides = std::move(overrides);
    data.ResetDefaultMaterialData();
    return data;
}

// Default becomes whatever the material holds now, so call this only while it carries its own
// values. If its dilation was 0.1 and an override has set 0.3, a call at that point makes 0.3 the
// default for languages without an override.
void FontMaterialData::ResetDefaultMaterialData() {
    if (!Material) return;
    Default.Dilate = Material->GetFloat(FaceDilate());
    Default.OutlineThickness = Material->GetFloat(OutlineWidth());
    Default.UnderlayDilate = Material->GetFloat(UnderlayDilate());
    Default.UnderlayColor = Material->GetColor(UnderlayColor());
}

void FontMaterialData::ApplyOverride(const std::string& languageCode) const {
    if (!Material) return;
    // Default serves when the list is null or has no match: with one override for "de", the code
    // "de" takes it and "de-AT" gets Default. All four values are written each time, so nothing of
    // the previous language remains.
    const FontMaterialOverrideData* chosen = &Default;
    if (Overrides) {
        auto it = std::find_if(Overrides->begin(), Overrides->end(),
                               [&](const FontMaterialOverrideData& o) { return o.LanguageCode == languageCode; });
        if (it != Overrides->end()) chosen = &*it;
    }
    // Copied first: the override list may be the material's own entry's.
    const FontMaterialOverrideData values = *chosen;
    Material->SetFloat(FaceDilate(), values.Dilate);
    Material->SetFloat(OutlineWidth(), values.OutlineThickness);
    Material->SetFloat(UnderlayDilate(), values.UnderlayDilate);
    Material->SetColor(UnderlayColor(), values.UnderlayColor);
}

void FontManagerBehaviour::Start() {
    ManagerBehaviourBase<FontManager>::Start();
    // This is the one place that subscribes: if no localization is active yet, later changes
    // arrive only through explicit ApplyOverrides calls. The flag lets OnDestroy remove only what
    // was added.
    if (LocalizationProvider::GetActiveInstance() != nullptr) {
        LocalizationProvider::RegisterLanguageChangedEvent(ApplyCallback(this));
        _registered = true;
    }
    // Applied without waiting for a change event, and also when nothing was registered.
    ApplyOverrides();
}

void FontManagerBehaviour::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    // The localization may have gone before the scene.
    if (LocalizationProvider::GetActiveInstance() != nullptr)
        LocalizationProvider::UnregisterLanguageChangedEvent(ApplyCallback(this));
}

void FontManagerBehaviour::AddFontAsset(Engine::Font* fontAsset) {
    const Engine::Ref<Engine::Font> handle(fontAsset);
    if (std::find(PrimaryFonts.begin(), PrimaryFonts.end(), handle) == PrimaryFonts.end())
        PrimaryFonts.push_back(handle);
}

void FontManagerBehaviour::AddFontMaterial(const std::shared_ptr<Engine::Material>& material) {
    const bool held = std::any_of(FontMaterialData.begin(), FontMaterialData.end(),
                                  [&](const Managers::FontMaterialData& data) { return data.Material == material; });
    // The new entry borrows the first entry's override list, so with no entries there is nothing
    // to share and the material is ignored. Held means the same material object; a copy with equal
    // values counts as another.
    if (held || FontMaterialData.empty()) return;
    FontMaterialData.push_back(Managers::FontMaterialData::Create(material, FontMaterialData.front().Overrides));
}

void FontManagerBehaviour::ApplyOverrides() {
    const std::string language = SelectedLanguage();
    for (const Managers::FontMaterialData& data : FontMaterialData) data.ApplyOverride(language);
    auto match = std::find_if(FontOverrides.begin(), FontOverrides.end(),
                              [&](const FontOverrideData& o) { return o.LanguageCode == language; });
    // A matching override whose list is null also takes the default list; a list that is present
    // but empty is installed as it is.
    const std::shared_ptr<Engine::Font::FontList>& fallback =
        match != FontOverrides.end() && match->FallbackFonts ? match->FallbackFonts : DefaultFontOverride.FallbackFonts;
    for (const Engine::Ref<Engine::Font>& font : PrimaryFonts) {
        if (Engine::Font* live = font.Get()) live->SetFallbackFontTable(fallback);
    }
}

void FontManagerBehaviour::ResetDefaultMaterialData() {
    for (Managers::FontMaterialData& data : FontMaterialData) data.ResetDefaultMaterialData();
}

void FontManager::RegisterFontAsset(Engine::Font* fontAsset) {
    if (FontManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->AddFontAsset(fontAsset);
}

void FontManager::RegisterFontMaterial(const std::shared_ptr<Engine::Material>& material) {
    if (FontManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->AddFontMaterial(material);
}

void FontManager::ApplyOverrides() {
    if (FontManagerBehaviour* behaviour = ActiveBehaviour()) behaviour->ApplyOverrides();
}

void FontManager::RecoverFonts(Engine::SceneObject* root) {
    FontManagerBehaviour* behaviour = ActiveBehaviour();
    if (behaviour == nullptr) return;
    // Tested after the behaviour, so with none active even a null root just returns.
    if (root == nullptr) throw System::NullReferenceException();
    for (Engine::TextComponent* text : root->GetComponentsInChildren<Engine::TextComponent>(true)) {
        const Engine::Font* current = text->Font();
        if (current == nullptr) continue;
        // Compared by name because a text may hold a different font object of the same name, which
        // the pass over PrimaryFonts would not reach. The first live match wins.
        for (const Engine::Ref<Engine::Font>& primary : behaviour->PrimaryFonts) {
            Engine::Font* live = primary.Get();
            if (live != nullptr && live->Name() == current->Name()) {
                text->SetFont(live);
                break;
            }
        }
    }
}

} // namespace Game::Presentation::Managers
