// A run as the window makes it: "Process selected files" prepared, run and finished, on a real
// file system.
#include <gtest/gtest.h>

#include "batch/batch_fakes.h"
#include "batch/manifest_file.h"
#include "config/default_config.h"
#include "desk/process_command.h"
#include "desk/scripted_prompts.h"
#include "desk/window_fakes.h"
#include "support/scratch_mounts.h"

namespace quorvex {
namespace {

class WindowRunTest : public ::testing::Test {
 protected:
  // Each test starts from the default configuration with the second and third entries of the
  // drawing folder selected, and the report is not shown after the run, so no viewer call depends
  // on that preference.
  WindowRunTest() {
    model_.ReplaceContent(DefaultConfiguration());
    browser_.FolderChanged(testing::MakeDrawingFolder(dir_.path() / "drawings"));
    browser_.SetSelection({false, true, true});
    preferences_.SetShowReport(false);
  }

  // Prepares, runs and finishes the command into `destination`.
  BatchResult Process(const std::string& destination) {
    output_.SetDestination(destination);
    const PreparedRun run = PrepareProcessCommand(model_, "txt", "", browser_, output_,
                                                  preferences_, dir_.File("log.txt"), prompts_);
    // The flag starts false and nothing here sets it, so the run is never cancelled; the observer
    // and the environment share this one flag.
    std::atomic<bool> cancelled{false};
    testing::RecordingObserver observer(cancelled);
    testing::FixedClock clock;
    BatchEnvironment env{observer, clock, cancelled};
    BatchResult result = RunBatch(run.config, run.tables, run.request, env);
    testing::RecordedViewer viewer;
    // Finishing reports its messages through prompts_, so tests inspect prompts_.errors after
    // Process returns; the viewer is discarded.
    FinishProcessCommand(run, result, prompts_, viewer);
    return result;
  }

  testing::TempDir dir_;
  testing::RecordingSettings settings_;
  DxfBrowser browser_{settings_, {}};
  OutputDirectory output_{settings_};
  Preferences preferences_{settings_};
  testing::ScriptedPrompts prompts_;
  ConfigModel model_;
};

TEST_F(WindowRunTest, ARefusedDestinationIsShownWithTheSystemsReason) {
  // A small read-only tmpfs gives a destination that the system refuses. Where it cannot be
  // mounted, the test is skipped and the mount's reason is shown.
  const testing::TmpfsMount read_only("1m", /*read_only=*/true);
  if (!read_only.mounted()) GTEST_SKIP() << read_only.why_not();

  Process(read_only.path().string());

  // Exactly one error is expected, and it must carry the system's own text in parentheses.
  ASSERT_EQ(prompts_.errors.size(), 1u);
  EXPECT_NE(prompts_.errors[0].find("files can't be created here (Read-only file system)."),
            std::string::npos)
      << prompts_.errors[0];
}

TEST_F(WindowRunTest, TheRunRecordsItsOutcomesInTheDestinationsManifest) {
  const std::string destination = dir_.File("out");
  std::filesystem::create_directory(destination);

  const BatchResult result = Process(destination);

  EXPECT_FALSE(result.manifest_failure);
  // The manifest is read from the destination written with a trailing slash.
  const ManifestRead read = ReadManifest(destination + "/");
  EXPECT_FALSE(read.failure);
  // The drawings of the fixture hold no ENTITIES section.
  ASSERT_EQ(read.manifest.size(), 2u);
  // Both selected drawings fail, and each gets a manifest entry keyed by its data file name, not
  // by its drawing name.
  EXPECT_EQ(read.manifest.at("b.txt").outcome, ConversionOutcome::kFailed);
  EXPECT_EQ(read.manifest.at("c.txt").reason, "the drawing has no ENTITIES section");
}

}  // namespace
}  // namespace quorvex
