// The manifest's form, the configuration's hash it keeps, and the merge of runs into one folder.
#include "batch/manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "batch/configuration_hash.h"
#include "batch/manifest_file.h"
#include "support/temp_dir.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;

// Builds a fully filled entry; the hash fields are 64 characters long, the length of a hex
// SHA-256, so tests only vary the drawing, the outcome and what they clear.
ManifestEntry Entry(std::string drawing, ConversionOutcome outcome) {
  ManifestEntry entry;
  entry.drawing = std::move(drawing);
  entry.drawing_stamp = StampOf(1234, 1767225600123456789);
  entry.drawing_sha256 = std::string(64, 'a');
  entry.configuration = std::string(64, 'b');
  entry.version = "0.1.0";
  entry.outcome = outcome;
  entry.data_lines = 7;
  entry.counts = {{"Points", 3}, {"Blocks", 4}};
  entry.data_file = StampOf(99, 1767225601000000000);
  return entry;
}

TEST(Manifest, ItsJsonReadsBackToTheSameEntries) {
  Manifest manifest;
  manifest["road.txt"] = Entry("/in/road.dxf", ConversionOutcome::kConverted);
  // Names in a single-byte code page, and a "%", are kept byte for byte.
  ManifestEntry failed = Entry("/in/Pl\xE4ne 100%.dxf", ConversionOutcome::kFailed);
  // Quotes and a comma test the escaping of the reason text.
  failed.reason = "the value \"1,5\" is not a number (line 24)";
  // Optional fields left empty must also survive the round trip.
  failed.data_file.reset();
  failed.drawing_stamp.reset();
  failed.drawing_sha256.clear();
  manifest["Pl\xE4ne 100%.txt"] = failed;
  manifest["stopped.txt"] = Entry("/in/stopped.dxf", ConversionOutcome::kCancelled);
  manifest["skipped.txt"] = Entry("/in/skipped.dxf", ConversionOutcome::kSkipped);

  const std::string json = ManifestJson(manifest);
  std::string error;
  EXPECT_EQ(ParseManifest(json, error), manifest) << error;
  // Keys are percent-escaped: a byte outside ASCII becomes % with two hex digits and % itself
  // becomes %25, so reading back restores the exact bytes.
  EXPECT_NE(json.find("\"Pl%E4ne 100%25.txt\""), std::string::npos) << json;
  // The stamp is written as text that keeps all nine fractional digits of the nanoseconds.
  EXPECT_NE(json.find("\"modified\": \"2026-01-01T00:00:00.123456789Z\""), std::string::npos);
  // kCancelled is written as the word "stopped".
  EXPECT_NE(json.find("\"outcome\": \"stopped\""), std::string::npos);
  // Each input must be refused with a message: empty text, an object without the header, an array,
  // an unknown form number, and an entry that lacks its fields.
  for (const char* not_one : {"", "{}", "[1]", "{\"quorvex-manifest\": 2, \"files\": {}}",
                              "{\"quorvex-manifest\": 1, \"files\": {\"a\": {}}}"}) {
    EXPECT_FALSE(ParseManifest(not_one, error)) << not_one;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ConfigurationHash, ChangesWithWhatChangesADataFileAndWithNothingElse) {
  TExportConfig config;
  config.DataFileExtension.Assign("txt");
  config.SeparatorText.Assign(";");
  RunTables tables;
  tables.FieldOrder[0] = field_node::kX;
  tables.EntityEnabled[entity_kind::kPoints] = 1;
  const ExtendedSettings plain;
  const std::string base = ConfigurationHash(config, tables, plain);
  // 64 characters, a hex SHA-256.
  EXPECT_EQ(base.size(), 64u);

  struct Change {
    const char* name;
    std::function<void(TExportConfig&, RunTables&, ExtendedSettings&)> apply;
  };
  // Each change alone must move the hash away from base.
  const Change changes[] = {
      {"extension", [](auto& c, auto&, auto&) { c.DataFileExtension.Assign("csv"); }},
      {"header", [](auto& c, auto&, auto&) { c.IncludeHeader = 1; }},
      {"separator", [](auto& c, auto&, auto&) { c.SeparatorText.Assign(","); }},
      {"block names", [](auto& c, auto&, auto&) { c.BlockNames.Assign("TREE*"); }},
      {"point option", [](auto& c, auto&, auto&) { c.EntityChecks[entity_node::kArcEnd] = 1; }},
      {"prefix", [](auto& c, auto&, auto&) { c.FieldValues[field_node::kX + 1].Assign("E="); }},
      {"field order", [](auto&, auto& t, auto&) { t.FieldOrder[1] = field_node::kY; }},
      {"kind", [](auto&, auto& t, auto&) { t.EntityEnabled[entity_kind::kLines] = 1; }},
      {"quote", [](auto&, auto&, auto& e) { e.format.quote = true; }},
      {"mtext plain", [](auto&, auto&, auto& e) { e.format.mtext_plain = true; }},
      {"line ends", [](auto&, auto&, auto& e) { e.format.lf_line_ends = true; }},
      {"bom", [](auto&, auto&, auto& e) { e.format.bom = true; }},
      {"decimal comma", [](auto&, auto&, auto& e) { e.format.decimal_comma = true; }},
      {"expand blocks", [](auto&, auto&, auto& e) { e.expansion.expand_blocks = true; }},
  };
  // Fresh copies per change, so each case differs from base in just one setting.
  for (const Change& change : changes) {
    TExportConfig changed_config = config;
    RunTables changed_tables = tables;
    ExtendedSettings changed_settings = plain;
    change.apply(changed_config, changed_tables, changed_settings);
    EXPECT_NE(ConfigurationHash(changed_config, changed_tables, changed_settings), base)
        << change.name;
  }
  // What a run never reads: the bytes behind a text's length, the file form's identifier, the
  // separator choice beside the separator it gave, and the fields' check boxes.
  TExportConfig same = config;
  // A longer text followed by a shorter one leaves stale bytes beyond the length, and these must
  // not count.
  same.SeparatorText.Assign(";;;;");
  same.SeparatorText.Assign(";");
  same.Signature.Assign("QRV300");
  same.SeparatorIndex = 5;
  same.FieldChecks.fill(1);
  // SameConfig tells these apart, yet the hash does not, so the two compare on different things.
  EXPECT_FALSE(SameConfig(same, config));
  EXPECT_EQ(ConfigurationHash(same, tables, plain), base);
  // The expansion's limit counts while blocks are expanded, and only then.
  ExtendedSettings limited = plain;
  limited.expansion.limit = 500;
  // Without expansion the limit is ignored and the hash stays at base.
  EXPECT_EQ(ConfigurationHash(config, tables, limited), base);
  ExtendedSettings expanding = plain;
  expanding.expansion.expand_blocks = limited.expansion.expand_blocks = true;
  EXPECT_NE(ConfigurationHash(config, tables, limited),
            ConfigurationHash(config, tables, expanding));
}

// Eight threads per round, 25 rounds, each merging its own entry into one folder; losing any of
// the 200 entries would mean two merges overlapped their read and write.
TEST(MergeIntoManifest, RunsIntoOneFolderAtOnceKeepEveryEntry) {
  testing::TempDir dir;
  const std::string destination = dir.path().string() + "/";
  constexpr int kRuns = 8, kRounds = 25;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::thread> runs;
    for (int run = 0; run < kRuns; ++run) {
      // run is captured by value because the loop moves on; round can be taken by reference since
      // every thread is joined before it changes.
      runs.emplace_back([&, run] {
        const std::string name = std::to_string(round) + "-" + std::to_string(run) + ".txt";
        Manifest entries;
        entries[name] = Entry("/in/" + name, ConversionOutcome::kFailed);
        EXPECT_EQ(MergeIntoManifest(destination, entries), std::nullopt);
      });
    }
    for (std::thread& run : runs)
      run.join();
  }
  const ManifestRead read = ReadManifest(destination);
  EXPECT_FALSE(read.failure);
  // 8 × 25 = 200 entries.
  EXPECT_EQ(read.manifest.size(), std::size_t{kRuns * kRounds});
  // Nothing is left beside it: neither the lock nor a temporary file.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
    ++files;
  EXPECT_EQ(files, 1u);
}

TEST(MergeIntoManifest, KeepsWhatDescribesTheFilesOnDiskAndReplacesWhatCannotBeRead) {
  testing::TempDir dir;
  const std::string destination = dir.path().string() + "/";
  testing::WriteFile(dir.File("road.txt"), "data\r\n");
  // The converted entry records the stamp of the data file actually on disk, and merges check
  // later entries against it.
  const std::optional<FileStamp> on_disk = StampOf(dir.File("road.txt"));
  ManifestEntry converted = Entry("/in/road.dxf", ConversionOutcome::kConverted);
  converted.data_file = on_disk;
  ASSERT_EQ(MergeIntoManifest(destination, {{"road.txt", converted}}), std::nullopt);

  // A skip keeps the entry; so does a run whose data file another run has replaced since.
  ManifestEntry skipped = Entry("/in/road.dxf", ConversionOutcome::kSkipped);
  ManifestEntry overtaken = Entry("/in/other/road.dxf", ConversionOutcome::kConverted);
  // The overtaken entry carries Entry's own data-file stamp, which differs from the disk's, so
  // neither entry may displace the converted one.
  for (const ManifestEntry& entry : {skipped, overtaken}) {
    ASSERT_EQ(MergeIntoManifest(destination, {{"road.txt", entry}}), std::nullopt);
    EXPECT_EQ(ReadManifest(destination).manifest.at("road.txt"), converted);
  }
  // A failure replaces it, whatever is on disk.
  ManifestEntry failed = Entry("/in/road.dxf", ConversionOutcome::kFailed);
  failed.data_file.reset();
  ASSERT_EQ(MergeIntoManifest(destination, {{"road.txt", failed}}), std::nullopt);
  EXPECT_EQ(ReadManifest(destination).manifest.at("road.txt"), failed);

  // A truncated JSON text counts as a damaged manifest.
  testing::WriteFile(destination + std::string(kManifestName), "{\"quorvex-manifest\": 1, \"fi");
  EXPECT_EQ(ReadManifest(destination).failure->kind, Failure::Kind::kManifestDamaged);
  // Merging over a damaged manifest still writes, keeping only the new entries, but reports the
  // damage.
  const std::optional<Failure> replaced = MergeIntoManifest(destination, {{"road.txt", failed}});
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->kind, Failure::Kind::kManifestDamaged);
  EXPECT_EQ(ReadManifest(destination).manifest, (Manifest{{"road.txt", failed}}));

  fs::remove(destination + std::string(kManifestName));
  // A directory in the manifest's place cannot be replaced, and the failure carries the system's
  // reason.
  fs::create_directory(destination + std::string(kManifestName));
  EXPECT_EQ(MergeIntoManifest(destination, {{"road.txt", failed}}),
            (Failure{Failure::Kind::kManifestNotWritten,
                     destination + std::string(kManifestName),
                     {},
                     0,
                     "Is a directory"}));
}

}  // namespace
}  // namespace quorvex
