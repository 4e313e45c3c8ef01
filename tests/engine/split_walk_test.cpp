// A drawing split into parts converts to the bytes of one walk over it: each drawing below is
// converted whole, then in parts of every size from one byte up, so that every hazard stands at
// a part's start and at its end in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/attribute_columns.h"
#include "engine/export_config.h"
#include "engine/report_words.h"
#include "support/conversion_harness.h"
#include "support/temp_dir.h"

namespace quorvex {
namespace {

using testing::ConversionResult;
using testing::DxfWithEntities;
using testing::TestSetup;

// Joins the lines, each ended by an LF (std::string's operator+ on literals trips GCC 12's
// -Wrestrict).
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  // Every line, the last included, gets its LF, so fragments joined one after another stay whole
  // group-code/value pairs; an empty list gives an empty string.
  for (const std::string_view line : lines)
    text.append(line).push_back('\n');
  return text;
}

// Only X varies; Y is fixed at 2 and Z at 3, so a case gets a value that is no number by passing
// text such as "1,5" as `x`.
std::string Point(std::string_view x, std::string_view layer = "L") {
  return Lines({"  0", "POINT", "  8", layer, " 10", x, " 20", "2", " 30", "3"});
}

// An INSERT at (1, 2) whose group 66 of 1 announces the one ATTRIB after it (value "0"), closed by
// SEQEND; used where only the block name and layer matter.
std::string Insert(std::string_view block, std::string_view layer = "L") {
  return Lines({"  0", "INSERT", "  8", layer, "  2", block, " 66", "1", " 10", "1", " 20", "2",
                "  0", "ATTRIB", "  1", "0", "  0", "SEQEND"});
}

// The header sits on layer P with flag 8, and the vertices get X 0, 1, 2 … so Polyline(3) has X 0,
// 1 and 2; Polyline(0) is a header and SEQEND only, and `seqend` false leaves the polyline open.
std::string Polyline(int vertices, bool seqend = true) {
  std::string text = Lines({"  0", "POLYLINE", "  8", "P", " 70", "8"});
  for (int i = 0; i < vertices; ++i) {
    const std::string x = std::to_string(i);
    text.append(Lines({"  0", "VERTEX", " 10", x, " 20", "1", " 30", "2", " 70", "32"}));
  }
  if (seqend) text.append(Lines({"  0", "SEQEND"}));
  return text;
}

// An insert of `block` at (x, 5) whose attributes PNR and H read x and 7.5.
std::string AttributedInsert(std::string_view block, std::string_view x) {
  return Lines({"  0", "INSERT", "  8", "L",   "  2",    block, " 66", "1",     " 10",
                x,     " 20",    "5",   "  0", "ATTRIB", "  2", "PNR", "  1",   x,
                "  0", "ATTRIB", "  2", "H",   "  1",    "7.5", "  0", "SEQEND"});
}

// The base point is the origin; `entities` must already be whole lines, as Point and Insert give.
std::string Block(std::string_view name, std::string_view entities) {
  return Lines({"  0", "BLOCK", "  2", name, " 10", "0", " 20", "0", " 30", "0"})
      .append(entities)
      .append(Lines({"  0", "ENDBLK"}));
}

// A drawing whose texts are UTF-8 (R2007), where bytes that are not UTF-8 are counted, with
// `blocks` in its BLOCKS section.
std::string Utf8Drawing(std::string_view entities, std::string_view blocks = {}) {
  // $ACADVER comes first, then BLOCKS only when given, then DxfWithEntities appends ENTITIES and
  // EOF, so any block is defined before the inserts that use it.
  std::string text = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1021\n  0\nENDSEC\n";
  if (!blocks.empty())
    text.append("  0\nSECTION\n  2\nBLOCKS\n").append(blocks).append("  0\nENDSEC\n");
  return text + DxfWithEntities(entities);
}

struct SplitCase {
  const char* name;
  std::string dxf;
};

std::vector<SplitCase> Cases() {
  // Twelve points with X 0.5 to 11.5: ten of 36 bytes and two of 37, 434 bytes, so what follows
  // them falls many parts in at small part sizes.
  std::string many_points;
  for (int i = 0; i < 12; ++i)
    many_points += Point(std::to_string(i) + ".5");
  // TREE holds a point and LEAF, LOOP itself; GH\xFF is not defined.
  const std::string blocks = Block("TREE", Point("1", "0") + Insert("LEAF", "0")) +
                             Block("LEAF", Point("2", "0")) +
                             Block("LOOP", Point("3") + Insert("LOOP"));
  std::string inserts;
  for (int i = 0; i < 6; ++i) {
    const std::string x = std::to_string(i);
    // Each round holds an insert with attributes of nested TREE, one of the undefined name, a
    // plain point and LOOP, which inserts itself.
    inserts += AttributedInsert("TREE", x) + Insert("GH\xFF") + Point(x) + Insert("LOOP");
  }
  // Each insert of P expands to three points: the expanding configuration's limit of 40 is
  // passed by the fourteenth.
  std::string fifteen_inserts;
  // Thirteen inserts give 39 expanded points and stay within 40; the fourteenth brings 42.
  for (int i = 0; i < 15; ++i)
    fifteen_inserts += Point(std::to_string(i)) + Insert("P");
  return {
      {"points, polylines and inserts",
       DxfWithEntities(Point("1") + Polyline(3) + Insert("A") + Point("2") + Polyline(0) +
                       Insert("B") + Polyline(4) + Point("3"))},
      {"a value that is no number in a later part", DxfWithEntities(many_points + Point("1,5"))},
      {"a coordinate that is no number at the end of a polyline",
       DxfWithEntities(many_points + Polyline(2) + "  0\nVERTEX\n 10\nx\n  0\nSEQEND\n")},
      {"the file ends inside a polyline", DxfWithEntities(many_points) + Polyline(3, false)},
      {"a polyline without SEQEND takes the entities after it",
       DxfWithEntities(Polyline(2, false) + many_points)},
      {"a value line \"0\" before a line that reads like an entity",
       DxfWithEntities(Point("1") + "  0\nCUSTOM\n  1\n  0\nPOINT\n7\n  0\nVERTEX\n" + Point("2") +
                       "  0\nCUSTOM\n  1\n0\n  0\nPOINT\n 10\n4\n")},
      {"a group code that is no integer in a skipped entity and a read one",
       DxfWithEntities(Point("1") + "  0\nCUSTOM\nx\n0\n" + many_points + "  0\nPOINT\nq\n1\n")},
      {"block names in the tally in the order they come, in either case, undecoded bytes",
       Utf8Drawing(Insert("Tree") + Insert("b\xFF") + Point("1", "l\xFF") + Insert("TREE") +
                   Insert("B\xFF") + Insert("bush") + Insert("tree") + Point("2", "\xFE"))},
      {"an undecoded layer in the value that fails",
       Utf8Drawing(many_points + "  0\nPOINT\n  8\nx\xFF\n 10\n1\xFF\n")},
      {"blocks with attributes, nested, containing themselves and not defined, in every part",
       Utf8Drawing(inserts, blocks)},
      {"a value that is no number inside a block, after several parts",
       Utf8Drawing(many_points + Insert("BAD") + Point("4"),
                   Block("BAD", Point("1") + Point("1,5")))},
      {"a limit of the expansion that only the parts together pass",
       Utf8Drawing(fifteen_inserts, Block("P", Point("1") + Point("2") + Point("3")))},
  };
}

struct SplitConfig {
  const char* name;
  TestSetup setup;
};

std::vector<SplitConfig> Configs() {
  // Each drawing of Cases() is converted under each of these five setups.
  std::vector<SplitConfig> configs(5);
  configs[0].name = "counters";
  // Starts of 98, -3 and 7 for line, group and sequential numbers make any counter a part carries
  // wrongly show in the bytes.
  configs[0]
      .setup.Entities({entity_node::kPoints, entity_node::kPolylines3D, entity_node::kBlocks})
      .Fields({field_node::kLineNumber, field_node::kX, field_node::kLayer, field_node::kBlockName,
               field_node::kSequentialNumber, field_node::kGroupNumber})
      .Value(field_node::kLineNumberStart, "98")
      .Value(field_node::kGroupStart, "-3")
      .Value(field_node::kSequentialStart, "7")
      .Header(true);
  configs[1].name = "quoted counters";
  // A copy of the whole counters setup, then the nodes just after kLineNumber and kGroupNumber get
  // texts holding the separator and a quote, written with quoting and LF ends.
  configs[1].setup = configs[0].setup;
  configs[1]
      .setup.Value(field_node::kLineNumber + 1, "N,\"")
      .Value(field_node::kGroupNumber + 1, "G,");
  configs[1].setup.format.quote = true;
  configs[1].setup.format.lf_line_ends = true;
  configs[2].name = "coordinates only";
  // No header and no counters: only X, Y and Z reach the data.
  configs[2]
      .setup.Entities({entity_node::kPoints, entity_node::kPolylines3D, entity_node::kBlocks})
      .Fields({field_node::kX, field_node::kY, field_node::kZ});
  // Entities of the layers left out are neither written nor counted.
  configs[3].name = "layer filter";
  // The counters setup again, so filtering must also keep the counters in step across parts.
  configs[3].setup = configs[0].setup;
  configs[3].setup.layer_filter = "L*,?";
  configs[4].name = "attribute columns and block contents";
  // Attribute columns placed between other fields, and expansion limited to 40, which only the
  // fifteen-insert drawing passes.
  configs[4]
      .setup.Entities({entity_node::kPoints, entity_node::kPolylines3D, entity_node::kBlocks})
      .Attributes({"PNR", "H"})
      .Fields({field_node::kLineNumber, field_node::kX, AttributeFieldNode(0), field_node::kLayer,
               field_node::kBlockName, AttributeFieldNode(1), field_node::kGroupNumber})
      .ExpandBlocks(40)
      .Header(true);
  return configs;
}

TEST(SplitWalk, PartsOfEverySizeWriteTheBytesOfOneWalk) {
  testing::TempDir dir;
  for (SplitConfig& config : Configs()) {
    TestSetup& setup = config.setup;
    // Every conversion writes the same file in one folder, each replacing the last before its
    // bytes are read.
    setup.data_path = dir.File("data.txt");
    for (const SplitCase& split_case : Cases()) {
      SCOPED_TRACE(std::string(config.name) + ": " + split_case.name);
      // The previous case left `split` set; reset so the reference conversion is walked whole.
      setup.split.reset();
      const ConversionResult one = setup.Convert(split_case.dxf);
      // Every size up to a few entities, then a sample of the larger ones.
      for (std::size_t part_size = 1; part_size <= split_case.dxf.size();
           part_size += part_size < 48 ? 1 : 7) {
        // The second field is the part size; the first is 0 here, while the next test passes the
        // drawing's own size there to keep it whole.
        setup.split = SplitSettings{0, part_size};
        const ConversionResult split = setup.Convert(split_case.dxf);
        // ASSERT stops the case at the first differing size, so a failure names one part size
        // rather than every later one.
        ASSERT_EQ(split.data, one.data) << "parts of " << part_size << " bytes";
        ASSERT_EQ(split.report, one.report) << "parts of " << part_size << " bytes";
        ASSERT_EQ(split.failure, one.failure) << "parts of " << part_size << " bytes";
      }
    }
  }
}

TEST(SplitWalk, ADrawingBelowTheSplitSizeIsWalkedWhole) {
  TestSetup setup = Configs()[0].setup;
  // The second point's "1,5" makes this drawing fail, so the failure is compared as well as the
  // data.
  const std::string dxf = DxfWithEntities(Point("1") + Point("1,5"));
  const ConversionResult one = setup.Convert(dxf);
  // Parts of one byte would be asked for, yet with the drawing's size as the first field the
  // result must equal the whole walk.
  setup.split = SplitSettings{dxf.size(), 1};
  const ConversionResult split = setup.Convert(dxf);
  EXPECT_EQ(split.data, one.data);
  EXPECT_EQ(split.failure, one.failure);
}

// Stops the run at the n-th call, as the stop button does.
class StopAt final : public ProgressDisplay {
 public:
  // Holds a reference to the caller's flag, which must outlive this object; `calls` counts
  // ProcessPendingMessages calls only.
  StopAt(std::atomic<bool>& cancelled, int calls) : cancelled_(cancelled), calls_(calls) {}
  void ShowAndRepaint() override {}
  void SetLabel(std::string_view) override {}
  void SetMaximum(std::int64_t) override {}
  void SetPosition(std::int64_t) override {}
  void ProcessPendingMessages() override {
    // The n-th call sets the flag; later calls take the count below zero and never reach zero
    // again.
    if (--calls_ == 0) cancelled_ = true;
  }

 private:
  std::atomic<bool>& cancelled_;
  int calls_;
};

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  // The search resumes one byte after each match, so overlapping occurrences are each counted.
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
    ++count;
  return count;
}

TEST(SplitWalk, AStopKeepsWholeLinesOfTheDrawingInOrderAndCountsWhatTheyHold) {
  std::string entities;
  // Every third point, i = 0, 3 … 399, so 134 of 400, is on a layer whose bytes are not UTF-8.
  for (int i = 0; i < 400; ++i)
    entities += Point(std::to_string(i), i % 3 == 0 ? "l\xFF" : "l");
  const std::string dxf = Utf8Drawing(entities);
  testing::TempDir dir;
  TestSetup setup = Configs()[0].setup;
  setup.data_path = dir.File("data.txt");
  // No stop flag or progress is set yet, so this is the full walk every stopped run is measured
  // against.
  const ConversionResult whole = setup.Convert(dxf);
  // A count of 1000 may outlast the run's progress calls, so a run can finish before its stop.
  for (const int calls : {1, 5, 60, 300, 1000}) {
    SCOPED_TRACE(calls);
    std::atomic<bool> cancelled{false};
    StopAt stop(cancelled, calls);
    setup.cancelled = &cancelled;
    setup.progress = &stop;
    // Parts of 97 bytes, so the walk spans many parts and the stop lands inside one of them.
    setup.split = SplitSettings{0, 97};
    const ConversionResult stopped = setup.Convert(dxf);
    // A third report line beginning "  Processed" means the run went to its end, and then
    // everything must match the whole walk.
    if (stopped.report.size() > 2 && stopped.report[2].starts_with("  Processed")) {
      EXPECT_EQ(stopped.data, whole.data) << "finished before the stop";
      EXPECT_EQ(stopped.report, whole.report);
      continue;
    }
    // What a stopped run wrote must be a leading slice of the full data, not lines from later
    // parts.
    EXPECT_EQ(whole.data.compare(0, stopped.data.size(), stopped.data), 0);
    EXPECT_TRUE(stopped.data.empty() || stopped.data.ends_with("\r\n"));
    // The data file's line and an empty line, then what the lines written could not decode.
    const auto undecoded = static_cast<std::int64_t>(Count(stopped.data, "\xEF\xBF\xBD"));
    // A stopped run reports only its first two lines, plus a third when something written was
    // undecoded.
    ASSERT_EQ(stopped.report.size(), undecoded == 0 ? 2u : 3u);
    if (undecoded != 0) {
      EXPECT_EQ(stopped.report[2], UndecodedText({undecoded, "UTF-8"}));
    }
  }
}

}  // namespace
}  // namespace quorvex
