/*
 * Keeps a sprite index and a colour index into two lists given to Init, and turns button presses
 * into new indices. Each press goes through one of the two SetSelected methods, which update the
 * preview and then call the owner's callback. Init selects nothing itself, so the owner follows it
 * with the two methods that select by id. CleanUp detaches the buttons but keeps the lists,
 * callbacks and indices.
 */
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPickerBehaviour.h"

#include "Quarrowe.Common.Utils/ColorUtils.h"

namespace Game::Presentation::UI::Popups {

namespace {

Engine::Color ColorOf(const Managers::LogoColorDefinition& definition) {
    return Quarrowe::Common::Utils::ColorUtils::FromHexStringOrWhite(definition.Value);
}

} // namespace

void CompanyLogoPickerBehaviour::Init(std::vector<Managers::LogoColorDefinition> colorDefinitions,
                                      std::vector<Managers::LogoSpriteDefinition> spriteDefinitions,
                                      ColorChanged onColorChanged, SpriteChanged onSpriteChanged) {
    const Engine::Ref<CompanyLogoPickerBehaviour> self(this);
    if (auto* next = _nextButton.Get()) next->SetOnClickAction([self](bool isEnabled) {
            // Passes the raw next index, which may be one past the end; the setter brings it back
            // into range.
            if (auto* picker = self.Get(); picker != nullptr && isEnabled) picker->SetSelectedSpriteDefinitionIndex(picker->SelectedSpriteDefinitionIndex() + 1);
        });
    if (auto* previous = _previousButton.Get()) previous->SetOnClickAction([self](bool isEnabled) {
            if (auto* picker = self.Get(); picker != nullptr && isEnabled) picker->SetSelectedSpriteDefinitionIndex(picker->SelectedSpriteDefinitionIndex() - 1);
        });
    for (std::size_t i = 0; i < _colorMenuButtons.size(); ++i) {
        auto* button = _colorMenuButtons[i].Get();
        if (button == nullptr) continue;
        // Captured by value, so each button keeps its own position after the loop has moved on.
        const int index = static_cast<int>(i);
        button->SetOnClickAction([self, index](bool isEnabled) {
            if (auto* picker = self.Get(); picker != nullptr && isEnabled) picker->SetSelectedColorDefinitionIndex(index);
        });
        // Hides markers left from an earlier Init, because the stored colour index is not reset
        // here.
        SetMarker(index, false);
    }
    _colorDefinitions = std::move(colorDefinitions);
    _spritesDefinitions = std::move(spriteDefinitions);
    _onSelectedColorDefinitionIndexChanged = std::move(onColorChanged);
    _onSelectedSpriteDefinitionIndexChanged = std::move(onSpriteChanged);
    // Stops at the shorter list: with 5 buttons and 3 colours, buttons 3 and 4 keep the tint they
    // had.
    for (std::size_t i = 0; i < _colorMenuButtons.size() && i < _colorDefinitions.size(); ++i) {
        if (auto* button = _colorMenuButtons[i].Get()) {
            if (auto* image = button->Image.Get()) image->SetColor(ColorOf(_colorDefinitions[i]));
        }
    }
}

void CompanyLogoPickerBehaviour::SetMarker(int index, bool shown) {
    // Negative values are rejected before the cast, which would turn them into huge positions.
    if (index < 0 || static_cast<std::size_t>(index) >= _colorMenuButtons.size()) return;
    auto* button = _colorMenuButtons[static_cast<std::size_t>(index)].Get();
    if (button == nullptr || button->SubComponents.empty()) return;
    if (auto* marker = button->SubComponents.front().MainHolder.Get()) marker->SceneObject()->SetActive(shown);
}

void CompanyLogoPickerBehaviour::SetSelectedColorDefinitionIndex(int value) {
    // The old marker is hidden before the new one is shown, so choosing the same index again still
    // ends with its marker visible.
    SetMarker(_selectedColorDefinitionIndex, false);
    SetMarker(value, true);
    // Stored before the range check, so a button without a colour definition still takes the
    // marker and the next choice can hide it again.
    _selectedColorDefinitionIndex = value;
    if (value < 0 || static_cast<std::size_t>(value) >= _colorDefinitions.size()) return;
    // Works on a copy, so the definition handed to the callback stays valid even if the callback
    // leads to the list being replaced.
    const Managers::LogoColorDefinition definition = _colorDefinitions[static_cast<std::size_t>(value)];
    if (auto* preview = _previewImage.Get()) preview->SetColor(ColorOf(definition));
    if (_onSelectedColorDefinitionIndexChanged) _onSelectedColorDefinitionIndexChanged(definition);
}

void CompanyLogoPickerBehaviour::SetSelectedSpriteDefinitionIndex(int value) {
    if (_spritesDefinitions.empty()) return;
    // Held as int so that the wrap below stays signed. With 4 sprites, -1 gives (-1 + 4) % 4 = 3,
    // and 4 gives (0 + 4) % 4 = 0.
    const int count = static_cast<int>(_spritesDefinitions.size());
    // Stepping past either end wraps around.
    _selectedSpriteDefinitionIndex = ((value % count) + count) % count;
    const Managers::LogoSpriteDefinition definition = _spritesDefinitions[static_cast<std::size_t>(_selectedSpriteDefinitionIndex)];
    if (auto* preview = _previewImage.Get()) preview->SetSprite(definition.Sprite);
    if (_onSelectedSpriteDefinitionIndexChanged) _onSelectedSpriteDefinitionIndexChanged(definition);
}

void CompanyLogoPickerBehaviour::SetColorsIndexByColorId(int id) {
    int index = 0;
    for (std::size_t i = 0; i < _colorDefinitions.size(); ++i) {
        if (_colorDefinitions[i].Id == id) {
            index = static_cast<int>(i);
            break;
        }
    }
    // Goes through the setter even when the index is unchanged, so the preview is tinted and the
    // callback runs each time a definition exists at that position.
    SetSelectedColorDefinitionIndex(index);
}

void CompanyLogoPickerBehaviour::SetSpritesIndexBySpriteId(int id) {
    int index = 0;
    for (std::size_t i = 0; i < _spritesDefinitions.size(); ++i) {
        if (_spritesDefinitions[i].Id == id) {
            index = static_cast<int>(i);
            break;
        }
    }
    SetSelectedSpriteDefinitionIndex(index);
}

// After this the buttons do nothing until Init attaches new listeners.
void CompanyLogoPickerBehaviour::CleanUp() {
    if (auto* next = _nextButton.Get()) next->RemoveAllListeners();
    if (auto* previous = _previousButton.Get()) previous->RemoveAllListeners();
    for (const auto& button : _colorMenuButtons) {
        if (auto* live = button.Get()) live->RemoveAllListeners();
    }
}

} // namespace Game::Presentation::UI::Popups
