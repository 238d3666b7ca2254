/*
 * Fills the logo manager's six lists when its scene behaviour registers, numbering the palette and
 * the sprite choices by position. The lookups in the header read these lists, and a later Register
 * replaces all six.
 */
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"

#include "System/Exception.h"

namespace Game::Presentation::Managers {

namespace {

std::vector<LogoColorDefinition> Colors(const CompanyLogoPopupSettings& settings) {
    std::vector<LogoColorDefinition> list;
    // The position becomes the id: in the default palette "#707070" gets id 2, so reordering the
    // settings changes which colour an id finds.
    for (std::size_t i = 0; i < settings.Colors.size(); ++i)
        list.push_back(LogoColorDefinition{static_cast<int>(i), settings.Colors[i]});
    return list;
}

std::vector<LogoSpriteDefinition> Sprites(const std::vector<CompanyLogoPopupSettings::SpriteChoice>& choices) {
    std::vector<LogoSpriteDefinition> list;
    for (std::size_t i = 0; i < choices.size(); ++i)
        list.push_back(LogoSpriteDefinition{static_cast<int>(i), choices[i].SpriteId, choices[i].Sprite});
    return list;
}

} // namespace

void LogoManager::Register(ManagerBehaviourBase<>* registered) {
    auto* behaviour = dynamic_cast<LogoManagerBehaviour*>(registered);
    // Checked before anything is stored, so a rejected behaviour leaves the earlier one and its
    // lists in place.
    if (behaviour == nullptr) throw System::ArgumentNullException::ForParameter("behaviour");
    ManagerBase<LogoManagerBehaviour>::Register(behaviour);
    const CompanyLogoPopupSettings& settings = behaviour->Settings;
    _logoColors = Colors(settings);
    _decorationColors = Colors(settings);
    _backgroundColors = Colors(settings);
    _logoSprites = Sprites(settings.LogoSprites);
    _decorationSprites = Sprites(settings.DecorationSprites);
    _backgroundSprites = Sprites(settings.BackgroundSprites);
}

} // namespace Game::Presentation::Managers
