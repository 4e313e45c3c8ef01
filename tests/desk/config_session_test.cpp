/*
 * These tests cover ConfigSession, which connects a ConfigModel being edited, a Prompts object for
 * dialogs and a settings store, and loads and saves configurations as .qrv or TOML files. The
 * session keeps a snapshot of the last loaded or saved record, which Changed compares against. It
 * also keeps the window title, the status text and the proposed save name. ScriptedPrompts
 * supplies preset paths and answers and records each error and question shown, and
 * RecordingSettings records every text stored per setting. Together they let each test check both
 * the model's state and what the user would have seen. A failed load or save must leave the model,
 * the snapshot and the shown names as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/config_fixtures.h"
#include "config/qrv_file.h"
#include "config/toml_config.h"
#include "desk/config_session.h"
#include "desk/scripted_prompts.h"
#include "desk/window_fakes.h"
#include "support/temp_dir.h"

namespace quorvex {
namespace {

using Answer = Prompts::Answer;

class ConfigSessionTest : public ::testing::Test {
 protected:
  // session is declared after model, prompts and settings, so those members are constructed before
  // it.
  ConfigSessionTest() : session(model, prompts, settings, dir.path() / "configurations") {}

  // Saves through its own session, prompts and settings, so the fixture's recorded errors,
  // questions and setting texts stay empty.
  std::string SaveBusy(const std::string& name) {
    const std::string path = dir.File(name);
    ConfigModel busy = testing::BusyModel();
    testing::ScriptedPrompts quiet;
    MemorySettings unused;
    ConfigSession(busy, quiet, unused, dir.path()).SaveConfigurationTo(path);
    return path;
  }

  testing::TempDir dir;
  testing::ScriptedPrompts prompts;
  testing::RecordingSettings settings;
  ConfigModel model;
  ConfigSession session;
};

TEST_F(ConfigSessionTest, SaveThenLoadRestoresEveryFieldAndTreeState) {
  ConfigModel busy = testing::BusyModel();
  ConfigSession saver(busy, prompts, settings, dir.path());
  prompts.save_path = dir.File("busy.qrv");
  ASSERT_TRUE(saver.SaveConfiguration());
  EXPECT_FALSE(saver.SaveIncomplete());
  EXPECT_FALSE(saver.Changed());
  // Saving clears both SaveIncomplete and Changed and puts the file name into the title, status
  // and proposed name.
  EXPECT_EQ(std::filesystem::file_size(dir.File("busy.qrv")), 12749u);
  EXPECT_EQ(saver.window_title(), "Quorvex V 4.03 - [busy.qrv]");
  EXPECT_EQ(saver.status_text(), "Configuration file in use : busy.qrv");
  EXPECT_EQ(saver.ProposedSaveName(), "busy.qrv");

  ASSERT_TRUE(session.LoadConfigFile(dir.File("busy.qrv")));
  EXPECT_TRUE(SameConfig(model.record(), busy.record()));
  EXPECT_TRUE(SameConfig(session.ConfigSnapshot(), busy.record()));
  EXPECT_FALSE(model.ConfigLoading());
  // Everything but the selection, which a load puts on the first node of each tree.
  ConfigTrees expected = busy.trees();
  ConfigTrees loaded = model.trees();
  // The selection is cleared in both copies because a load always puts it on the first node of
  // each tree.
  for (ConfigTrees* trees : {&expected, &loaded})
    for (TreeNodes* tree : {&trees->entity, &trees->data})
      for (TreeNode& top : *tree) {
        top.Set(node_state::kSelected, false);
        for (TreeNode& option : top.children)
          option.Set(node_state::kSelected, false);
      }
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(model.SelectedNode(ConfigTreeId::kEntity), entity_node::kPoints);
  EXPECT_EQ(model.SelectedNode(ConfigTreeId::kData), field_node::kLineNumber);
  // With the first data node selected, moving up is disabled and moving down is enabled.
  EXPECT_FALSE(model.controls().block_names_enabled);
  EXPECT_FALSE(model.controls().move_up_enabled);
  EXPECT_TRUE(model.controls().move_down_enabled);
  EXPECT_TRUE(model.controls().separator_edit_enabled);
  // Both sessions share settings, so the save and the load each recorded "busy.qrv".
  EXPECT_EQ(settings.TextsOf(setting::kConfig), (std::vector<std::string>{"busy.qrv", "busy.qrv"}));
}

TEST_F(ConfigSessionTest, LoadingWritesTheEditorsBackAsTyping) {
  ConfigContent content = ConfigModel().content();
  content.record.Signature.Assign("QRV300");
  content.record.BlockNames.Assign("  TREE  ");
  content.record.IncludeHeader = 7;
  content.record.SeparatorIndex = -3;
  testing::WriteFile(dir.File("odd.qrv"), ConfigFileBytes(content));
  // The loaded values are corrected as typing would correct them: block names trimmed,
  // IncludeHeader 7 becomes 1, and SeparatorIndex -3 becomes 0. Changed stays false, so the
  // corrected values count as the loaded state.
  ASSERT_TRUE(session.LoadConfigFile(dir.File("odd.qrv")));
  EXPECT_EQ(model.record().BlockNames.View(), "TREE");
  EXPECT_EQ(model.record().IncludeHeader, 1);
  EXPECT_EQ(model.record().SeparatorIndex, 0);
  EXPECT_FALSE(session.Changed());
}

TEST_F(ConfigSessionTest, ADamagedTreeStreamLeavesEverythingAsItWas) {
  ASSERT_TRUE(session.LoadConfigFile(SaveBusy("busy.qrv")));
  session.ShowInUse("busy.qrv");
  // These edits come after the load, so a refused load must keep them too, not fall back to the
  // loaded file.
  model.SetBlockNames("changed since the load");
  model.FocusDataNode(field_node::kZ);
  model.MoveFieldDown();
  const ConfigContent before = model.content();
  const TExportConfig snapshot = session.ConfigSnapshot();

  std::string damaged = ConfigFileBytes(ConfigModel().content());
  damaged.replace(0, 7, "\x06QRV300");
  damaged[10361 + 6] = 9;  // the data tree's stream version
  testing::WriteFile(dir.File("damaged.qrv"), damaged);
  EXPECT_FALSE(session.LoadConfigFile(dir.File("damaged.qrv")));

  // Everything checked below keeps its state from before the failed load, including the title and
  // the single recorded setting text.
  EXPECT_EQ(prompts.errors,
            std::vector<std::string>{"Unable to load tree structure, the version is unknown."});
  EXPECT_TRUE(SameConfig(model.record(), before.record));
  EXPECT_EQ(model.trees(), before.trees);
  EXPECT_TRUE(SameConfig(session.ConfigSnapshot(), snapshot));
  EXPECT_FALSE(model.ConfigLoading());
  EXPECT_EQ(session.window_title(), "Quorvex V 4.03 - [busy.qrv]");
  EXPECT_EQ(settings.TextsOf(setting::kConfig), std::vector<std::string>{"busy.qrv"});
}

// One file is not a configuration and the other does not exist. Each gets its own error, and the
// model keeps the default record and the trees of BuildConfigTrees.
TEST_F(ConfigSessionTest, RefusedFilesAreReportedAndChangeNothing) {
  testing::WriteFile(dir.File("notes.qrv"), "QRV300 is not enough");
  EXPECT_FALSE(session.LoadConfigFile(dir.File("notes.qrv")));
  EXPECT_FALSE(session.LoadConfigFile(dir.File("absent.qrv")));
  ASSERT_EQ(prompts.errors.size(), 2u);
  EXPECT_EQ(prompts.errors[0], "This is not a Quorvex configuration file");
  EXPECT_EQ(prompts.errors[1], "Impossible d'ouvrir le fichier \"" + dir.File("absent.qrv") +
                                   "\". No such file or directory");
  EXPECT_TRUE(SameConfig(model.record(), TExportConfig{}));
  EXPECT_EQ(model.trees(), BuildConfigTrees());
  EXPECT_EQ(session.window_title(), " Quorvex V 4.03");
  EXPECT_EQ(session.status_text(), "Configuration file in use :");
  EXPECT_TRUE(settings.TextsOf(setting::kConfig).empty());
}

// The save path lies in a folder that does not exist, so the write fails.
TEST_F(ConfigSessionTest, AFailedWriteKeepsTheSaveIncomplete) {
  model.SetBlockNames("TREE");
  prompts.save_path = dir.path() / "missing folder" / "x.qrv";
  EXPECT_FALSE(session.SaveConfiguration());
  // A failed write leaves the configuration changed and does not name a file in the status.
  EXPECT_TRUE(session.SaveIncomplete());
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_EQ(prompts.errors[0].rfind("Cannot create file \"", 0), 0u);
  EXPECT_TRUE(session.Changed());
  EXPECT_EQ(session.status_text(), "Configuration file in use :");
}

// AskToSaveChanges returns true when it is fine to go on: nothing changed, the answer was No, or
// the answer was Yes and the save worked. It returns false on Cancel, or when the save dialog
// after Yes gives no path.
TEST_F(ConfigSessionTest, AskToSaveChangesFollowsTheAnswer) {
  EXPECT_TRUE(session.AskToSaveChanges());  // unchanged: no question
  EXPECT_TRUE(prompts.questions.empty());
  // Moving a data field is no change of the configuration.
  model.FocusDataNode(field_node::kX);
  model.MoveFieldUp();
  EXPECT_TRUE(session.AskToSaveChanges());
  EXPECT_TRUE(prompts.questions.empty());

  model.SetSeparatorText(",");
  prompts.answer = Answer::kCancel;
  EXPECT_FALSE(session.AskToSaveChanges());
  prompts.answer = Answer::kNo;
  EXPECT_TRUE(session.AskToSaveChanges());
  prompts.answer = Answer::kYes;  // and then the save dialog is cancelled
  EXPECT_FALSE(session.AskToSaveChanges());
  EXPECT_TRUE(session.SaveIncomplete());
  // Each of the three calls with a changed configuration asked once, and the empty folder shows
  // that nothing was written.
  EXPECT_EQ(
      prompts.questions,
      std::vector<std::string>(3, "Current configuration has changed, do you want to save it ?"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

  // The answer is still Yes, and the save now has a path, so the changes are saved and the
  // signature is set.
  prompts.save_path = dir.File("saved.qrv");
  EXPECT_TRUE(session.AskToSaveChanges());
  EXPECT_FALSE(session.Changed());
  EXPECT_EQ(model.record().Signature.View(), "QRV300");
}

TEST_F(ConfigSessionTest, LoadCommandKeepsTheNameInUseWhenTheFileIsRefused) {
  prompts.load_path = SaveBusy("first.qrv");
  ASSERT_TRUE(session.LoadConfiguration());
  EXPECT_EQ(session.window_title(), "Quorvex V 4.03 - [first.qrv]");

  testing::WriteFile(dir.File("bad.qrv"), "nothing");
  prompts.load_path = dir.File("bad.qrv");
  // A refused file keeps the title, the status and the proposed name of the file loaded before.
  EXPECT_FALSE(session.LoadConfiguration());
  EXPECT_EQ(session.window_title(), "Quorvex V 4.03 - [first.qrv]");
  EXPECT_EQ(session.status_text(), "Configuration file in use : first.qrv");
  EXPECT_EQ(session.ProposedSaveName(), "first.qrv");

  // A changed configuration asks first; Cancel keeps it.
  model.SetIncludeHeader(false);
  prompts.answer = Answer::kCancel;
  prompts.load_path = dir.File("first.qrv");
  // Cancel stops the load before the file is read, so the change to IncludeHeader stays.
  EXPECT_FALSE(session.LoadConfiguration());
  EXPECT_EQ(model.record().IncludeHeader, 0);
}

TEST_F(ConfigSessionTest, EitherFormLoadsAndEachNameSavesItsOwnForm) {
  ConfigModel busy = testing::BusyModel();
  ExtendedSettings quoted;
  quoted.format.quote = true;
  busy.SetExtended(quoted);
  ConfigSession saver(busy, prompts, settings, dir.path());
  // The extension chooses the form, and ".TOML" in upper case still means TOML.
  ASSERT_TRUE(saver.SaveConfigurationTo(dir.File("busy.TOML")));
  const std::string text = testing::ReadFile(dir.File("busy.TOML"));
  EXPECT_EQ(text, ConfigToml(busy.content()));
  EXPECT_NE(text.find("\nquote = true\n"), std::string::npos);

  ASSERT_TRUE(session.LoadConfigFile(dir.File("busy.TOML")));
  EXPECT_TRUE(SameConfig(model.record(), busy.record()));
  EXPECT_EQ(model.extended(), quoted);
  EXPECT_FALSE(session.Changed());
  model.SetExtended({});
  // Changed compares the extended settings as well as the record.
  EXPECT_TRUE(session.Changed());  // the settings beyond the record count too
  model.SetExtended(quoted);

  testing::WriteFile(dir.File("typo.toml"), "header = true\ncolour = \"red\"\n");
  EXPECT_FALSE(session.LoadConfigFile(dir.File("typo.toml")));
  // A refused TOML is reported with its full path and line, and the extended settings stay as they
  // were.
  EXPECT_EQ(prompts.errors,
            std::vector<std::string>{dir.File("typo.toml") + ":2: unknown key \"colour\""});
  EXPECT_EQ(model.extended(), quoted);
}

TEST_F(ConfigSessionTest, AQrvSaveAsksBeforeItDropsWhatOnlyTheTomlFormKeeps) {
  ExtendedSettings kept;
  kept.format.lf_line_ends = kept.format.bom = true;
  kept.attributes = {{"PNR", "P", "Point", true}};
  kept.captions[DataFieldPlace(field_node::kX)] = "E";
  ConfigContent content = testing::BusyModel().content();
  content.extended = kept;
  // The attribute column shows up as a node in the data tree.
  session.ApplyLoadedContent(content);
  ASSERT_TRUE(FindNode(model.trees().data, AttributeFieldNode(0)).node);
  const std::string question =
      "The .qrv form cannot keep: line-ends, bom, attrib:PNR, caption. Do you want to save the "
      "configuration without them ?";

  // No: nothing is written, the save stays incomplete, and the extended settings are kept.
  prompts.yes = false;
  EXPECT_FALSE(session.SaveConfigurationTo(dir.File("site.qrv")));
  EXPECT_EQ(prompts.questions, std::vector<std::string>{question});
  EXPECT_TRUE(session.SaveIncomplete());
  EXPECT_FALSE(std::filesystem::exists(dir.File("site.qrv")));
  EXPECT_EQ(model.extended(), kept);

  prompts.yes = true;
  // Yes: the settings the .qrv form cannot hold are dropped from the model, together with the
  // attribute node, and the save counts as complete.
  EXPECT_TRUE(session.SaveConfigurationTo(dir.File("site.qrv")));
  EXPECT_EQ(model.extended(), ExtendedSettings{});
  EXPECT_FALSE(FindNode(model.trees().data, AttributeFieldNode(0)).node);
  EXPECT_FALSE(session.Changed());
  EXPECT_EQ(std::filesystem::file_size(dir.File("site.qrv")), 12749u);
  // A configuration without such settings, and any TOML save, asks nothing.
  EXPECT_TRUE(session.SaveConfigurationTo(dir.File("again.qrv")));
  model.SetExtended(kept);
  EXPECT_TRUE(session.SaveConfigurationTo(dir.File("site.toml")));
  // Only the two .qrv saves with extended settings asked: again.qrv had none left, and a TOML save
  // never asks.
  EXPECT_EQ(prompts.questions.size(), 2u);
}

TEST_F(ConfigSessionTest, DefaultFallbackCountsAsChanged) {
  ASSERT_TRUE(session.LoadConfigFile(SaveBusy("default.qrv")));
  // After a load, falling back to the default clears the file name from the title, status and
  // proposed name, and stores "none" in the settings.
  session.MarkDefaultFallback();
  EXPECT_EQ(session.window_title(), "Quorvex V 4.03[None]");
  EXPECT_EQ(session.status_text(), "None");
  EXPECT_EQ(session.ProposedSaveName(), "");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&session.ConfigSnapshot().Signature), 6),
            "\x05"
            "error");
  // The snapshot's signature is overwritten, and Changed reports true even though the model was
  // not edited.
  EXPECT_TRUE(session.Changed());
  EXPECT_EQ(settings.TextsOf(setting::kConfig).back(), "none");
}

}  // namespace
}  // namespace quorvex
