#pragma once
// What the presentation context asks of the rewarded-ads manager: its start once every manager
// has initialised, and its disposal.
namespace Game::Presentation::Managers {

class IAdManager {
public:
    virtual ~IAdManager() = default;

    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

} // namespace Game::Presentation::Managers
