// A row of star toggles, as the rating panels use it: one change handler for the row, and stars
// lit or dimmed from code without running that handler again, so that one tap is handled once.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/toggle.h"

namespace Halvane::Game::StarRow {

using Stars = std::vector<engine::Ref<engine::Toggle>>;

// `changed(index, isOn)` on every change of a star, while `owner` lives.
void Hook(const Stars& stars, const engine::Object* owner, const std::function<void(int, bool)>& changed);
// Stars 0 to index on.
void LightUpTo(const Stars& stars, int index);
// Every star after index off.
void DimAfter(const Stars& stars, int index);
// The stars that are on from the first up to the first that is off.
int LeadingLit(const Stars& stars);

}  // namespace Halvane::Game::StarRow
