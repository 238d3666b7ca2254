#pragma once
// The completion events that stand in for the UI animation graphs' own answers.
#include <string>
#include <utility>
#include <vector>

namespace Content {

// (event sent to a graph, completion event it answers with), one line per pair.
std::vector<std::pair<std::string, std::string>> UIGraphDefaultAnswers();

} // namespace Content
