#pragma once

// What the conversion fuzz targets share: the configurations that they convert every input under
// (every entity kind, option and data field selected, with plain values, or with extreme ones:
// 15 decimals, a forced Z, CR LF between fields, counters that start at the 32-bit limit, a block
// filter, a layer filter, attribute columns among the fields, quoted fields with plain multiline
// text), each also with the contents of blocks expanded, a folder for their files, and what a
// conversion gave.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "batch/run_setup.h"
#include "engine/convert_dxf_file.h"
#include "engine/export_config.h"
#include "engine/extended_settings.h"
#include "engine/field_captions.h"

namespace quorvex {

struct Setup {
  TExportConfig config;
  RunTables tables;
  std::string block_filter;
  ExtendedSettings extended;
};

inline Setup MakeSetup(bool extreme) {
  Setup setup;
  TExportConfig& config = setup.config;
  config.EntityChecks.fill(1);
  config.FieldChecks.fill(1);
  setup.tables.EntityEnabled.fill(1);
  setup.tables.FieldOrder = {field_node::kLineNumber,
                             field_node::kX,
                             field_node::kY,
                             field_node::kZ,
                             field_node::kEntityType,
                             field_node::kLayer,
                             field_node::kHandle,
                             field_node::kBlockName,
                             field_node::kTextString,
                             field_node::kLabel,
                             field_node::kSequentialNumber,
                             field_node::kGroupNumber};
  config.IncludeHeader = 1;
  config.FieldValues[field_node::kX + 1].Assign("E=");
  config.FieldValues[field_node::kLabelText].Assign("label");
  if (!extreme) {
    config.SeparatorText.Assign(",");
    config.FieldValues[field_node::kXDecimals].Assign("3");
    config.FieldValues[field_node::kYDecimals].Assign("0");
    config.FieldValues[field_node::kZDecimals].Assign("14");
    return setup;
  }
  config.SeparatorIndex = 4;
  config.SeparatorText.Assign("\r\n");
  config.FieldValues[field_node::kXDecimals].Assign("15");
  config.FieldValues[field_node::kYDecimals].Assign("20");
  config.FieldValues[field_node::kZDecimals].Assign("1");
  config.FieldValues[field_node::kZForceTo].Assign("-0.0005");
  for (int node :
       {field_node::kLineNumberStart, field_node::kSequentialStart, field_node::kGroupStart}) {
    config.FieldValues[node].Assign("2147483647");
  }
  setup.block_filter = "A*, ?B ,*$";
  config.BlockNames.Assign(setup.block_filter);
  // Tags as drawings write them, one in another case, one beyond ASCII.
  setup.extended.attributes = {
      {"PNR", "P=", {}, true}, {"h", {}, "H", true}, {"H\xC3\x96HE", {}, {}, true}};
  setup.tables.FieldOrder.insert(setup.tables.FieldOrder.begin() + 3, AttributeFieldNode(0));
  setup.tables.FieldOrder.push_back(AttributeFieldNode(2));
  setup.tables.FieldOrder.push_back(AttributeFieldNode(1));
  setup.extended.format.quote = setup.extended.format.mtext_plain = true;
  // Layers as inserts hand them to block contents too: layer "0" takes its insert's.
  setup.extended.layers = " L*,0 , !NoLayer!";
  return setup;
}

// `setup` with the contents of blocks expanded, up to a limit that keeps an input fast.
inline Setup Expanding(Setup setup) {
  setup.extended.expansion = {true, 20000};
  return setup;
}

/// A conversion of one input under `setup`, written as `format` says.
inline ConversionRun RunOf(const Setup& setup, const DataFormat& format,
                           const std::atomic<bool>& cancelled, ProgressDisplay& progress) {
  ConversionRun run{
      setup.config,
      setup.tables,
      BuildHeaderLine(setup.tables, setup.config.SeparatorText.View(), setup.extended),
      setup.block_filter,
      {},
      cancelled,
      progress,
      format};
  TakeExtendedSettings(setup.extended, run);
  return run;
}

struct Outcome {
  std::string data;
  std::vector<std::string> report;
  bool operator==(const Outcome&) const = default;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// A folder of its own in /tmp, removed with everything in it at the end.
class Workspace {
 public:
  Workspace() {
    char pattern[] = "/tmp/quorvex-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    dir_ = pattern;
  }
  ~Workspace() { std::filesystem::remove_all(dir_); }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  std::string File(const char* name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

/// What a conversion fuzz target keeps from one input to the next.
struct FuzzState {
  Workspace workspace;
  Setup plain[2] = {MakeSetup(false), MakeSetup(true)};
  Setup expanding[2] = {Expanding(plain[0]), Expanding(plain[1])};
  std::string data_path = workspace.File("data.txt");
};

}  // namespace quorvex
