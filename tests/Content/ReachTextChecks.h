#pragma once
// What the reach test checks of the texts a screen draws, over the screen renderer's draw list:
// texts over each other or past the screen's edge, over an image drawn before them, against an
// icon beside them, drawn in nearly their plain face's colour, and over a stand-in picture's name.
// Paths name objects below the screen's root, a popup's by its id alone.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

#include "Engine/Input/TouchScript.h"
#include "Engine/Rendering/ScreenRenderer.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Content/SpriteTiles.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"

namespace Content::Reach {

using Engine::TouchPlayer;

// Two things drawn over each other on a screen: a text and what overlaps it (another text, an
// image drawn after it), or a text and "the screen's edge" that it runs past. Paths are below the
// screen's root.
struct Overlap {
    std::string screen;
    std::string text;
    std::string other;
    bool operator<(const Overlap& o) const { return std::tie(screen, text, other) < std::tie(o.screen, o.text, o.other); }
    bool operator==(const Overlap& o) const { return std::tie(screen, text, other) == std::tie(o.screen, o.text, o.other); }
};
constexpr const char* ScreenEdge = "the screen's edge";
// Screen pixels by which two boxes may meet, or a text pass the edge, by rounding alone.
constexpr float Slack = 0.5F;

// Whether the object is above itself or below it in the hierarchy (everything is under null).
inline bool Under(const Engine::SceneObject& object, const Engine::SceneObject* above) {
    if (above == nullptr) return true;
    for (const Engine::Transform* t = object.Transform(); t != nullptr; t = t->Parent())
        if (t->SceneObject() == above) return true;
    return false;
}

// A screen box as "x0..x1 x y0..y1" in whole pixels (y up).
inline std::string BoxText(const Engine::Rect& box) {
    const auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return whole(box.XMin()) + ".." + whole(box.XMax()) + " x " + whole(box.YMin()) + ".." + whole(box.YMax());
}

// The path of an object below root (the whole path when root is null). A popup's object is named
// after its id and its instance's number, which depends on what opened before: the path names it by
// its id alone.
inline std::string PathBelow(const Engine::SceneObject& object, const Engine::SceneObject* root) {
    static const std::regex instance("(^|/)Popups/([a-z_]+)_[0-9]+/");
    const std::string prefix = root != nullptr ? TouchPlayer::PathOf(*root) + "/" : "";
    std::string whole = TouchPlayer::PathOf(object);
    if (whole.compare(0, prefix.size(), prefix) == 0) whole = whole.substr(prefix.size());
    return std::regex_replace(whole, instance, "$1Popups/$2/");
}

// Whether two screen boxes meet by more than rounding.
inline bool Meet(const Engine::Rect& a, const Engine::Rect& b) {
    return std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin()) > Slack &&
           std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin()) > Slack;
}

// Whether the inner screen box lies wholly inside the outer one, but for rounding.
inline bool Within(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.XMin() >= outer.XMin() - Slack && inner.XMax() <= outer.XMax() + Slack && inner.YMin() >= outer.YMin() - Slack &&
           inner.YMax() <= outer.YMax() + Slack;
}

// Each overlap of texts under root (everything when null) with what the screen renderer draws,
// and where the two stand.
inline std::map<Overlap, std::string> OverlapsOf(const std::string& screen, const Engine::SceneObject* root) {
    const auto path = [&](const Engine::SceneObject& object) { return PathBelow(object, root); };
    const Engine::Rect screenRect(0.0F, 0.0F, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()));
    const auto drawn = Engine::ScreenRenderer::DrawList();
    std::map<Overlap, std::string> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& text = drawn[i];
        if (!text.text || !text.shows || !Under(*text.object, root)) continue;
        // Past an edge of the screen, and cut there by the screen rather than by a mask inside it
        // (a list's row scrolled half out of its view).
        const Engine::Rect& box = text.box;
        const Engine::Rect& seen = text.shown;
        const float right = screenRect.XMax();
        const float top = screenRect.YMax();
        if ((box.XMin() < -Slack && seen.XMin() < Slack) || (box.YMin() < -Slack && seen.YMin() < Slack) ||
            (box.XMax() > right + Slack && seen.XMax() > right - Slack) || (box.YMax() > top + Slack && seen.YMax() > top - Slack))
            found.emplace(Overlap{screen, path(*text.object), ScreenEdge}, BoxText(text.box));
        for (std::size_t j = 0; j < drawn.size(); ++j) {
            const auto& other = drawn[j];
            if (j == i || !other.shows || !Meet(text.shown, other.shown)) continue;
            // A pair of texts once; texts of other screens lie under this one's.
            if (other.text ? (j < i || !Under(*other.object, root)) : (j < i || (other.object != nullptr && Under(*text.object, other.object))))
                continue;
            found.emplace(Overlap{screen, path(*text.object), path(*other.object)}, BoxText(text.shown) + " and " + BoxText(other.shown));
        }
    }
    return found;
}

// The bar whose figure the text is, if any.
inline const Engine::SceneObject* OwnBarOf(const Engine::SceneObject& text) {
    for (const Engine::Transform* t = text.Transform(); t != nullptr; t = t->Parent())
        if (t->SceneObject()->GetComponent<Quarrowe::Common::UxLibrary::UXLibProgressBar>() != nullptr) return t->SceneObject();
    return nullptr;
}

// Each text under root (everything when null) that stands on an image drawn before it without
// standing wholly on it: an icon under its figure or a neighbour's text, a marker of the world
// under a HUD button's label. An image of its own canvas it stands wholly on is its background (a
// panel, a button's face, a reward's glow); its own bar's track and fill lie under its figure on
// purpose.
inline std::map<Overlap, std::string> TextsOverImagesOf(const std::string& screen, const Engine::SceneObject* root) {
    const auto path = [&](const Engine::SceneObject& object) { return PathBelow(object, root); };
    // The canvas a graphic is drawn on: a background stands on the text's own.
    const auto canvasOf = [](const Engine::SceneObject& object) -> const Engine::SceneObject* {
        for (const Engine::Transform* t = object.Transform(); t != nullptr; t = t->Parent())
            if (t->SceneObject()->GetComponent<Engine::Canvas>() != nullptr) return t->SceneObject();
        return nullptr;
    };
    const auto drawn = Engine::ScreenRenderer::DrawList();
    std::map<Overlap, std::string> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& text = drawn[i];
        if (!text.text || !text.shows || !Under(*text.object, root)) continue;
        const Engine::SceneObject* bar = OwnBarOf(*text.object);
        for (std::size_t j = 0; j < i; ++j) {
            const auto& image = drawn[j];
            if (image.text || !image.shows || image.object == nullptr || !Meet(text.shown, image.shown)) continue;
            // Its own button or panel, an image of another screen beneath this one, its background.
            if (Under(*text.object, image.object) || !Under(*image.object, root)) continue;
            if (Within(text.shown, image.shown) && canvasOf(*image.object) == canvasOf(*text.object)) continue;
            if (bar != nullptr && Under(*image.object, bar)) continue;
            found.emplace(Overlap{screen, path(*text.object), path(*image.object)}, BoxText(text.shown) + " over " + BoxText(image.shown));
        }
    }
    return found;
}

// Screen pixels an icon keeps clear of the text beside it.
constexpr float IconGap = 4.0F;

// Each text under root (everything when null) with an image beside it on its line that it does not
// keep clear of (an icon against its figure): the two stand side by side, over most of the lower
// one's height, less than IconGap apart. An image the text stands on, or one around it (its button,
// its panel), is its background and checked as such; its own bar's fill ends beside its figure.
inline std::map<Overlap, std::string> TextsAgainstImagesOf(const std::string& screen, const Engine::SceneObject* root) {
    const auto path = [&](const Engine::SceneObject& object) { return PathBelow(object, root); };
    const auto drawn = Engine::ScreenRenderer::DrawList();
    std::map<Overlap, std::string> found;
    for (const auto& text : drawn) {
        if (!text.text || !text.shows || !Under(*text.object, root) || text.shown.width <= 0.0F) continue;
        const Engine::SceneObject* bar = OwnBarOf(*text.object);
        for (const auto& image : drawn) {
            if (image.text || !image.shows || image.object == nullptr || !Under(*image.object, root) ||
                Under(*text.object, image.object) || Meet(text.shown, image.shown) || (bar != nullptr && Under(*image.object, bar)))
                continue;
            const Engine::Rect& a = text.shown;
            const Engine::Rect& b = image.shown;
            const float across = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
            const float gap = std::max(a.XMin(), b.XMin()) - std::min(a.XMax(), b.XMax());
            if (across < 0.5F * std::min(a.height, b.height) || gap >= IconGap) continue;
            found.emplace(Overlap{screen, path(*text.object), path(*image.object)}, BoxText(a) + " against " + BoxText(b));
        }
    }
    return found;
}

// Each text under root (everything when null) drawn in nearly the colour of the plain face it stands
// on (the last image without a picture drawn before it that holds it): light on light, dark on dark.
inline std::map<Overlap, std::string> TextsLostOnTheirFacesOf(const std::string& screen, const Engine::SceneObject* root) {
    const auto path = [&](const Engine::SceneObject& object) { return PathBelow(object, root); };
    const auto luminance = [](const Engine::Color& c) { return 0.2126F * c.r + 0.7152F * c.g + 0.0722F * c.b; };
    const auto drawn = Engine::ScreenRenderer::DrawList();
    std::map<Overlap, std::string> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& text = drawn[i];
        if (!text.text || !text.shows || !Under(*text.object, root) || text.shown.width <= 0.0F) continue;
        const auto* component = text.object->GetComponent<Engine::TextComponent>();
        if (component == nullptr || component->Text().empty()) continue;
        for (std::size_t j = i; j-- > 0;) {
            const auto& face = drawn[j];
            if (face.text || !face.shows || face.object == nullptr || !Within(text.shown, face.shown)) continue;
            const auto* image = face.object->GetComponent<Engine::Image>();
            if (image == nullptr || image->Color().a < 0.99F) break;
            if (image->Sprite() != nullptr) break;
            const float apart = std::abs(luminance(component->Color()) - luminance(image->Color()));
            if (apart < 0.3F)
                found.emplace(Overlap{screen, path(*text.object), path(*face.object)}, "'" + component->Text() + "' reads poorly on its face");
            break;
        }
    }
    return found;
}

// Each text under root (everything when null) laid over the word of a stand-in picture drawn
// before it (its face names it; a backdrop's plain face and a nine-slice frame name nothing): the
// name would read under the text.
inline std::map<Overlap, std::string> TextsOverPictureNamesOf(const std::string& screen, const Engine::SceneObject* root) {
    const auto path = [&](const Engine::SceneObject& object) { return PathBelow(object, root); };
    const auto drawn = Engine::ScreenRenderer::DrawList();
    std::map<const Engine::Sprite*, std::optional<Engine::Rect>> words;
    const auto wordOf = [&](const Engine::Sprite& sprite) {
        const auto [at, added] = words.emplace(&sprite, std::nullopt);
        if (added && sprite.border == Engine::Vector4()) at->second = Testing::WordBox(sprite);
        return at->second;
    };
    std::map<Overlap, std::string> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& text = drawn[i];
        if (!text.text || !text.shows || !Under(*text.object, root) || text.shown.width <= 0.0F) continue;
        const auto* component = text.object->GetComponent<Engine::TextComponent>();
        if (component == nullptr || component->Text().empty()) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const auto& face = drawn[j];
            if (face.text || !face.shows || face.object == nullptr || !Under(*face.object, root) || !Meet(text.shown, face.shown)) continue;
            const auto* image = face.object->GetComponent<Engine::Image>();
            if (image == nullptr || image->Sprite() == nullptr) continue;
            const auto word = wordOf(*image->Sprite());
            if (!word) continue;
            const Engine::Rect& box = face.shown;
            const Engine::Rect shownWord(box.x + word->x * box.width, box.y + word->y * box.height, word->width * box.width,
                                         word->height * box.height);
            if (!Meet(text.shown, shownWord)) continue;
            found.emplace(Overlap{screen, path(*text.object), path(*face.object)},
                          "'" + component->Text() + "' over the name of " + image->Sprite()->name);
        }
    }
    return found;
}

} // namespace Content::Reach
