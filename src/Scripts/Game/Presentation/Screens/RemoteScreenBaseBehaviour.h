#pragma once
// A screen whose scene is loaded before the screen is shown: PreloadScreen starts the additive load
// of the scene at the parameters' address (keeping a load already running for that address, and
// unloading the previous one for another address); Hide releases it. Here the address names a
// scene the content registers; the catalog-backed form comes with the asset provider. Once loaded,
// the scene becomes the active one (unless _activateSceneOnLoad is off), so that what the screen
// creates at its roots belongs to it and goes with it.
#include <memory>
#include <string>

#include "Engine/AsyncOperation.h"
#include "Scripts/Game/Presentation/Screens/ScreenBaseBehaviour.h"

namespace Game::Presentation::Screens {

class RemoteScreenBaseBehaviour : public ScreenBaseBehaviour {
public:
    virtual void PreloadScreen(const RemoteScreenInitParameters& parameters);
    // The address is unknown or its load failed.
    virtual bool PreloadFailed() const;
    // 0 to 1.
    virtual float PreloadingProgress() const;
    virtual bool IsPreloaded() const;
    void Hide() override;

    // Set by the scene.
    bool _activateSceneOnLoad = true;

protected:
    RemoteScreenBaseBehaviour() = default;
    RemoteScreenBaseBehaviour(const RemoteScreenBaseBehaviour&) = default;

    // Once per load, when it has ended: false for an address that cannot load. Nothing here.
    virtual void PreloadCompleted(bool success) { (void)success; }

private:
    void Release();

    std::string _address;
    std::shared_ptr<Engine::AsyncOperation> _load;
    bool _failed = false;
};

} // namespace Game::Presentation::Screens
