#include "entity_parts.h"

#include <cstring>
#include <string_view>

#include "text_util.h"

namespace quorvex {
namespace {

bool StandsOnItsOwn(std::string_view name) {
  if (name == "VERTEX" || name == "ATTRIB" || name == "SEQEND") return false;
  bool letter = false;
  for (const char c : name) {
    letter = letter || (c >= 'A' && c <= 'Z');
    if (!(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return letter;
}

}  // namespace

const char* FindPartStart(const DxfLines& lines, const char* from, const char* limit) {
  // A line end is certain only at an LF: a CR may be the first half of a CR LF.
  const auto* lf =
      static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(limit - from)));
  if (!lf) return nullptr;
  DxfCursor cursor{lf + 1, 0};
  while (cursor.pos < limit && !lines.AtEnd(cursor)) {
    const char* const start = cursor.pos;
    if (Trimmed(lines.Take(cursor)) != "0" || lines.AtEnd(cursor)) continue;
    DxfCursor name = cursor;
    if (StandsOnItsOwn(Trimmed(lines.Take(name)))) return start;
  }
  return nullptr;
}

}  // namespace quorvex
