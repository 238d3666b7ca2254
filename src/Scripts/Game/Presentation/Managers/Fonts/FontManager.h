#pragma once
// The shared primary fonts and font materials, switched with the selected language: every
// primary font gets the fallback list of the language's override (or the default list), and each
// font material the outline, dilation and underlay values of its language (or its own defaults).
// The lists are installed by reference, so every text using the fonts changes at once.
//
// Languages are matched exactly (ordinal, case-sensitive). The language is the active
// localization's selected locale; with no active localization it reads as empty (the defaults
// apply) and no language-change callback is registered.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Font.h"
#include "Engine/Material.h"
#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Utils/TypeName.h"
#include "Scripts/Game/Presentation/Managers/ManagerBase.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"

namespace Game::Presentation::Managers {

class FontManager;

struct FontOverrideData {
    std::string LanguageCode;
    // Null for an absent list.
    std::shared_ptr<Engine::Font::FontList> FallbackFonts;
};

struct FontMaterialOverrideData {
    std::string LanguageCode;
    float Dilate = 0.0F;
    float OutlineThickness = 0.0F;
    float UnderlayDilate = 0.0F;
    Engine::Color UnderlayColor{0.0F, 0.0F, 0.0F, 0.0F};
};

class FontMaterialData {
public:
    using OverrideList = std::vector<FontMaterialOverrideData>;

    // The shader property ids of "_FaceDilate", "_OutlineWidth", "_UnderlayDilate" and
    // "_UnderlayColor".
    static int FaceDilate();
    static int OutlineWidth();
    static int UnderlayDilate();
    static int UnderlayColor();

    // An entry for the material over that override list (shared, not copied), its Default taken
    // from the material's current values.
    static FontMaterialData Create(std::shared_ptr<Engine::Material> material, std::shared_ptr<OverrideList> overrides);

    // Reads the material's current values into Default (nothing without a material).
    void ResetDefaultMaterialData();
    // Sets the language's values (the first matching override, else Default) on the material.
    void ApplyOverride(const std::string& languageCode) const;

    std::shared_ptr<Engine::Material> Material;
    FontMaterialOverrideData Default;
    // Null for an absent list; entries made at run time share the first entry's list.
    std::shared_ptr<OverrideList> Overrides = std::make_shared<OverrideList>();
};

class FontManagerBehaviour final : public Engine::Cloneable<FontManagerBehaviour, ManagerBehaviourBase<FontManager>> {
public:
    // Set in the scene.
    std::vector<Engine::Ref<Engine::Font>> PrimaryFonts;
    FontOverrideData DefaultFontOverride;
    std::vector<FontOverrideData> FontOverrides;
    std::vector<Managers::FontMaterialData> FontMaterialData;

    // Appended unless already held.
    void AddFontAsset(Engine::Font* fontAsset);
    // Appended, sharing the first entry's overrides, unless held already or the list is empty.
    void AddFontMaterial(const std::shared_ptr<Engine::Material>& material);
    void ApplyOverrides();
    void ResetDefaultMaterialData();

    std::string TypeName() const override { return "FontManagerBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

class FontManager final : public ManagerBase<FontManagerBehaviour> {
public:
    QUARROWE_TYPE_NAME(FontManager, "Game.Presentation.Managers.FontManager");

    // Each does nothing while no behaviour is registered.
    void RegisterFontAsset(Engine::Font* fontAsset);
    void RegisterFontMaterial(const std::shared_ptr<Engine::Material>& material);
    void ApplyOverrides();
    // Every text under root (inactive ones too) whose font has the name of a primary font is bound
    // to that primary font; the others keep theirs.
    void RecoverFonts(Engine::SceneObject* root);
};

} // namespace Game::Presentation::Managers
