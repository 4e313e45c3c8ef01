#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

#include "dxf_conversion.h"
#include "progress_display.h"

namespace quorvex {

enum class WalkEnd { kFinished, kNotValid, kCancelled };

/// What stops a walk of the entities before its end, checked before every pair.
struct WalkStops {
  const std::atomic<bool>& cancelled;  // the user's stop
  const std::atomic<bool>& abandoned;  // the walk's result is no longer wanted
};

/// Walks the pairs from the conversion's cursor and hands selected entities to their readers,
/// until the cursor reaches `end` (or the end of the text, or the 0-based `stop_line`) at the
/// start of a pair. An entity that starts before `end` is read whole. Returns kCancelled, with the
/// cursor at the next pair, when a stop is set; kFinished otherwise, also when the data file
/// failed. The progress shows the cursor's line. Readers' failures are thrown.
WalkEnd WalkEntities(DxfConversion& conversion, const char* end, const WalkStops& stops,
                     ProgressDisplay& progress,
                     std::int64_t stop_line = std::numeric_limits<std::int64_t>::max());

}  // namespace quorvex
