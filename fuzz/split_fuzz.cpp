// Arbitrary bytes converted as a DXF drawing by one thread and split into parts over several,
// under the configurations of the conversion target (with quoting, LF line ends and the expansion
// of blocks from the input's length). The parts are a few bytes long, so that every input is split,
// at every kind of place: in entities, polylines and inserts with attributes, before failures, in
// drawings whose "0" lines are values. For every input the data file and the report must be the
// same, byte for byte.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/convert_dxf_file.h"
#include "engine/field_captions.h"
#include "fuzz_conversion.h"

namespace quorvex {
namespace {

Outcome Convert(const Setup& setup, const DataFormat& format, std::string_view dxf,
                const std::string& data_path, const SplitSettings* split) {
  const std::atomic<bool> cancelled{false};
  NullProgressDisplay progress;
  WorkerBudget budget(3);
  ConversionRun run = RunOf(setup, format, cancelled, progress);
  if (split) {
    run.Workers = &budget;
    run.Split = *split;
  }
  std::filesystem::remove(data_path);
  ConvertDxfText(run, dxf, "fuzz.dxf", data_path);
  return {ReadAll(data_path), std::move(run.ReportLines)};
}

void Compare(const Outcome& one, const Outcome& split, std::size_t part_size) {
  if (one == split) return;
  std::fprintf(stderr, "split_fuzz: one thread and parts of %zu bytes differ\n", part_size);
  for (const auto* outcome : {&one, &split}) {
    std::fprintf(stderr, "%s:\n", outcome == &one ? "one thread" : "split");
    for (const std::string& line : outcome->report)
      std::fprintf(stderr, "  |%s|\n", line.c_str());
    std::fprintf(stderr, "  data: %zu bytes\n", outcome->data.size());
  }
  std::abort();
}

}  // namespace
}  // namespace quorvex

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace quorvex;
  static const FuzzState state;
  const std::string_view dxf(reinterpret_cast<const char*>(bytes), size);
  const SplitSettings split{0, 1 + size % 53};
  for (const Setup& setup : (size & 4) != 0 ? state.expanding : state.plain) {
    DataFormat format = setup.extended.format;
    format.quote |= (size & 1) != 0;
    format.lf_line_ends = (size & 2) != 0;
    Compare(Convert(setup, format, dxf, state.data_path, nullptr),
            Convert(setup, format, dxf, state.data_path, &split), split.part_size);
  }
  return 0;
}
