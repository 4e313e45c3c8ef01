#pragma once

#include <cstddef>

#include "dxf_lines.h"

namespace quorvex {

/// Where the entities between `from` and `limit` may be cut into two parts that convert on their
/// own: the start of the first line after the first line end at or after `from` that reads "0"
/// and is followed by the name of an entity that stands on its own, in capitals, digits and
/// underscores with at least one letter, but not VERTEX, ATTRIB or SEQEND, which belong to the
/// entity before them. Returns nullptr when no such line starts before `limit`. Only a guess,
/// for the line could be a value: a part that starts here holds only when the walk of the part
/// before ends here.
const char* FindPartStart(const DxfLines& lines, const char* from, const char* limit);

}  // namespace quorvex
