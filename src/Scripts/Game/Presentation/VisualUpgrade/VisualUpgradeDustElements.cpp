/*
 * Sets up and ends the particle elements. The overloads of Init that take an area shape the
 * emitter and derive the amount of particles from that area, then pass on to the plain Init, which
 * stores the callback. The ways of ending differ: the construction dust and the instant dust use
 * scheduler entries, the fixed-size dust starts a routine, and the workers call back directly. The
 * callback is kept in the element, so it must be set before a hide completes.
 */
#include "Scripts/Game/Presentation/VisualUpgrade/VisualUpgradeDustElements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Routine.h"
#include "Scripts/Utils/VectorExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation::VisualUpgrade {

namespace {

// An effect that was not assigned fails here with an exception instead of a null access further
// on.
Engine::ParticleSystem& Checked(const Engine::Ref<Engine::ParticleSystem>& effect) {
    if (!effect) throw System::NullReferenceException();
    return *effect.Get();
}

// The nearest whole number, ties to the even one, as a burst count.
short BurstCount(float value) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const float rounded = std::nearbyint(value);
    // The negated test also catches NaN, which would pass a plain check for less than zero.
    if (!(rounded >= 0.0F)) return 0;
    // The cap comes before the cast, because converting a float beyond the range of short is
    // undefined.
    return static_cast<short>(std::min(rounded, static_cast<float>(std::numeric_limits<short>::max())));
}

// Builds the emitter's mesh from the outline and hands the area back through the reference, so
// callers must run it before they compute a rate or bursts.
void SetMeshEmitter(Engine::ParticleSystem& effect, const std::vector<Engine::Vector3>& outline,
                    const Engine::Vector3& scale, float& area) {
    auto& shape = effect.Shape();
    shape.shapeType = Engine::ParticleSystemShapeType::Mesh;
    shape.meshShapeType = Engine::ParticleSystemMeshShapeType::Triangle;
    shape.mesh = ::Utils::VectorExtensions::ConvertPointsToMesh(outline, area);
    shape.scale = scale;
}

} // namespace

// ---- Construction dust ----------------------------------------------------------------------

void VisualUpgradeDustBehaviour::SetBoxEmitter(float width, float depth) {
    auto& effect = Checked(DustEffect);
    effect.Shape().shapeType = Engine::ParticleSystemShapeType::Box;
    effect.Shape().scale = Engine::Vector3(width, 0.0F, depth);
    // A box of 20 by 30 with 50 square units per particle gives 600 / 50 = 12 particles per
    // second.
    effect.Emission().rateOverTime = Engine::MinMaxCurve(width * depth / AreaPerDustParticle);
}

void VisualUpgradeDustBehaviour::Init(VisualUpgradeHideCallback onHide, const Engine::Vector3& size, float duration) {
    SetBoxEmitter(size.x, size.z);
    // A duration of zero or less schedules nothing, and the dust then waits for a call to Hide.
    if (duration > 0.0F) ScheduleOnce(Callback<&VisualUpgradeDustBehaviour::Hide>(), static_cast<double>(duration));
    Init(std::move(onHide));
}

void VisualUpgradeDustBehaviour::Init(VisualUpgradeHideCallback onHide, const Engine::Bounds& box) {
    // Extents are half sizes, hence the doubling.
    SetBoxEmitter(2.0F * box.Extents().x, 2.0F * box.Extents().z);
    Init(std::move(onHide));
}

void VisualUpgradeDustBehaviour::Init(VisualUpgradeHideCallback onHide, const std::vector<Engine::Vector3>& outline) {
    auto& effect = Checked(DustEffect);
    float area = 0.0F;
    SetMeshEmitter(effect, outline, Engine::Vector3::one, area);
    effect.Emission().rateOverTime = Engine::MinMaxCurve(area / AreaPerDustParticle);
    Init(std::move(onHide));
}

void VisualUpgradeDustBehaviour::Init(VisualUpgradeHideCallback onHide) {
    Checked(DustEffect).Play();
    _onHideCallback = std::move(onHide);
}

// An active element takes two steps: emission stops now, and OnHideCompleted calls back HideDelay
// seconds later, while the particles already out live on.
void VisualUpgradeDustBehaviour::Hide() {
    if (SceneObject()->ActiveInHierarchy()) {
        Checked(DustEffect).Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
        ScheduleOnce(Callback<&VisualUpgradeDustBehaviour::OnHideCompleted>(), static_cast<double>(HideDelay));
        return;
    }
    Call(_onHideCallback, this);
}

void VisualUpgradeDustBehaviour::OnHideCompleted() { Call(_onHideCallback, this); }

void VisualUpgradeDustBehaviour::OnDestroy() {
    // Either entry can be pending: Hide from an Init with a duration, OnHideCompleted from a hide
    // in progress. Both are bound to this element and must not fire after it is gone.
    Unschedule(Callback<&VisualUpgradeDustBehaviour::Hide>());
    Unschedule(Callback<&VisualUpgradeDustBehaviour::OnHideCompleted>());
}

// ---- Workers --------------------------------------------------------------------------------

void VisualUpgradeWorkerBehaviour::SetBursts(float area) {
    // An area of 1000 with the default values gives k = 10, steady = 10 * 0.5 + 1 = 6 and fast =
    // 10 * 0.5 * 0.25 = 1.25. The first burst then emits 6 to 7 workers, the second 1 to 2 in each
    // cycle. The added 1 keeps one steady worker on a tiny area.
    const float k = area / AreaPerWorker;
    const float steady = k * (1.0F - FastWorkerRatio) + 1.0F;
    // The quarter belongs to the four cycles of the second burst; change the two together.
    const float fast = k * FastWorkerRatio * 0.25F;
    Engine::ParticleBurst first;
    first.time = 0.0F;
    first.minCount = BurstCount(steady);
    first.maxCount = BurstCount(steady * (1.0F + WorkerVariance));
    first.cycleCount = 1;
    first.probability = 1.0F;
    Engine::ParticleBurst second;
    second.time = 0.0F;
    second.minCount = BurstCount(fast);
    // The extra half lets a small share still show up: 0.3 gives a range of 0 to 1 instead of
    // none.
    second.maxCount = BurstCount(fast + 0.5F);
    second.cycleCount = 4;
    second.repeatInterval = 0.5F;
    second.probability = 1.0F;
    Checked(Workers).Bursts() = {first, second};
}

void VisualUpgradeWorkerBehaviour::Init(VisualUpgradeHideCallback onHide, const Engine::Bounds& box) {
    auto& effect = Checked(Workers);
    const float width = 2.0F * box.Extents().x;
    const float depth = 2.0F * box.Extents().z;
    effect.Shape().shapeType = Engine::ParticleSystemShapeType::Box;
    effect.Shape().scale = Engine::Vector3(width, 0.0F, depth);
    SetBursts(width * depth);
    Init(std::move(onHide));
}

void VisualUpgradeWorkerBehaviour::Init(VisualUpgradeHideCallback onHide, const std::vector<Engine::Vector3>& outline) {
    float area = 0.0F;
    // The zero y scale flattens the mesh, whereas the dust keeps the outline's heights.
    SetMeshEmitter(Checked(Workers), outline, Engine::Vector3(1.0F, 0.0F, 1.0F), area);
    SetBursts(area);
    Init(std::move(onHide));
}

// ---- Instant dust ---------------------------------------------------------------------------

void VisualUpgradeInstantDustBehaviour::Init(VisualUpgradeHideCallback onHide) {
    Checked(DustEffect).Play();
    _onHideCallback = std::move(onHide);
    // Show starts the countdown to Hide, so the owner need not call it after this Init.
    Show();
}

void VisualUpgradeInstantDustBehaviour::Show() {
    ScheduleOnce(Callback<&VisualUpgradeInstantDustBehaviour::Hide>(), static_cast<double>(HideDelay));
}

// Calls back without a further wait, since HideDelay has already passed between Show and a
// scheduled Hide.
void VisualUpgradeInstantDustBehaviour::Hide() {
    if (SceneObject()->ActiveInHierarchy()) Checked(DustEffect).Stop();
    Call(_onHideCallback, this);
}

void VisualUpgradeInstantDustBehaviour::OnDestroy() { Unschedule(Callback<&VisualUpgradeInstantDustBehaviour::Hide>()); }

// ---- Fixed-size dust ------------------------------------------------------------------------

namespace {
// The callback is taken by value so that the coroutine owns a copy during the wait; a later Init
// that replaces the member does not affect it.
Engine::Routine CallBackAfter(float seconds, VisualUpgradeHideCallback callback, VisualUpgradeElement* element) {
    co_await Engine::WaitForSeconds{seconds};
    if (callback) callback(element);
}
} // namespace

template <class Derived>
void VisualUpgradeFixedSizeDust<Derived>::Init(VisualUpgradeHideCallback onHide) {
    Checked(DustEffect).Play();
    _onHideCallback = std::move(onHide);
}

template <class Derived>
void VisualUpgradeFixedSizeDust<Derived>::Hide() {
    // The base class depends on Derived, so inherited members are found only through this-> or a
    // qualified name.
    if (this->SceneObject()->ActiveInHierarchy()) {
        Checked(DustEffect).Stop();
        Engine::StartRoutine(this, CallBackAfter(HideDelay, _onHideCallback, this));
        return;
    }
    VisualUpgradeElement::Call(_onHideCallback, this);
}

// The member functions are defined in this source file only, so each variant must be instantiated
// here; a new one without its line would fail to link.
template class VisualUpgradeFixedSizeDust<VisualUpgradeDustLargeBehaviour>;
template class VisualUpgradeFixedSizeDust<VisualUpgradeDustMediumBehaviour>;
template class VisualUpgradeFixedSizeDust<VisualUpgradeDustSmallBehaviour>;

} // namespace Game::Presentation::VisualUpgrade
