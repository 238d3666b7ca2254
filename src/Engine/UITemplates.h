#pragma once
// Templates whose prototype root is a UI rect: a card or list item that a layout places and a
// finger taps by its root. Everything else is as for Templates and Resources::RegisterTemplate.
#include <string>

#include "Engine/Templates.h"

namespace Engine::UITemplates {

// Registers the builder under key with a UI rect root; registering a key again replaces it.
void Register(const std::string& key, Templates::TemplateBuilder builder);
// The same under the asset path, which Resources::Load then resolves to the prototype.
void RegisterAsset(const std::string& path, Templates::TemplateBuilder builder);

} // namespace Engine::UITemplates
