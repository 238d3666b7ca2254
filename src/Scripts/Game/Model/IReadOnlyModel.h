#pragma once

namespace Game::Model {

// Marker of the read-only views of models that the presentation and other models hold. Every
// read-only model interface derives from it; the marker itself is never a registry key.
class IReadOnlyModel {
public:
    virtual ~IReadOnlyModel() = default;
};

} // namespace Game::Model
