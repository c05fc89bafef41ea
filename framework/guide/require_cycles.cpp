#include "framework/guide/require_cycles.h"

#include <algorithm>
#include <unordered_map>

namespace Velorn {

std::vector<std::vector<int>> RequireCycles::Find(std::span<const std::pair<int, int>> waits) {
    std::unordered_map<int, size_t> position;
    position.reserve(waits.size());
    for (size_t i = 0; i < waits.size(); ++i)
        position.emplace(waits[i].first, i);
    // Each id waits for one other at most, so a walk from any id is a path that either leaves the
    // list or runs into itself; marking every id with the walk that first reached it keeps the
    // whole search linear.
    constexpr size_t kUnvisited = static_cast<size_t>(-1);
    std::vector<size_t> walkOf(waits.size(), kUnvisited);
    std::vector<std::vector<int>> cycles;
    std::vector<size_t> path;
    for (size_t start = 0; start < waits.size(); ++start) {
        path.clear();
        size_t at = start;
        while (walkOf[at] == kUnvisited) {
            walkOf[at] = start;
            path.push_back(at);
            auto next = position.find(waits[at].second);
            if (next == position.end()) break;
            at = next->second;
        }
        // Back on this walk's own path: the part from there on is a circle.
        if (walkOf[at] != start || path.empty() || position.find(waits[path.back()].second) == position.end())
            continue;
        auto from = std::find(path.begin(), path.end(), at);
        std::vector<size_t> circle(from, path.end());
        std::rotate(circle.begin(), std::min_element(circle.begin(), circle.end()), circle.end());
        std::vector<int> ids;
        ids.reserve(circle.size());
        for (size_t member : circle)
            ids.push_back(waits[member].first);
        cycles.push_back(std::move(ids));
    }
    return cycles;
}

std::string RequireCycles::Text(const std::vector<int>& circle) {
    std::string text;
    for (int id : circle) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

}  // namespace Velorn
