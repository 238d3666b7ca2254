/*
 * Turns pointer events on the background into swipe callbacks and marker taps. For swipes it
 * tracks the smallest and largest x since the last reset and compares the current x with them. For
 * taps it remembers a marker on press and clicks it on release if that marker is still under the
 * pointer.
 */
#include "Scripts/Game/Presentation/UI/Popups/Headquarters/HeadquartersDraggableBgBehaviour.h"

#include <algorithm>
#include <vector>

#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/EventSystem.h"

namespace Game::Presentation::UI::Popups {

namespace {

// What lies under the pointer, front first; the background itself is one of the hits.
std::vector<Engine::RaycastResult> HitsUnder(const Engine::PointerEventData& eventData) {
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::RaycastAll(eventData, hits);
    return hits;
}

// Searches from the hit object through its parents, so a hit on an inner part of a marker counts
// as a hit on the marker.
Markers::MarkerBase<>* MarkerOf(const Engine::RaycastResult& hit) {
    Engine::SceneObject* object = hit.gameObject.Get();
    return object != nullptr ? object->GetComponentInParent<Markers::MarkerBase<>>() : nullptr;
}

} // namespace

void HeadquartersDraggableBgBehaviour::SetSwipeScreenRatio(float value) {
    // The lower bound keeps the swipe distance above zero; at zero the slightest move would count
    // as a swipe.
    _swipeScreenRatio = std::clamp(value, MinSwipeScreenRatio, MaxSwipeScreenRatio);
}

void HeadquartersDraggableBgBehaviour::Init(std::function<void()> swipeLeftCallback,
                                            std::function<void()> swipeRightCallback) {
    _swipeLeftCallback = std::move(swipeLeftCallback);
    _swipeRightCallback = std::move(swipeRightCallback);
}

void HeadquartersDraggableBgBehaviour::ResetPosition(float positionX) {
    _minPositionX = positionX;
    _maxPositionX = positionX;
}

void HeadquartersDraggableBgBehaviour::OnDrag(const Engine::PointerEventData& eventData) {
    const float x = eventData.position.x;
    _minPositionX = std::min(_minPositionX, x);
    _maxPositionX = std::max(_maxPositionX, x);
    // Distance is measured from the furthest point reached, not from where the drag began. On a
    // screen 1000 wide with a ratio of 0.2 it is 200: a drag from 500 to 700 and back runs the
    // left callback once x falls below 500.
    const float distance = _swipeScreenRatio * static_cast<float>(Engine::Screen::Width());
    if (x < _maxPositionX - distance) {
        if (_swipeLeftCallback) _swipeLeftCallback();
        // Measuring starts afresh from here, so one long drag can run a callback several times,
        // and the test for the right swipe below fails for this event.
        ResetPosition(x);
    }
    if (x > _minPositionX + distance) {
        if (_swipeRightCallback) _swipeRightCallback();
        ResetPosition(x);
    }
}

void HeadquartersDraggableBgBehaviour::OnBeginDrag(const Engine::PointerEventData& eventData) {
    ResetPosition(eventData.position.x);
}

void HeadquartersDraggableBgBehaviour::OnPointerDown(Engine::PointerEventData& eventData) {
    const auto hits = HitsUnder(eventData);
    // The background is itself a hit, so fewer than two hits means that no marker lies under the
    // pointer.
    if (hits.size() < 2) return;
    for (const auto& hit : hits) {
        // The loop goes on after a match, so with several markers under the pointer the last one
        // in the list is kept.
        if (auto* marker = MarkerOf(hit)) _lastPressedMarker = Engine::Ref<Markers::MarkerBase<>>(marker);
    }
}

void HeadquartersDraggableBgBehaviour::OnPointerUp(Engine::PointerEventData& eventData) {
    const auto hits = HitsUnder(eventData);
    if (hits.size() < 2) return;
    Markers::MarkerBase<>* pressed = _lastPressedMarker.Get();
    if (pressed == nullptr) return;
    for (const auto& hit : hits) {
        // Markers are compared, not hit objects, so a release over another part of the same marker
        // still counts. The return limits a marker with several hits to one click.
        if (MarkerOf(hit) != pressed) continue;
        pressed->OnPointerClick(eventData);
        return;
    }
}

} // namespace Game::Presentation::UI::Popups
