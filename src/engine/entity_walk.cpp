#include "entity_walk.h"

#include <string_view>

#include "readers/entity_readers.h"
#include "text_util.h"

namespace quorvex {
namespace {

struct DispatchEntry {
  std::string_view name;
  int entity_node;  // -1: always handed to the reader
  EntityReader reader;
};

constexpr DispatchEntry kDispatch[] = {
    {"POINT", entity_node::kPoints, ReadPoint},
    {"CIRCLE", entity_node::kCircles, ReadCircle},
    {"ARC", entity_node::kArcs, ReadArc},
    {"ELLIPSE", entity_node::kEllipses, ReadEllipse},
    {"LINE", entity_node::kLines, ReadLine},
    {"MTEXT", entity_node::kMText, ReadMText},
    {"TEXT", entity_node::kText, ReadText},
    {"LWPOLYLINE", entity_node::kPolylines2D, ReadLwPolyline},
    {"POLYLINE", -1, ReadPolyline},
    {"SPLINE", entity_node::kSplines, ReadSpline},
    {"3DFACE", entity_node::kFaces, Read3DFace},
    {"INSERT", entity_node::kBlocks, ReadInsert},
};

EntityReader FindReader(const DxfConversion& conversion, std::string_view name) {
  for (const DispatchEntry& entry : kDispatch) {
    if (entry.name != name) continue;
    if (entry.entity_node >= 0 && !conversion.EntityChecked(entry.entity_node)) return nullptr;
    return entry.reader;
  }
  return nullptr;
}

}  // namespace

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
