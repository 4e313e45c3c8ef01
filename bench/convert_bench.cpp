// Whole conversions of the standard drawings with ConvertDxfFile, one file at a time with a warm
// page cache: MB of DXF per second (SetBytesProcessed, and MB/s in decimal megabytes) and the
// peak memory of a conversion, which must stay within 1.25 x the file size + 16 MiB. Rates are
// per second of the process's CPU time (user and system): the conversion runs on one thread,
// and CPU time stays steady on a machine that other work shares, where wall time does not.
//
// Targets on the 2-core development machine: the walk alone over the 100 MB drawing at
// 700 MB/s (with no kind selected the walk still reads every POLYLINE with its vertices and
// converts their numbers, as a conversion must; the survey drawing, which has none, shows the walk
// by itself); with X, Y and Z exported (3 decimals) and every kind selected, 225 MB/s on the survey
// drawing, 200 MB/s on the mixed one and 130 MB/s on the R12 contours. The *_texts cases export
// the layer, handle, block name and text string as well: the cost of the drawing's texts;
// mixed_attributes adds the column of the attribute that a fifth of its inserts carry, so that
// those inserts read their ATTRIB and SEQEND.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "batch/sha256.h"
#include "engine/convert_dxf_file.h"
#include "engine/export_config.h"
#include "peak_memory.h"
#include "standard_drawings.h"

namespace quorvex::bench {
namespace {

enum class Selection {
  kNothing,     // no entity kind: the walk alone
  kEverything,  // every entity node checked, X, Y and Z exported with 3 decimals
  kTexts,       // as kEverything, with the layer, handle, block name and text string too
  kAttributes,  // as kTexts, with the column of the attribute NUMBER too
};

const AttributeColumn kNumberColumn{"NUMBER", {}, {}, true};

void Configure(Selection selection, TExportConfig& config, RunTables& tables) {
  config.SeparatorText.Assign(",");
  for (int node : {field_node::kXDecimals, field_node::kYDecimals, field_node::kZDecimals}) {
    config.FieldValues[node].Assign("3");
  }
  tables.FieldOrder = {
      field_node::kX, field_node::kY, field_node::kZ, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  if (selection == Selection::kTexts || selection == Selection::kAttributes) {
    tables.FieldOrder = {field_node::kX,
                         field_node::kY,
                         field_node::kZ,
                         field_node::kLayer,
                         field_node::kHandle,
                         field_node::kBlockName,
                         field_node::kTextString,
                         -1,
                         -1,
                         -1,
                         -1,
                         -1};
  }
  if (selection == Selection::kAttributes) tables.FieldOrder.back() = AttributeFieldNode(0);
  if (selection != Selection::kNothing) {
    config.EntityChecks.fill(1);
    tables.EntityEnabled.fill(1);
  }
}

// Reads the drawing once, so that every measured conversion finds it in the page cache.
void WarmPageCache(const std::string& path) {
  static std::set<std::string> warmed;
  if (!warmed.insert(path).second) return;
  std::ifstream file(path, std::ios::binary);
  std::vector<char> chunk(1 << 20);
  while (file.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || file.gcount() > 0) {
  }
}

// The drawing at the path that `locate` gives (which may write it first), read once into the page
// cache; returns its size, or 0 with the benchmark skipped when it cannot be had.
template <typename Locate>
std::int64_t WarmDrawing(benchmark::State& state, Locate locate, std::string& path) {
  try {
    path = locate();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return 0;
  }
  WarmPageCache(path);
  return static_cast<std::int64_t>(std::filesystem::file_size(path));
}

// The total of the report's count line, or -1 when the report holds an error instead.
std::int64_t ProcessedEntities(const std::vector<std::string>& report) {
  constexpr std::string_view kCountLine = "  Processed entities count : ";
  if (report.size() < 3 || report[2].rfind(kCountLine, 0) != 0) return -1;
  std::int64_t count = -1;
  const std::string& line = report[2];
  std::from_chars(line.data() + kCountLine.size(), line.data() + line.size(), count);
  return count;
}

// How the drawing is looked at besides its conversion.
enum class Record {
  kNone,
  kSha256,  // hashed for the manifest while the conversion holds it mapped, as a run does
};

void Convert(benchmark::State& state, std::string_view drawing, Selection selection,
             DataFormat format = {}, Record record = Record::kNone, std::string_view layers = {}) {
  std::string path;
  const std::int64_t file_bytes = WarmDrawing(
      state, [&] { return CachedStandardDrawing(drawing); }, path);
  if (file_bytes == 0) return;
  TExportConfig config;
  RunTables tables;
  Configure(selection, config, tables);
  const std::string data_path = BenchDirectory() + "/" + std::string(drawing) + "-data.txt";
  const std::atomic<bool> cancelled{false};
  NullProgressDisplay progress;
  PeakMemory memory;
  std::int64_t peak = 0, entities = 0;

  for (auto _ : state) {
    ConversionRun run{config,    tables,   "",     "",    {},
                      cancelled, progress, format, false, std::string(layers)};
    if (record == Record::kSha256) {
      run.OnDrawingRead = [](const DrawingFile& file) {
        benchmark::DoNotOptimize(Sha256Hex(file.bytes));
      };
    }
    if (selection == Selection::kAttributes) run.Attributes = {&kNumberColumn, 1};
    memory.Start();
    ConvertDxfFile(run, path, data_path);
    peak = std::max(peak, memory.RiseBytes());
    entities = ProcessedEntities(run.ReportLines);
    if (entities < 0) {
      const std::string error = run.ReportLines.size() > 2 ? run.ReportLines[2] : "no report";
      state.SkipWithError(error.c_str());
      break;
    }
  }
  const std::int64_t processed = file_bytes * static_cast<std::int64_t>(state.iterations());
  state.SetBytesProcessed(processed);
  state.counters["MB/s"] =
      benchmark::Counter(static_cast<double>(processed) / 1e6, benchmark::Counter::kIsRate);
  state.counters["file_MB"] = static_cast<double>(file_bytes) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_limit_MB"] = (1.25 * static_cast<double>(file_bytes) + (16 << 20)) / 1e6;
  state.counters["entities"] = static_cast<double>(entities);
}

BENCHMARK_CAPTURE(Convert, walk_nothing_selected, "walk", Selection::kNothing)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, walk_survey_nothing_selected, "survey", Selection::kNothing)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, survey_xyz, "survey", Selection::kEverything)
    ->Unit(benchmark::kMillisecond);
// The command line's output options take a slower way through each line; the plain one must
// not pay for them.
BENCHMARK_CAPTURE(Convert, survey_xyz_output_options, "survey", Selection::kEverything,
                  DataFormat{.quote = true,
                             .mtext_plain = true,
                             .lf_line_ends = true,
                             .bom = true,
                             .decimal_comma = true})
    ->Unit(benchmark::kMillisecond);
// The SHA-256 that the manifest keeps of every drawing, against survey_xyz: 489 ms of CPU against
// 347 ms on the 149 MB survey drawing, about 1.05 GB/s of hashing, near what libcrypto's own
// speed test gives here (medians of 5, interleaved, December 2026).
BENCHMARK_CAPTURE(Convert, survey_xyz_sha256, "survey", Selection::kEverything, DataFormat{},
                  Record::kSha256)
    ->Unit(benchmark::kMillisecond);
// A layer filter reads each entity's pairs up to its layer before its reader takes them; "*" lets
// every entity through, so the data file is that of survey_xyz.
BENCHMARK_CAPTURE(Convert, survey_xyz_layer_filter, "survey", Selection::kEverything, DataFormat{},
                  Record::kNone, "*")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, mixed_xyz, "mixed", Selection::kEverything)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, contours_xyz, "contours", Selection::kEverything)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, survey_xyz_texts, "survey", Selection::kTexts)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, mixed_xyz_texts, "mixed", Selection::kTexts)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Convert, mixed_attributes, "mixed", Selection::kAttributes)
    ->Unit(benchmark::kMillisecond);

// Where splitting a drawing starts to pay: mixed drawings of range(0) MB converted whole on one
// thread (range(1) == 0) and in parts of 1 MiB over two threads (range(1) == 1), however small.
// Wall time, for the parts run at once; compare the pairs of one run.
void ConvertSplit(benchmark::State& state) {
  const std::int64_t size_mb = state.range(0);
  std::string path;
  const std::int64_t file_bytes = WarmDrawing(
      state,
      [&] {
        std::string sized = BenchDirectory() + "/mixed-" + std::to_string(size_mb) + "mb.dxf";
        if (!std::filesystem::exists(sized)) WriteStandardDrawing("mixed", sized, size_mb);
        return sized;
      },
      path);
  if (file_bytes == 0) return;
  TExportConfig config;
  RunTables tables;
  Configure(Selection::kEverything, config, tables);
  const std::string data_path = path + "-data.txt";
  const std::atomic<bool> cancelled{false};
  NullProgressDisplay progress;
  WorkerBudget budget(1);
  for (auto _ : state) {
    ConversionRun run{config, tables, "", "", {}, cancelled, progress};
    if (state.range(1) == 1) {
      run.Workers = &budget;
      run.Split.min_size = 0;
    }
    ConvertDxfFile(run, path, data_path);
  }
  const std::int64_t processed = file_bytes * static_cast<std::int64_t>(state.iterations());
  state.SetBytesProcessed(processed);
  state.counters["MB/s"] =
      benchmark::Counter(static_cast<double>(processed) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(ConvertSplit)
    ->ArgsProduct({{1, 2, 4, 8, 16}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvex::bench

BENCHMARK_MAIN();
