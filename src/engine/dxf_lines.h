#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "byte_chunks.h"

namespace quorvex {

class MappedFile;

/// A drawing's file as it was read, before anything of it is decoded: its whole bytes and the
/// time of its last change (nanoseconds since the epoch).
struct DrawingFile {
  std::string_view bytes;
  std::int64_t modified_ns = 0;
};

/// Called once with the file that DxfLines::Load has read, while it is held anyway.
using DrawingReadHook = std::function<void(const DrawingFile&)>;

/// The byte-order mark at the start of a file, if any.
enum class UnicodeMark { kNone, kUtf8, kUtf16 };

/// A position in the DXF text: the byte where the next line starts and that line's 0-based index.
struct DxfCursor {
  const char* pos = nullptr;
  std::int64_t line = 0;
};

/// The whole DXF file as text lines, held once. A file on disk is mapped read-only and walked in
/// place; lines are views into it, found by scanning forward from a cursor, so nothing is
/// allocated per line. Lines end at CR LF, LF or CR; a line end at the very end of the file does
/// not start another line. A UTF-8 byte-order mark is dropped; a file with a UTF-16 byte-order
/// mark is decoded and held as UTF-8, with each unpaired surrogate as the byte FF: no UTF-8 text
/// holds it, so the texts' decoder writes U+FFFD for it and counts it where it is written.
class DxfLines {
 public:
  /// Loads `path`; returns nullptr and sets `reason` when the file cannot be opened or read.
  /// `on_read`, when set, sees the file's bytes as read: at once, or with `read_beside` on a
  /// thread of its own while the drawing is converted, having returned when the lines are
  /// destroyed. The lines of a file of
  /// kParallelCountSize bytes or more are counted on `count_threads` threads (the calling one
  /// included).
  static std::unique_ptr<DxfLines> Load(const std::string& path, std::string& reason,
                                        const DrawingReadHook& on_read = {},
                                        unsigned count_threads = 1, bool read_beside = false);
  /// Lines over text in memory (copied), for tests and callers that already hold the drawing,
  /// counted on `count_threads` threads whatever its size.
  static std::unique_ptr<DxfLines> FromText(std::string_view text, unsigned count_threads = 1);
  /// The size from which Load counts the lines on several threads: on one, counting them is the
  /// one step of a split conversion of the mixed drawing that no other thread shares (8.8 % of
  /// its time with two threads, December 2026).
  static constexpr std::size_t kParallelCountSize = std::size_t{4} << 20;

  ~DxfLines();
  DxfLines(const DxfLines&) = delete;
  DxfLines& operator=(const DxfLines&) = delete;

  std::int64_t Count() const { return count_; }
  DxfCursor Begin() const { return {begin_, 0}; }
  bool AtEnd(const DxfCursor& cursor) const { return cursor.pos >= end_; }
  /// Where the text ends.
  const char* TextEnd() const { return end_; }

  /// The line at `cursor` (which must not be at the end), without its line end; moves past it.
  std::string_view Take(DxfCursor& cursor) const {
    const char* const start = cursor.pos;
    const LineEnd end = FindLineEnd(start);
    cursor.pos = end.next;
    ++cursor.line;
    return {start, static_cast<std::size_t>(end.stop - start)};
  }

  /// Takes the line at `cursor` when it is a group code as drawings write it, spaces, one to
  /// four digits and the line end, and returns its value, with `digits` set to the line
  /// trimmed. Returns nullopt without moving for any other line, and near the end of the text:
  /// then the line is to be taken and read in full. Reads the code and finds the next line in
  /// eight bytes held in a register, with no loop and no further load.
  std::optional<std::int32_t> TakePlainGroupCode(DxfCursor& cursor,
                                                 std::string_view& digits) const {
    if (end_ - cursor.pos < 8) return std::nullopt;
    const std::uint64_t chunk = LoadEightBytes(cursor.pos);
    const int blanks = FirstMarkedByte(~BytesEqualTo(chunk, ' ') & EveryByte('\x80'));
    if (blanks > 4) return std::nullopt;
    const std::uint64_t code = chunk >> (8 * blanks);
    const int count = LeadingDigits(code);
    // The line end stands within the eight bytes, the LF of a CR LF included.
    if (count == 0 || count > 4 || blanks + count > 6) return std::nullopt;
    const std::uint64_t after = code >> (8 * count);  // the line end and the byte after it
    int next = blanks + count + 1;
    if ((after & 0xFF) == '\r') {
      next += (after & 0xFF00) == 0x0A00 ? 1 : 0;
    } else if ((after & 0xFF) != '\n') {
      return std::nullopt;
    }
    digits = {cursor.pos + blanks, static_cast<std::size_t>(count)};
    cursor.pos += next;
    ++cursor.line;
    return LeadingDigitsValue(code, count);
  }

  /// The whole text, without a byte-order mark.
  std::string_view Text() const { return {begin_, static_cast<std::size_t>(end_ - begin_)}; }

  /// The Unicode byte-order mark that the file began with: with one, its text is UTF-8
  /// (converted so from UTF-16), whatever its header says.
  UnicodeMark ByteOrderMark() const { return byte_order_mark_; }

  /// True when another program shortened or wrote to the file while it was mapped (a lost part
  /// reads as zero bytes): the conversion must not be trusted.
  bool Changed() const;

 private:
  DxfLines() = default;
  void Index(unsigned count_threads);
  // Where a line stops (its first CR or LF, or the end of the text) and where the next one
  // starts. A CR that is not followed by an LF ends a line too, and one that is, with the LF.
  struct LineEnd {
    const char* stop;
    const char* next;
  };
  // DXF lines are short (a group code, a number): eight bytes at a time find the end of most in
  // one step, where a loop over the bytes, and memchr, which costs more to set up than the
  // scan, take a branch that the varying lengths mispredict (with the group codes read from the
  // same eight bytes, the mixed drawing took 0.90 s of CPU against 0.95 s, December 2026).
  // Unless some CR ends a line alone, only the LFs are looked for, and a CR before one is left
  // out of the line.
  LineEnd FindLineEnd(const char* start) const {
    for (const char* from = start; end_ - from >= 8; from += 8) {
      const std::uint64_t chunk = LoadEightBytes(from);
      const std::uint64_t lf = BytesEqualTo(chunk, '\n');
      const std::uint64_t ends = lone_cr_ ? lf | BytesEqualTo(chunk, '\r') : lf;
      if (ends == 0) continue;
      const int bit = std::countr_zero(ends);
      const char* const at = from + bit / 8;
      return ((lf >> bit) & 1) != 0 ? AtLf(start, at) : LineEnd{at, PastCr(at)};
    }
    // The last bytes, one at a time: the CR of a CR LF that ends here may stand in the eight
    // bytes looked at before.
    const char* at = start + (end_ - start) / 8 * 8;
    while (at < end_ && *at != '\n' && *at != '\r')
      ++at;
    if (at == end_) return {at, at};
    return *at == '\n' ? AtLf(start, at) : LineEnd{at, PastCr(at)};
  }
  // The line from `start` that an LF at `lf` ends, without a CR before the LF.
  LineEnd AtLf(const char* start, const char* lf) const {
    return {cr_ && lf > start && lf[-1] == '\r' ? lf - 1 : lf, lf + 1};
  }
  // Where the next line starts after a CR at `cr`: past the LF that follows it, if any.
  const char* PastCr(const char* cr) const { return cr + (cr + 1 < end_ && cr[1] == '\n' ? 2 : 1); }

  // Declared first so that the bytes it reads are released after it has returned.
  std::unique_ptr<MappedFile> mapped_;
  std::string owned_;
  std::thread reader_;  // runs Load's `on_read`
  const char* begin_ = nullptr;
  const char* end_ = nullptr;
  bool cr_ = true;  // the text holds a CR
  std::int64_t count_ = 0;
  bool lone_cr_ = false;  // some line ends in CR alone, so lines must be split at CR too
  UnicodeMark byte_order_mark_ = UnicodeMark::kNone;
};

}  // namespace quorvex
