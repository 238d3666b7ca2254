#pragma once
// What the unlock engine needs of the era and event models, which own these answers and implement
// the interfaces when they are built. Without them era keys wait and event-run keys do nothing.
#include "Scripts/Game/Model/IReadOnlyModel.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::UnlockKey {

class IUnlockKeyEraModel : public virtual IReadOnlyModel {
public:
    // An absent id when the player is in the last era.
    virtual Identifiers::EraId GetNextEraId() const = 0;
    // The move into the next era that "Era:UnlockNext" makes once the engine has issued it.
    virtual void UnlockNextEra() = 0;
};

class IUnlockKeyEventModel : public virtual IReadOnlyModel {
public:
    // Starts the run ("Event:Start") when it can start; otherwise nothing.
    virtual void UnlockEventByKey(const Identifiers::EventRunId& eventRunId) = 0;
};

} // namespace Game::Model::UnlockKey
