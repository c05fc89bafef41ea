// The day clock of the milestone managers: the first start as stored text in the invariant
// general form ("MM/dd/yyyy HH:mm:ss", local time) and whole 24-hour periods since it.
#pragma once
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/object_array.h"

namespace Velorn::MilestoneDays {

std::string TimeText(engine::DateTime moment);
// Whole 24-hour periods from the stored moment to now, truncated toward zero; an empty text counts
// as now. Throws engine::FormatException on text that is no date.
int PassDays(const std::string& storedStart);
// The text of the payload's first value as a single-precision number (any number style; 0 when it
// does not parse).
float FirstValueAsFloat(const engine::ObjectArray& args);

}  // namespace Velorn::MilestoneDays
