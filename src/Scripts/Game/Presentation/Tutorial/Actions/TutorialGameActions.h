#pragma once
// The action kinds that reach the game around the tutorial: the camera, the popups, the HUD's
// flags, the crates, the cinematics, assets, the disclaimer and the tutorial videos.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Quarrowe.Common.AssetProvider/IAssetHandles.h"
#include "Scripts/Game/Presentation/Tutorial/Actions/TutorialAction.h"

namespace Engine {
class SceneObject;
}

namespace Game::Presentation::Tutorial {

#define CORVALE_TUTORIAL_ACTION(Name)            \
    class Name final : public TutorialAction {   \
        CORVALE_TUTORIAL_KIND(Name)              \
                                                 \
    protected:                                   \
        void ParseParameters() override;         \
        void Execute() override;                 \
                                                 \
    private:

// The construction visuals' cinematics flag.
CORVALE_TUTORIAL_ACTION(BlockCinematicsTutorialAction)
};

// Clears the cinematics flag, then tells the presentation bus.
CORVALE_TUTORIAL_ACTION(UnBlockCinematicsTutorialAction)
};

// The camera preset of that name (any letter case; an unknown name is "building") around the
// element, blended.
CORVALE_TUTORIAL_ACTION(CameraActivateVirtualPresetTutorialAction)
    std::string _elementName;
    std::string _presetName;
};

// Plays the named camera flight after its start delay; the custom trigger follows its end.
CORVALE_TUTORIAL_ACTION(CameraFlyTutorialAction)
    std::string _splineId;
    float _startDelay = 0.0F;
    std::string _customTrigger;
};

CORVALE_TUTORIAL_ACTION(CameraFocusElementTutorialAction)
    std::string _elementName;
    float _screenOffsetX = 0.0F;
    float _screenOffsetY = 0.0F;
    std::optional<float> _zoomDistance;
};

// Follows the element as a cargo train whose id is the element's name without "_train".
CORVALE_TUTORIAL_ACTION(CameraStartFollowTutorialAction)
    std::string _elementName;
    float _zoomDistance = 0.0F;
    bool _lockPan = false;
    std::optional<float> _rotation;
};

CORVALE_TUTORIAL_ACTION(CameraStopFollowTutorialAction)
};

// Every popup without an id, else the popups of that id; animated.
CORVALE_TUTORIAL_ACTION(ClosePopupTutorialAction)
    std::optional<std::string> _popupId;
};

// The popup of that id with its default parameters; an unknown id does nothing.
CORVALE_TUTORIAL_ACTION(OpenPopupTutorialAction)
    std::string _popupId;
};

CORVALE_TUTORIAL_ACTION(HideAchievementsTutorialAction)
};

CORVALE_TUTORIAL_ACTION(ShowAchievementsTutorialAction)
};

// The HUD's city button blocked.
CORVALE_TUTORIAL_ACTION(HideCityUITutorialAction)
};

CORVALE_TUTORIAL_ACTION(ShowCityUITutorialAction)
};

// No crates spawn on the rail platforms.
CORVALE_TUTORIAL_ACTION(HideCratesTutorialAction)
};

CORVALE_TUTORIAL_ACTION(ShowCratesTutorialAction)
};

CORVALE_TUTORIAL_ACTION(HideCratesPremiumTutorialAction)
};

// Allows the premium crate again, which looks for its spawn at once.
CORVALE_TUTORIAL_ACTION(ShowCratesPremiumTutorialAction)
};

// Starts loading the scene-object template; the handle of the latest run is released when the
// action is disposed.
class LoadAssetTutorialAction final : public TutorialAction {
    CORVALE_TUTORIAL_KIND(LoadAssetTutorialAction)

public:
    void Dispose() override;

protected:
    void ParseParameters() override;
    void Execute() override;

private:
    std::string _assetAddress;
    std::shared_ptr<Quarrowe::Common::AssetProvider::IAssetHandle<Engine::SceneObject>> _handle;
};

// Moves the camera to the element over the duration; the custom trigger follows the move's
// completion (nothing performs camera moves yet, so it does not come).
CORVALE_TUTORIAL_ACTION(MoveCameraToVisualElementTutorialAction)
    void OnMoveCompleted();
    std::string _elementName;
    float _duration = 0.0F;
    std::string _customTrigger;
};

// Under consent management the disclaimer counts as confirmed once tracking is settled; else it
// opens.
CORVALE_TUTORIAL_ACTION(ShowDisclaimerTutorialAction)
};

// The video popup with the asset, skippable, staying open at the end.
CORVALE_TUTORIAL_ACTION(ShowVideoTutorialAction)
    std::string _videoAsset;
};

// The trainyard's scripted train: from the offer start rail to the cargo end rail, its wagons
// ("empty": none; else ids separated by commas) loaded to the relative load of the material; the
// custom trigger follows its spawn.
CORVALE_TUTORIAL_ACTION(SpawnTrainTutorialAction)
    std::string _startRailPointId;
    std::string _endRailPointId;
    std::string _locomotiveId;
    std::vector<std::string> _wagonIds;
    std::string _materialId;
    float _relativeLoad = 0.0F;
    float _maxSpeed = 0.0F;
    std::string _customTrigger;
};

#undef CORVALE_TUTORIAL_ACTION

} // namespace Game::Presentation::Tutorial
