// Arbitrary bytes converted as a DXF drawing with every entity kind, option and data field
// selected, under two configurations (plain values; then extreme ones: 15 decimals, a forced Z,
// CR LF between fields, counters that start at the 32-bit limit, a block filter, a layer
// filter, attribute columns among the fields, whose inserts then read their ATTRIB runs up to the
// SEQEND, and quoted fields with plain multiline text); inputs of an odd length with the contents
// of their blocks expanded too, up to a small limit. For every input:
//   - no crash, no sanitizer report;
//   - the report block is well formed: the data file line first, the rule line last, and where
//     the counts stand, the kinds add up to the total, the entities expanded from blocks stay
//     within it, and the block tally adds up to the Blocks count;
//   - the data file holds whole lines only;
//   - the data file and the report are valid UTF-8 by the standard (no overlong forms, no
//     surrogates, nothing above U+10FFFF), whatever the drawing's bytes; the report holds no
//     control character; warnings (about blocks left out, characters that could not be decoded)
//     stand only just before the closing rule;
//   - the same bytes give the same data file and report twice: from memory and from a file.

#include <unistd.h>
#include <unistr.h>

#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/blocks/expansion_settings.h"
#include "engine/convert_dxf_file.h"
#include "engine/export_config.h"
#include "engine/field_captions.h"
#include "engine/report_words.h"
#include "fuzz_conversion.h"

namespace quorvex {
namespace {

[[noreturn]] void Fail(std::string_view what, const Outcome& outcome) {
  std::fprintf(stderr, "convert_fuzz: %.*s\nreport:\n", static_cast<int>(what.size()), what.data());
  for (const std::string& line : outcome.report)
    std::fprintf(stderr, "  |%s|\n", line.c_str());
  std::abort();
}

// The number after the last " : " of a report line.
std::int64_t CountOf(std::string_view line) {
  const std::size_t colon = line.rfind(" : ");
  std::int64_t value = -1;
  if (colon != std::string_view::npos) {
    const char* begin = line.data() + colon + 3;
    std::from_chars(begin, line.data() + line.size(), value);
  }
  return value;
}

// libunistring's check, not the engine's, and not iconv's, which takes characters beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  return u8_check(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) == nullptr;
}

// A byte below 32, 127, or a C1 control (U+0080 to U+009F, C2 80 to C2 9F).
bool HoldsControl(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 32 || byte == 127) return true;
    if (byte == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) < 0xA0)
      return true;
  }
  return false;
}

void CheckReport(const Outcome& outcome, const std::string& data_path) {
  const std::vector<std::string>& report = outcome.report;
  if (report.size() < 3 || report.back() != kRuleLine) Fail("no rule line at the end", outcome);
  if (report.front() != "  Data File : " + data_path) Fail("no data file line", outcome);
  std::size_t end = report.size() - 1;  // the rule, or the first of the warnings before it
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (!IsUtf8(report[i])) Fail("a report line is not UTF-8", outcome);
    if (HoldsControl(report[i])) Fail("a report line holds a control character", outcome);
    const bool warning = report[i].rfind("  *** Warning", 0) == 0;
    if (warning && end == report.size() - 1) end = i;
    if (!warning && i > end && i + 1 != report.size())
      Fail("a warning that is not just before the rule", outcome);
  }
  constexpr std::string_view kTotal = "  Processed entities count : ";
  if (report[2].rfind(kTotal, 0) != 0) return;  // an error line instead of the counts
  std::size_t first_kind = 4;
  if (report[3].rfind("  Expanded from blocks : ", 0) == 0) {
    const std::string_view expanded = report[3];
    if (CountOf(expanded.substr(0, expanded.size() - 9)) > CountOf(report[2]))
      Fail("more entities expanded than counted", outcome);
    first_kind = 5;
  }
  if (report[first_kind - 1].rfind("  Layer names : ", 0) == 0) ++first_kind;
  std::int64_t kinds = 0, blocks = 0, tally = 0;
  for (std::size_t i = first_kind; i < end; ++i) {
    const std::string_view line = report[i];
    if (line.rfind("      ", 0) == 0) {
      tally += CountOf(line);
    } else if (line.rfind("    Blocks : ", 0) == 0) {
      blocks = CountOf(line.substr(0, line.find(" (")));
      kinds += blocks;
    } else {
      kinds += CountOf(line.substr(0, line.size() - 1));
    }
  }
  if (kinds != CountOf(report[2])) Fail("the kinds do not add up to the total", outcome);
  if (tally != blocks) Fail("the block tally does not add up to the Blocks count", outcome);
}

Outcome Convert(const Setup& setup, std::string_view dxf, const std::string* dxf_path,
                const std::string& data_path) {
  const std::atomic<bool> cancelled{false};
  NullProgressDisplay progress;
  ConversionRun run = RunOf(setup, setup.extended.format, cancelled, progress);
  std::filesystem::remove(data_path);
  if (dxf_path) {
    ConvertDxfFile(run, *dxf_path, data_path);
  } else {
    ConvertDxfText(run, dxf, "fuzz.dxf", data_path);
  }
  Outcome outcome{ReadAll(data_path), std::move(run.ReportLines)};
  CheckReport(outcome, data_path);
  const std::string& data = outcome.data;
  if (!data.empty() && (data.size() < 2 || data.compare(data.size() - 2, 2, "\r\n") != 0)) {
    Fail("the data file ends inside a line", outcome);
  }
  if (!IsUtf8(data)) Fail("the data file is not UTF-8", outcome);
  return outcome;
}

}  // namespace
}  // namespace quorvex

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace quorvex;
  static const FuzzState state;
  static const std::string dxf_path = state.workspace.File("input.dxf");
  const Setup(&setups)[2] = size % 2 == 1 ? state.expanding : state.plain;
  const std::string& data_path = state.data_path;
  const std::string_view dxf(reinterpret_cast<const char*>(bytes), size);

  const Outcome from_memory = Convert(setups[0], dxf, nullptr, data_path);
  std::ofstream(dxf_path, std::ios::binary | std::ios::trunc).write(dxf.data(), dxf.size());
  const Outcome from_file = Convert(setups[0], dxf, &dxf_path, data_path);
  if (!(from_file == from_memory))
    Fail("the file and the same text convert differently", from_file);
  Convert(setups[1], dxf, nullptr, data_path);
  return 0;
}
