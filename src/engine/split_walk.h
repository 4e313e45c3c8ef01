#pragma once

#include <atomic>
#include <cstddef>

#include "drawing_encoding.h"
#include "dxf_conversion.h"
#include "entity_walk.h"
#include "progress_display.h"
#include "worker_budget.h"

namespace quorvex {

/// How a large drawing is converted by several threads at once.
struct SplitSettings {
  /// The bytes after the ENTITIES line from which a drawing is split into parts. Two threads
  /// against one on mixed drawings (wall time, December 2026): 1 MB 0.88 x as fast (a single
  /// part), 2 MB 1.12 x, 4 MB 1.22 x, 8 MB 1.50 x, 16 MB 1.57 x (convert_bench ConvertSplit).
  std::size_t min_size = std::size_t{4} << 20;
  /// The bytes of drawing that a part spans, from the first entity that starts in them.
  std::size_t part_size = std::size_t{1} << 20;
};

/// What a split walk works with besides the conversion of the whole drawing.
struct SplitWalkSetup {
  const SplitSettings& settings;
  /// Where the threads beside the calling one come from; they are given back at the end.
  WorkerBudget& budget;
  const DrawingEncoding& encoding;
  const std::atomic<bool>& cancelled;
  /// Shown and served by the calling thread only.
  ProgressDisplay& progress;
};

/// WalkEntities from `whole`'s cursor to the end of the text, with the same result, data lines
/// and counts: the entities are cut into parts (FindPartStart), each converted into memory on
/// its own with counters that start at zero, by the calling thread and by as many threads as the
/// budget gives, at most two parts per thread ahead of the writing. The calling thread writes
/// the parts to `data_file` in order, each once the one before has ended where it starts (else
/// it converts it again from there), with its counters set from the lines and entities before
/// it, and adds its counts, block tally and undecoded characters to `whole`. A failure is
/// thrown, with the line it names in the whole drawing, once the lines before it are written;
/// nothing of the parts after it is kept. A stop of the user ends the walk with kCancelled after
/// the whole lines of the parts converted before it.
WalkEnd WalkEntitiesSplit(DxfConversion& whole, DataFile& data_file, const SplitWalkSetup& setup);

}  // namespace quorvex
