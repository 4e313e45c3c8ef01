/*
 * Walks the DXF group-code and value pairs from the conversion's shared cursor. Before each pair
 * it checks the stop flags and the data file. It hands each pair whose group code is "0" to the
 * reader that FindReader picks for the entity name, but only when the entity's layer passes.
 */
#include "entity_walk.h"

#include <string_view>

#include "readers/entity_readers.h"
#include "text_util.h"

namespace quorvex {

WalkEnd WalkEntities(DxfConversion& conversion, const char* end, const WalkStops& stops,
                     ProgressDisplay& progress, std::int64_t stop_line) {
  const DxfLines& lines = conversion.Lines;
  DxfCursor& cursor = conversion.Cursor;
  const DataFile& data_file = conversion.DataFileOf();
  while (!lines.AtEnd(cursor) && cursor.pos < end && cursor.line < stop_line) {
    progress.SetPosition(cursor.line);
    if (stops.cancelled.load(std::memory_order_relaxed) ||
        stops.abandoned.load(std::memory_order_relaxed)) {
      return WalkEnd::kCancelled;
    }
    if (data_file.Failed()) break;  // reported when the file is closed
    progress.ProcessPendingMessages();
    conversion.GroupCode = Trimmed(lines.Take(cursor));
    // A last line without its value line is not a pair.
    if (lines.AtEnd(cursor)) break;
    conversion.RawValue = lines.Take(cursor);
    conversion.SequenceCounter = conversion.SequenceStart();
    if (conversion.GroupCode.size() == 1 && conversion.GroupCode[0] == '0') {
      EntityReader reader = FindReader(conversion, conversion.RawValue);
      if (reader && conversion.EntityLayerPasses()) {
        conversion.EntityLine = cursor.line - 1;
        reader(conversion);
      }
    }
  }
  return WalkEnd::kFinished;
}

}  // namespace quorvex
