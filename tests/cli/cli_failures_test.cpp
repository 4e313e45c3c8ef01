// What the command line says of files that did not convert, and of refusals before a run.
#include <gtest/gtest.h>

#include "cli/cli_harness.h"
#include "support/conversion_harness.h"
#include "support/dxf_entity.h"
#include "support/scratch_mounts.h"

namespace quorvex::cli {
namespace {

namespace fs = std::filesystem;
using testing::Entity;
using testing::ReadFile;

// Fixture whose constructor writes three drawings into an inputs folder: good.dxf converts,
// notdxf.dxf has no ENTITIES section, and bad.dxf stops on its third point. Later tests rely on
// these exact names and contents.
class CliFailuresTest : public CliRunTest {
 protected:
  // The inputs folder is created before the first Write, because Write puts every file inside
  // inputs_.
  CliFailuresTest() {
    fs::create_directory(inputs_);
    // Group codes 10, 20 and 30 carry the DXF x, y and z of a point, so this is one complete POINT
    // entity.
    const std::string point = Entity("POINT", {{10, "1.0"}, {20, "2.0"}, {30, "0.0"}});
    Write("good.dxf", testing::DxfWithEntities(point));
    // Only a HEADER section, so conversion stops with "no ENTITIES section" after 0 data lines, as
    // the first test expects.
    Write("notdxf.dxf", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n");
    // Two points written, then a value that is not a number on line 24.
    Write("bad.dxf",
          testing::DxfWithEntities(point + point + Entity("POINT", {{10, "1,5"}, {20, "2"}})));
  }
  // Names are relative to inputs_, so every drawing a test writes lands beside the fixture's
  // drawings.
  void Write(const std::string& name, const std::string& text) const {
    testing::WriteFile((inputs_ / name).string(), text);
  }
  // Full path of an input. Tests pass it as an argument and also splice it into expected messages,
  // which quote the path as given.
  std::string Input(const std::string& name) const { return (inputs_ / name).string(); }
  // Where a data file is expected: out/<name> under the scratch folder. Tests ask for "bad.txt"
  // for bad.dxf, so they rely on the txt extension that no -e option changes here.
  std::string Data(const std::string& name) const { return dir_.File("out/" + name); }
  // Every run writes into the same out folder and report, and the test's own arguments come after
  // those options. Tests that need another destination or report call RunConverter directly
  // instead.
  CliRun Run(std::vector<std::string> args,
             const std::optional<SplitSettings>& split = std::nullopt) const {
    std::vector<std::string> all = {"-o", dir_.File("out"), "--log", Log()};
    all.insert(all.end(), args.begin(), args.end());
    return RunConverter(all, Program(), {}, split);
  }

  // dir_ comes from the base fixture, so it is built before this member is initialised.
  fs::path inputs_ = dir_.path() / "inputs";
};

// One input converts, one cannot be opened, and two stop during conversion. A single failure is
// enough for kExitFileErrors.
TEST_F(CliFailuresTest, EveryFileThatDidNotConvertHasItsLineOnTheErrorStream) {
  const CliRun run =
      Run({Input("good.dxf"), Input("absent.dxf"), Input("notdxf.dxf"), Input("bad.dxf")});
  EXPECT_EQ(run.status, kExitFileErrors);
  // Failed files get one line each, in input order. Their data line counts exclude the header:
  // bad.dxf reports 2 lines for its two points, while the file itself holds 3 lines.
  EXPECT_EQ(run.err, "quorvex-cli: " + Input("absent.dxf") +
                         ": No such file or directory\n"
                         "quorvex-cli: " +
                         Input("notdxf.dxf") +
                         ": the drawing has no ENTITIES section; its data "
                         "file \"" +
                         Data("notdxf.txt") +
                         "\" is incomplete: 0 data lines written before it stopped\n"
                         "quorvex-cli: " +
                         Input("bad.dxf") +
                         ": the value \"1,5\" is not a number (line "
                         "24); its data file \"" +
                         Data("bad.txt") +
                         "\" is incomplete: 2 data lines written "
                         "before it stopped\n");
  // The header line and the two points before the error.
  EXPECT_EQ(testing::DataLines(ReadFile(Data("bad.txt"))).size(), 3u);
  // 3 with errors counts absent, notdxf and bad together. With no skips the summary has no
  // "skipped" part.
  EXPECT_EQ(run.out, "1 file converted, 3 with errors; report: " + Log() + "\n");
  // The report keeps its own words.
  EXPECT_NE(ReadFile(Log()).find("  *** Error, file is used by another application ***"),
            std::string::npos);
}

// Only bad.dxf fails, so only bad.txt is deleted. Its error line then says the partial file was
// removed rather than incomplete, and the status is still a file error.
TEST_F(CliFailuresTest, RemovePartialDeletesOnlyTheDataFilesOfFailedFiles) {
  const CliRun run = Run({"--remove-partial", Input("good.dxf"), Input("bad.dxf")});
  EXPECT_EQ(run.status, kExitFileErrors);
  EXPECT_TRUE(fs::exists(Data("good.txt")));
  EXPECT_FALSE(fs::exists(Data("bad.txt")));
  EXPECT_NE(run.err.find("; its partial data file \"" + Data("bad.txt") + "\" was removed\n"),
            std::string::npos)
      << run.err;
}

// The out folder is made first so that good.txt exists before the run. other.dxf is a copy of
// good.dxf, so it must convert while good.dxf is skipped.
TEST_F(CliFailuresTest, NoClobberLeavesExistingDataFilesAndSkipsTheirDrawings) {
  fs::create_directory(dir_.File("out"));
  testing::WriteFile(Data("good.txt"), "kept\r\n");
  Write("other.dxf", ReadFile(Input("good.dxf")));
  const CliRun run = Run({"--no-clobber", Input("good.dxf"), Input("other.dxf")});
  // A skip is not an error: the status is kExitConverted and the summary reads "0 with errors, 1
  // skipped".
  EXPECT_EQ(run.status, kExitConverted) << run.err;
  EXPECT_EQ(ReadFile(Data("good.txt")), "kept\r\n");
  EXPECT_TRUE(fs::exists(Data("other.txt")));
  EXPECT_EQ(run.err, "quorvex-cli: " + Input("good.dxf") +
                         ": Skipped, the data file exists and is left alone\n");
  EXPECT_EQ(run.out, "1 file converted, 0 with errors, 1 skipped; report: " + Log() + "\n");
  EXPECT_NE(ReadFile(Log()).find("  *** Skipped, the data file exists and is left alone ***"),
            std::string::npos);
}

// On a USB stick's FAT, which has no hard links, a data file is still placed only where none
// exists.
TEST_F(CliFailuresTest, NoClobberPlacesDataFilesOnFileSystemsWithoutHardLinks) {
  // The mount can fail, for example without the rights to mount, and the test is then skipped with
  // the reason the mount reports.
  const testing::FatMount stick;
  if (!stick.mounted()) GTEST_SKIP() << stick.why_not();
  testing::WriteFile(stick.File("good.txt"), "kept\r\n");
  Write("other.dxf", ReadFile(Input("good.dxf")));
  const CliRun run = RunConverter({"--no-clobber", "-o", stick.path().string(), "--log", Log(),
                                   Input("good.dxf"), Input("other.dxf")},
                                  Program());
  EXPECT_EQ(run.status, kExitConverted) << run.err;
  EXPECT_EQ(ReadFile(stick.File("good.txt")), "kept\r\n");
  // A plain run into out produces the expected contents of other.txt, which the copy on the stick
  // must match in full.
  fs::create_directory(dir_.File("out"));
  ASSERT_EQ(Run({Input("other.dxf")}).status, kExitConverted);
  EXPECT_EQ(ReadFile(stick.File("other.txt")), ReadFile(Data("other.txt")));
  // Any .tmp file left on the stick fails the test.
  for (const auto& entry : fs::directory_iterator(stick.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " was left behind";
}

// Each argument set runs twice, whole and with SplitSettings{0, 9}. Every visible result must be
// identical: status, both streams, the report, good.txt and bad.txt.
TEST_F(CliFailuresTest, DrawingsSplitIntoPartsFailAreRemovedAndAreLeftAloneAsWholeOnes) {
  fs::create_directory(dir_.File("out"));
  const std::vector<std::vector<std::string>> runs = {
      {"-j3", Input("good.dxf"), Input("bad.dxf"), Input("notdxf.dxf")},
      {"-j3", "--remove-partial", Input("good.dxf"), Input("bad.dxf")},
      {"-j2", "--no-clobber", Input("good.dxf"), Input("bad.dxf")},
  };
  for (const std::vector<std::string>& args : runs) {
    // The trace names the case by its second argument: the first input's path in the first set,
    // and the option after -j in the others.
    SCOPED_TRACE(args[1]);
    struct Written {
      CliRun run;
      std::string log, good, bad;
    };
    // Each run starts from an empty out folder holding a good.txt of "kept\r\n". This gives
    // --no-clobber something to skip and the other runs something to overwrite.
    const auto run = [&](const std::optional<SplitSettings>& split) {
      fs::remove_all(dir_.File("out"));
      fs::create_directory(dir_.File("out"));
      testing::WriteFile(Data("good.txt"), "kept\r\n");
      Written written{Run(args, split), ReadFile(Log()), ReadFile(Data("good.txt")), {}};
      // bad.txt is missing after --remove-partial, so bad stays empty and both runs must then
      // agree on its absence.
      if (fs::exists(Data("bad.txt"))) written.bad = ReadFile(Data("bad.txt"));
      return written;
    };
    const Written whole = run(std::nullopt);
    const Written split = run(SplitSettings{0, 9});
    EXPECT_EQ(split.run.status, whole.run.status);
    EXPECT_EQ(split.run.out, whole.run.out);
    EXPECT_EQ(split.run.err, whole.run.err);
    EXPECT_EQ(split.log, whole.log);
    EXPECT_EQ(split.good, whole.good);
    EXPECT_EQ(split.bad, whole.bad);
  }
}

// The first run leaves good.txt from a finished conversion and fails on the other two drawings.
TEST_F(CliFailuresTest, ARerunThatLeavesDataFilesAloneStillConvertsWhatFailed) {
  const std::vector<std::string> inputs = {Input("good.dxf"), Input("notdxf.dxf"),
                                           Input("bad.dxf")};
  std::vector<std::string> args = inputs;
  ASSERT_EQ(Run(args).status, kExitFileErrors);
  // args becomes {"--no-clobber", "-q", good, notdxf, bad}.
  args.insert(args.begin(), {"--no-clobber", "-q"});

  const CliRun again = Run(args);

  // The two broken drawings fail again, and say so; the good one is skipped without a word.
  EXPECT_EQ(again.status, kExitFileErrors);
  // Only good.dxf is skipped. The two drawings that failed before are converted again, and -q
  // hides the skip line but not the errors.
  EXPECT_EQ(again.out, "0 files converted, 2 with errors, 1 skipped; report: " + Log() + "\n");
  EXPECT_EQ(again.err.find("good.dxf"), std::string::npos) << again.err;
  EXPECT_NE(again.err.find("notdxf.dxf: the drawing has no ENTITIES section"), std::string::npos);
  EXPECT_NE(again.err.find("bad.dxf: the value \"1,5\" is not a number"), std::string::npos);
  // Once mended, they convert; the skip keeps its line without -q.
  Write("bad.dxf", ReadFile(Input("good.dxf")));
  // Removes element 1, which is "-q", and keeps --no-clobber. The skip line then reappears, while
  // notdxf.dxf still fails: 1, 1 and 1.
  args.erase(args.begin() + 1);
  const CliRun mended = Run(args);
  EXPECT_EQ(mended.out, "1 file converted, 1 with errors, 1 skipped; report: " + Log() + "\n");
  EXPECT_NE(mended.err.find("good.dxf: Skipped, the data file exists and is left alone\n"),
            std::string::npos)
      << mended.err;
}

// Under --incremental a drawing is skipped once it has converted and is unchanged since. Failed
// drawings are retried.
TEST_F(CliFailuresTest, AnIncrementalRunConvertsOnlyWhatChanged) {
  const std::vector<std::string> inputs = {Input("good.dxf"), Input("bad.dxf")};
  std::vector<std::string> args = {"--incremental", "-q"};
  args.insert(args.end(), inputs.begin(), inputs.end());
  ASSERT_EQ(Run(args).status, kExitFileErrors);
  Write("bad.dxf", ReadFile(Input("good.dxf")));
  // good.dxf is unchanged and skipped, and the mended bad.dxf converts, so 1 converted and 1
  // skipped.
  EXPECT_EQ(Run(args).out, "1 file converted, 0 with errors, 1 skipped; report: " + Log() + "\n");
  // Nothing changed since the last run, so both drawings are skipped, the status is kExitConverted
  // and the error stream is empty.
  const CliRun nothing = Run(args);
  EXPECT_EQ(nothing.status, kExitConverted);
  EXPECT_EQ(nothing.out, "0 files converted, 0 with errors, 2 skipped; report: " + Log() + "\n");
  EXPECT_EQ(nothing.err, "");
  // Other settings are another configuration.
  args.insert(args.begin(), {"--fields", "x,y"});
  // Changing the fields makes every drawing out of date, so both convert again.
  EXPECT_EQ(Run(args).out, "2 files converted, 0 with errors; report: " + Log() + "\n");
  // The manifest can be left out, but not when it is to be read.
  EXPECT_TRUE(fs::exists(Data(".quorvex-manifest.json")));
  fs::remove(Data(".quorvex-manifest.json"));
  EXPECT_EQ(Run({"--no-manifest", Input("good.dxf")}).status, kExitConverted);
  EXPECT_FALSE(fs::exists(Data(".quorvex-manifest.json")));
  std::string error;
  // This pair is refused by ParseCliOptions itself, before any run.
  EXPECT_FALSE(ParseCliOptions({"--incremental", "--no-manifest", "a.dxf"}, error));
  EXPECT_EQ(error,
            "option --incremental cannot be given with --no-manifest: it reads the manifest");
}

// With "--log -" the report goes to standard output, with its \r\n line ends. The summary moves to
// the error stream and names "standard output" as the report.
TEST_F(CliFailuresTest, ALogOfADashIsTheStandardOutputAndTheSummaryGoesToTheErrorStream) {
  const CliRun run = RunConverter(
      {"-o", dir_.File("out"), "--log", "-", Input("good.dxf"), Input("notdxf.dxf")}, Program());
  EXPECT_EQ(run.status, kExitFileErrors);
  EXPECT_EQ(run.out.rfind("Quorvex report created ", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("\r\n  *** Error, this is not a valid DXF file ***\r\n"),
            std::string::npos);
  EXPECT_NE(run.err.find("notdxf.dxf: the drawing has no ENTITIES section"), std::string::npos);
  EXPECT_NE(run.err.find("\n1 file converted, 1 with errors; report: standard output\n"),
            std::string::npos)
      << run.err;
}

TEST_F(CliFailuresTest, ADataFileThatFillsTheDiskNeverReplacesTheEarlierOne) {
  // A 1m tmpfs: the first small data file fits, but 60000 points do not. The mount may fail, and
  // the test is then skipped.
  const testing::TmpfsMount disk("1m");
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  const std::string point = Entity("POINT", {{10, "1.5"}, {20, "2.5"}, {30, "0.0"}});
  Write("site.dxf", testing::DxfWithEntities(point));
  const std::vector<std::string> args = {"-o",       disk.path().string(), "--log",
                                         Log(),      "--fields",           "x,y,z",
                                         "--header", Input("site.dxf")};
  ASSERT_EQ(RunConverter(args, Program()).status, kExitConverted);
  const std::string earlier = ReadFile(disk.File("site.txt"));
  // The drawing grows: its data file now needs more than the whole disk.
  std::string points;
  for (int i = 0; i < 60000; ++i)
    points += point;
  Write("site.dxf", testing::DxfWithEntities(points));

  const CliRun run = RunConverter(args, Program());

  // The failed write must leave the earlier site.txt byte for byte, leave no .tmp file, and be
  // recorded in the report as well as on the error stream.
  EXPECT_EQ(run.status, kExitFileErrors);
  EXPECT_EQ(run.err, "quorvex-cli: " + Input("site.dxf") +
                         ": the data file could not be written: No space left on device\n");
  EXPECT_EQ(ReadFile(disk.File("site.txt")), earlier);
  for (const auto& entry : fs::directory_iterator(disk.path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << " was left behind";
  EXPECT_NE(ReadFile(Log()).find(
                "  *** Error, the data file could not be written: No space left on device ***"),
            std::string::npos);
}

TEST_F(CliFailuresTest, AnUnwritableDestinationIsRefusedWithTheSystemsReason) {
  const testing::TmpfsMount read_only("1m", /*read_only=*/true);
  if (!read_only.mounted()) GTEST_SKIP() << read_only.why_not();
  // Both the read-only mount itself and a folder not yet made inside it are refused the same way.
  for (const fs::path& destination : {read_only.path(), read_only.path() / "new"}) {
    SCOPED_TRACE(destination);
    const CliRun run =
        RunConverter({"-o", destination.string(), "--log", Log(), Input("good.dxf")}, Program());
    // A destination where files cannot be created is a usage error. The run stops before the
    // report is written, so Log() must not exist.
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_NE(run.err.find("files can't be created here (Read-only file system)"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(Log()));
  }
}

TEST_F(CliFailuresTest, DestinationsAndExtensionsThatCannotBeAreUsageErrors) {
  testing::WriteFile(dir_.File("file"), "");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error;
  };
  // Each case checks only the start of the error line, after the "quorvex-cli: " prefix. The run
  // stops before any report is written.
  const Case cases[] = {
      {"-o naming a file",
       {"-o", dir_.File("file")},
       "Destination \"" + dir_.File("file") + "\" is a file, not a folder"},
      {"-e with a folder",
       {"-e", "../txt"},
       "The data file extension \"../txt\" holds the path separator \"/\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.push_back(Input("good.dxf"));
    const CliRun run = Run(args);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(run.err.rfind("quorvex-cli: " + c.error, 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(Log()));
  }
}

}  // namespace
}  // namespace quorvex::cli
