/*
 * Turns an era id or era year id into a year label and a background tint. Both SetBadge overloads
 * reduce the id to text, SetBadgeText parses it, and SetVisual writes the year and looks up the
 * colour. The current year is not stored, so whatever a call does not write stays as the previous
 * call left it.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"

#include <charconv>

#include "Engine/Logger.h"
#include "Engine/SceneObject.h"
#include "Scripts/Game/Presentation/Colors.h"

namespace Game::Presentation::SharedWidgets {

// Both ends of a range are inclusive and the ranges do not overlap, so at most one matches: 1959
// falls in the 1950 range, 1960 in the next.
EraBadgeBehaviour::EraBadgeBehaviour()
    : _yearColor{{1930, 1939, Colors::Era1930}, {1940, 1949, Colors::Era1940}, {1950, 1959, Colors::Era1950},
                 {1960, 1969, Colors::Era1960}, {1970, 1979, Colors::Era1970}, {1980, 1989, Colors::Era1980},
                 {1990, 1999, Colors::Era1990}, {2000, 2009, Colors::Era2000}, {2010, 2019, Colors::Era2010},
                 {2020, 2029, Colors::Era2020}} {}

void EraBadgeBehaviour::SetBadge(const Game::Model::Identifiers::EraId& eraId) {
    SetBadgeText(eraId ? eraId.Id() : std::string());
}

void EraBadgeBehaviour::SetBadge(const Game::Model::Identifiers::EraYearId& eraYear) {
    SetBadgeText(eraYear ? eraYear.Id() : std::string());
}

void EraBadgeBehaviour::SetBadgeText(const std::string& text) {
    // No era (a player whose era is unknown): no year, the tint left as it is.
    if (text.empty()) {
        if (Engine::TextComponent* shown = Text.Get()) shown->SetText(std::string());
        return;
    }
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    // from_chars stops at the first character that is not a digit and still reports success, so
    // "1950s" would pass as 1950 without the check on the end position. The badge keeps its
    // earlier content on failure.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "The era badge cannot show '" + text + "'");
        return;
    }
    SetVisual(year);
}

void EraBadgeBehaviour::SetVisual(int year) {
    // Written before the colour lookup: 1925 is shown as a year, but matches no range and keeps
    // the earlier tint.
    if (Engine::TextComponent* text = Text.Get()) text->SetText(std::to_string(year));
    for (const YearRange& range : _yearColor) {
        if (range.First <= year && year <= range.Last) {
            if (Engine::Image* image = Image.Get()) image->SetColor(range.Color);
            return;
        }
    }
    Engine::Debug::DefaultLogger().Log(Engine::LogType::Warning, "The color was not found!");
}

void EraBadgeBehaviour::ActivateObject() {
    if (Engine::UIRect* root = MainRT.Get()) root->SceneObject()->SetActive(true);
}

void EraBadgeBehaviour::DeactivateObject() {
    if (Engine::UIRect* root = MainRT.Get()) root->SceneObject()->SetActive(false);
}

} // namespace Game::Presentation::SharedWidgets
