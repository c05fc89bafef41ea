// RequireCycles: finds the guides (or steps) of a table that wait for one another, each waiting for
// exactly one other, so that none of them can ever be the first to go. Stateless.
#pragma once
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Velorn {

class RequireCycles {
  public:
    // `waits`: (id, the id it waits for), in file order. Every circle of ids that wait for one
    // another, each listed from its member first in file order along the waits; an id waiting for
    // itself is a circle of one. Ids that only lead into a circle are not part of it.
    static std::vector<std::vector<int>> Find(std::span<const std::pair<int, int>> waits);
    // The circle's ids joined by ",", as the warnings name them.
    static std::string Text(const std::vector<int>& circle);
};

}  // namespace Velorn
