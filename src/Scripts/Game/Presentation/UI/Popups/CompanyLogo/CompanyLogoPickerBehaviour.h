#pragma once
// Picks one layer of the company logo: next and previous step through the layer's sprites (wrapping
// at both ends), and colour button i chooses colour definition i (its first sub-component marks
// the choice). Every choice tints or redraws the preview and is reported through its callback.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"

namespace Game::Presentation::UI::Popups {

class CompanyLogoPickerBehaviour final : public Engine::Cloneable<CompanyLogoPickerBehaviour, Engine::Behaviour> {
public:
    using ColorChanged = std::function<void(const Managers::LogoColorDefinition&)>;
    using SpriteChanged = std::function<void(const Managers::LogoSpriteDefinition&)>;

    CompanyLogoPickerBehaviour() = default;
    // A copy takes the template's fields, no lists or callbacks.
    CompanyLogoPickerBehaviour(const CompanyLogoPickerBehaviour& other)
        : Cloneable(other), _previewImage(other._previewImage), _nextButton(other._nextButton),
          _previousButton(other._previousButton), _colorMenuButtons(other._colorMenuButtons),
          _animations(other._animations) {}

    // Set on the template.
    Engine::Ref<Engine::Image> _previewImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _nextButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _previousButton;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton>> _colorMenuButtons;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    void Init(std::vector<Managers::LogoColorDefinition> colorDefinitions,
              std::vector<Managers::LogoSpriteDefinition> spriteDefinitions, ColorChanged onColorChanged,
              SpriteChanged onSpriteChanged);

    int SelectedColorDefinitionIndex() const noexcept { return _selectedColorDefinitionIndex; }
    // An index without a definition (or without a button) changes only what it can reach.
    void SetSelectedColorDefinitionIndex(int value);
    int SelectedSpriteDefinitionIndex() const noexcept { return _selectedSpriteDefinitionIndex; }
    // Wraps around the sprite list; nothing without sprites.
    void SetSelectedSpriteDefinitionIndex(int value);
    // The first definition with that id, else position 0.
    void SetColorsIndexByColorId(int id);
    void SetSpritesIndexBySpriteId(int id);

    void InitAnimations(const std::string& eventName) { _animations.Play(eventName); }
    void PlayShowAnimation(const std::string& eventName) { _animations.Play(eventName); }
    // Takes the listeners of the next, previous and colour buttons off.
    void CleanUp();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_previewImage);
        map(_nextButton);
        map(_previousButton);
        map(_colorMenuButtons);
        _animations.RemapReferences(map);
    }
    std::string TypeName() const override { return "CompanyLogoPickerBehaviour"; }

protected:
    void OnDestroy() override { CleanUp(); }

private:
    void SetMarker(int index, bool shown);

    int _selectedColorDefinitionIndex = 0;
    std::vector<Managers::LogoColorDefinition> _colorDefinitions;
    ColorChanged _onSelectedColorDefinitionIndexChanged;
    int _selectedSpriteDefinitionIndex = 0;
    std::vector<Managers::LogoSpriteDefinition> _spritesDefinitions;
    SpriteChanged _onSelectedSpriteDefinitionIndexChanged;
};

} // namespace Game::Presentation::UI::Popups
