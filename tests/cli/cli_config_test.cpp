// The configuration on the command line: -c in either form, the options over it, and what
// --print-config and --save-config write.
#include <gtest/gtest.h>

#include <functional>

#include "cli/cli_harness.h"
#include "config/config_file.h"
#include "config/qrv_file.h"
#include "config/toml_config.h"
#include "desk/config_session.h"
#include "desk/scripted_prompts.h"
#include "engine/report_words.h"

namespace quorvex::cli {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

class CliConfigTest : public CliRunTest {
 protected:
  // The configuration in effect after `args`, read back from --print-config.
  ConfigContent InEffect(std::vector<std::string> args) {
    // --print-config goes after the caller's options, so the printed configuration is the one
    // those options produce, and the run converts nothing.
    args.push_back("--print-config");
    const CliRun run = RunConverter(args, Program());
    // EXPECT rather than ASSERT is used here and below, because gtest's ASSERT macros can only be
    // used in functions that return void.
    EXPECT_EQ(run.status, kExitConverted) << run.err;
    // The printed TOML is parsed again with the same reader that -c uses for a TOML file, so each
    // check sees the configuration as a later run would read it.
    const ConfigRead read = ParseConfigToml(run.out, "printed");
    // value_or gives FailureText a default Failure when there is no failure, so building the
    // message never reads an empty optional.
    EXPECT_FALSE(read.failure) << FailureText(read.failure.value_or(Failure{}));
    // The content is returned even after a failed expectation, so the case still runs its check on
    // whatever was read.
    return read.content;
  }
  // The path of default.qrv in the program folder; several tests load it with -c or copy it as a
  // starting configuration.
  std::string Default() const { return (program_ / "default.qrv").string(); }
};

// Lists the data tree's nodes in tree order: a checked node gives its data, and an unchecked one
// gives -1 - data. The offset of one keeps an unchecked node 0 apart from a checked one. For
// example, unchecked line-number (0) gives -1, and unchecked node 6 gives -7.
std::vector<int> FieldOrder(const ConfigContent& content) {
  std::vector<int> order;
  for (const TreeNode& node : content.trees.data)
    order.push_back(node.Checked() ? node.data : -1 - node.data);
  return order;
}

TEST_F(CliConfigTest, TheTomlFormAndTheSavedFileRoundTripAsTheWindowSavesThem) {
  // What the window saves after loading the default configuration.
  ConfigModel model;
  // The scripted prompts collect any error the session reports; they are checked empty after the
  // save.
  testing::ScriptedPrompts prompts;
  MemorySettings settings;
  ConfigSession window(model, prompts, settings, dir_.path());
  ASSERT_TRUE(window.LoadConfigFile(Default()));
  ASSERT_TRUE(window.SaveConfigurationTo(dir_.File("window.qrv")));
  EXPECT_TRUE(prompts.errors.empty());

  const CliRun printed = RunConverter({"-c", Default(), "--print-config"}, Program());
  ASSERT_EQ(printed.status, kExitConverted) << printed.err;
  // The printed text is written as a .toml file, so the next run reads the TOML form through -c
  // rather than the .qrv form.
  testing::WriteFile(dir_.File("site.toml"), printed.out);
  const CliRun saved = RunConverter(
      {"-c", dir_.File("site.toml"), "--save-config", dir_.File("cli.qrv")}, Program());
  ASSERT_EQ(saved.status, kExitConverted) << saved.err;
  // With no input files, --save-config writes the file and prints nothing to standard output.
  EXPECT_EQ(saved.out, "");
  // The files must match byte for byte, not just in the content they parse to.
  EXPECT_EQ(ReadFile(dir_.File("cli.qrv")), ReadFile(dir_.File("window.qrv")));
  const CliRun again = RunConverter({"-c", dir_.File("cli.qrv"), "--print-config"}, Program());
  // Printing from the CLI's own .qrv must give exactly the first printout, so nothing is lost
  // between the two forms.
  EXPECT_EQ(again.out, printed.out);
}

TEST_F(CliConfigTest, OptionsChangeTheConfigurationAsTheWindowsEditorsWould) {
  using namespace entity_node;
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::function<void(const ConfigContent&)> check;
  };
  // The "Other" separator with `text`.
  auto other = [](std::string text) {
    // The returned check captures `text` by value, because it runs after `other` has returned.
    return [text](const ConfigContent& c) {
      // Index 5 is the sixth of the separators that the usage errors list (comma, semicolon,
      // space, tab, linefeed, other). The cases below show semicolon as 1 and tab as 3.
      EXPECT_EQ(c.record.SeparatorIndex, 5);
      EXPECT_EQ(c.record.SeparatorText.View(), text);
    };
  };
  // A configuration whose separator is comma but whose Other text is " / ". It lets the "Other"
  // case show that choosing Other keeps the text that the -c file carried.
  testing::WriteFile(dir_.File("pipe.toml"), "separator = \"comma\"\nseparator-other = \" / \"\n");
  // Gives the entity nodes whose check value is exactly 1, in node order.
  auto kinds = [](const ConfigContent& c) {
    std::vector<int> checked;
    for (int node = 0; node < kEntityNodeCount; ++node)
      if (c.record.EntityChecks[static_cast<std::size_t>(node)] == 1) checked.push_back(node);
    return checked;
  };
  const Case cases[] = {
      {"a kind alone takes the default's options",
       {"--kinds", "arcs"},
       [&](const ConfigContent& c) {
         // Lines, splines and faces keep their options, unchecked and disabled.
         EXPECT_EQ(kinds(c),
                   (std::vector<int>{kArcs, kArcCenter, kLineStart, kLineEnd, kSplineControlPoints,
                                     kFaceFirst, kFaceSecond, kFaceThird, kFaceFourth}));
         // The options of kinds left out stay in the configuration as they were in the default,
         // but their nodes carry the disabled state.
         EXPECT_TRUE(FindNode(c.trees.entity, kLineStart).node->Has(node_state::kDisabled));
       }},
      {"options pick the points",
       {"--kinds", "arcs.start, lines,faces.2"},
       [&](const ConfigContent& c) {
         // Spaces around the comma-separated words are dropped. "lines" alone brings both of its
         // default points, while "arcs.start" and "faces.2" check only the named point. The spline
         // control points stay checked, as in the previous case.
         EXPECT_EQ(kinds(c), (std::vector<int>{kArcs, kArcStart, kLines, kLineStart, kLineEnd,
                                               kSplineControlPoints, kFaces, kFaceSecond}));
       }},
      {"fields in the order given",
       {"--fields", "layer,x,line-number"},
       [](const ConfigContent& c) {
         // Given fields come first in the order given: layer 15, x 3, line-number 0. The unchecked
         // fields follow, encoded as -1 - node; for example, -7 is node 6.
         EXPECT_EQ(FieldOrder(c),
                   (std::vector<int>{15, 3, 0, -7, -10, -14, -18, -20, -22, -24, -27, -30}));
       }},
      {"attribute columns among the fields, and captions",
       {"--fields", "block-name,x,attrib:PNR,y,attrib:h", "--captions", "Block,E,Point,,H"},
       [](const ConfigContent& c) {
         // Attribute columns take nodes from AttributeFieldNode, numbered in the order in which
         // they appear in --fields.
         const int pnr = AttributeFieldNode(0), h = AttributeFieldNode(1);
         // Line-number is not named here, so it appears among the unchecked nodes as -1.
         EXPECT_EQ(FieldOrder(c), (std::vector<int>{19, 3, pnr, 6, h, -1, -10, -14, -16, -18, -22,
                                                    -24, -27, -30}));
         // Captions match the exported fields by position: Block, E, Point, (empty), H. So "Point"
         // and "H" become the captions of the two attribute columns.
         EXPECT_EQ(c.extended.attributes, (std::vector<AttributeColumn>{{"PNR", "", "Point", true},
                                                                        {"h", "", "H", true}}));
         EXPECT_EQ(c.extended.captions[DataFieldPlace(field_node::kBlockName)], "Block");
         EXPECT_EQ(c.extended.captions[DataFieldPlace(field_node::kX)], "E");
         // An empty word in --captions gives y an empty caption rather than being skipped.
         EXPECT_EQ(c.extended.captions[DataFieldPlace(field_node::kY)], "");
       }},
      {"words in any case",
       {"--kinds", "ARCS.Start,Lines", "--fields", "Layer,X", "--separator", "TaB"},
       [&](const ConfigContent& c) {
         EXPECT_EQ(kinds(c), (std::vector<int>{kArcs, kArcStart, kLines, kLineStart, kLineEnd,
                                               kSplineControlPoints, kFaceFirst, kFaceSecond,
                                               kFaceThird, kFaceFourth}));
         EXPECT_EQ(FieldOrder(c),
                   (std::vector<int>{15, 3, -1, -7, -10, -14, -18, -20, -22, -24, -27, -30}));
         // "TaB" matches the tab choice in any case, giving index 3.
         EXPECT_EQ(c.record.SeparatorIndex, 3);
       }},
      {"a tab written \\t",
       {"--separator", "\\t"},
       [](const ConfigContent& c) { EXPECT_EQ(c.record.SeparatorIndex, 3); }},
      {"separator text of a choice",
       {"--separator", ";"},
       [](const ConfigContent& c) { EXPECT_EQ(c.record.SeparatorIndex, 1); }},
      {"another separator", {"--separator", " | "}, other(" | ")},
      {"letters as text", {"--separator", "text:tab"}, other("tab")},
      {"the text of a choice as text", {"--separator", "TEXT:;"}, other(";")},
      {"other keeps the configuration's text",
       {"-c", dir_.File("pipe.toml"), "--separator", "Other"},
       other(" / ")},
      {"decimals",
       {"--decimals", "7"},
       [](const ConfigContent& c) {
         // A single --decimals value sets all three coordinate decimal fields.
         for (const int node :
              {field_node::kXDecimals, field_node::kYDecimals, field_node::kZDecimals})
           EXPECT_EQ(c.record.FieldValues[static_cast<std::size_t>(node)].View(), "7");
       }},
      {"no header",
       {"--no-header"},
       [](const ConfigContent& c) { EXPECT_EQ(c.record.IncludeHeader, 0); }},
      {"blocks trimmed",
       {"--blocks", " TREE*, MH? "},
       [](const ConfigContent& c) { EXPECT_EQ(c.record.BlockNames.View(), "TREE*, MH?"); }},
      {"extension",
       {"-e", "csv"},
       [](const ConfigContent& c) { EXPECT_EQ(c.record.DataFileExtension.View(), "csv"); }},
      {"extension without its leading dot",
       {"-e", "..csv"},
       [](const ConfigContent& c) { EXPECT_EQ(c.record.DataFileExtension.View(), ".csv"); }},
  };
  // Each case is a separate --print-config run. SCOPED_TRACE names the case in any failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(InEffect(c.args));
  }
}

TEST_F(CliConfigTest, WrongWordsAndUnreadableConfigurationsAreUsageErrors) {
  testing::WriteFile(dir_.File("bad.toml"), "extension = \"csv\"\nkinds = [\"points\", \"arc\"]\n");
  // The TOML escape gives a bell character; the error must show it escaped as \x07 rather than
  // write it raw.
  testing::WriteFile(dir_.File("bell.toml"), "kinds = [\"\\u0007\"]\n");
  std::string damaged = ReadFile(Default());
  // Changing one byte of the file's identifier is enough for the file to be refused as no
  // configuration.
  damaged[3] = 'X';  // "QXV300"
  testing::WriteFile(dir_.File("damaged.qrv"), damaged);
  // The hashes alone are kMaxConfigFileSize bytes, so with the first line the file is over the
  // limit.
  testing::WriteFile(dir_.File("large.toml"),
                     "header = true\n" + std::string(kMaxConfigFileSize, '#') + "\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {"unknown kind",
       {"--kinds", "points,curves"},
       "unknown kind \"curves\" in --kinds; the kinds are: points, circles, arcs, arcs.start,"},
      {"mistyped kind",
       {"--kinds", "pionts"},
       "unknown kind \"pionts\" in --kinds; did you mean \"points\"?\n"},
      {"mistyped field",
       {"--fields", "x,LYER"},
       "unknown field \"LYER\" in --fields; did you mean \"layer\"?\n"},
      {"letters that are no separator",
       {"--separator", "pipe"},
       "unknown separator \"pipe\" in --separator; the separators are: comma, semicolon, space, "
       "tab, linefeed, other; for the text itself, give text:pipe\n"},
      {"mistyped separator",
       {"--separator", "Semicolom"},
       "unknown separator \"Semicolom\" in --separator; did you mean \"semicolon\"? The "
       "separators are: comma, semicolon, space, tab, linefeed, other; for the text itself, give "
       "text:Semicolom\n"},
      {"an option is no field",
       {"--fields", "x,x.prefix"},
       "unknown field \"x.prefix\" in --fields; the fields are: line-number, x, y, z, "
       "entity-type, layer, handle, block-name, text, label, sequence, group, attrib:TAG\n"},
      {"an attribute column without its tag",
       {"--fields", "x,attrib: "},
       "unknown field \"attrib:\" in --fields"},
      {"an attribute column twice",
       {"--fields", "attrib:PNR,x,ATTRIB:pnr"},
       "\"ATTRIB:pnr\" is named twice in --fields"},
      {"more captions than fields",
       {"--fields", "x,y", "--captions", "E,N,H"},
       "--captions gives 3 captions for 2 exported fields"},
      {"field twice", {"--fields", "x,y,x"}, "\"x\" is named twice in --fields"},
      {"empty word", {"--kinds", "points,"}, "unknown kind \"\" in --kinds"},
      {"a word with control characters",
       {"--fields", "x,A\x1B[2J\xC2\x9B"},
       "unknown field \"A\\x1B[2J\\xC2\\x9B\" in --fields"},
      {"a word of the TOML form with a control character",
       {"-c", dir_.File("bell.toml")},
       dir_.File("bell.toml") + ":1: unknown kind \"\\x07\" in \"kinds\""},
      {"line of the TOML form",
       {"-c", dir_.File("bad.toml")},
       dir_.File("bad.toml") + ":2: unknown kind \"arc\" in \"kinds\""},
      {"missing file",
       {"-c", dir_.File("absent.qrv")},
       "Cannot open file \"" + dir_.File("absent.qrv") + "\". No such file or directory\n"},
      {"folder",
       {"-c", dir_.path().string()},
       "File \"" + dir_.path().string() + "\" is not a Quorvex configuration file\n"},
      {".qrv file with a damaged identifier",
       {"-c", dir_.File("damaged.qrv")},
       "File \"" + dir_.File("damaged.qrv") + "\" is not a Quorvex configuration file\n"},
      {"TOML beyond the size of any configuration",
       {"-c", dir_.File("large.toml")},
       "File \"" + dir_.File("large.toml") +
           "\" is larger than 64 KiB, too large for a configuration\n"},
      {"unwritable saved file",
       {"--save-config", "/proc/quorvex.qrv"},
       "Cannot create file \"/proc/quorvex.qrv\". "},
      {"decimal comma with the comma separator",
       {"--decimal-comma"},
       "option --decimal-comma cannot be used with a separator that holds a comma"},
  };
  // Each case is given an output folder, a log and an input. A valid command line would therefore
  // convert, so the usage error must come from the case's own arguments.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"-o", dir_.File("out"), "--log", Log(), samples_.string()});
    const CliRun run = RunConverter(args, Program());
    EXPECT_EQ(run.status, kExitUsage);
    // A substring search is used, because some expected messages, such as the list of kinds, are
    // only the start of the full text.
    EXPECT_NE(run.err.find("quorvex-cli: " + c.error), std::string::npos) << run.err;
    // The log file is never created, which shows that the usage error stops the run before any
    // logging.
    EXPECT_FALSE(fs::exists(Log()));
  }
}

TEST_F(CliConfigTest, SaveConfigNeverReplacesAFileOfTheRunNorAnythingButARegularFile) {
  const std::string road = (samples_ / "road.dxf").string();
  const std::string drawing = ReadFile(road);
  fs::copy_file(Default(), dir_.File("site.qrv"));
  fs::create_directory(dir_.File("out"));
  testing::WriteFile(dir_.File("out/road.txt"), "earlier data\r\n");
  testing::WriteFile(Log(), "earlier report\r\n");
  // One link points at the input drawing, and one points at a device.
  fs::create_symlink(road, dir_.File("to-road.qrv"));
  fs::create_symlink("/dev/null", dir_.File("to-device.qrv"));
  const testing::ReleasedFifo pipe(dir_.File("pipe.qrv"));
  struct Case {
    const char* name;
    std::string save;
    std::string error;
  };
  // The shared ending of the refusals for configuration files. The log's refusal below ends
  // differently.
  const std::string of_the_run = " is a file that the run reads or writes; nothing was written";
  const Case cases[] = {
      {"an input drawing", road, "Configuration file \"" + road + "\"" + of_the_run},
      {"an input through a link", dir_.File("to-road.qrv"),
       "Configuration file \"" + dir_.File("to-road.qrv") + "\"" + of_the_run},
      {"the -c file", dir_.File("site.qrv"),
       "Configuration file \"" + dir_.File("site.qrv") + "\"" + of_the_run},
      // The log is checked first, and refused for the same reason.
      {"the log", Log(),
       "Log file \"" + Log() + "\" is a file that the run reads or writes; nothing was converted"},
      {"a data file", dir_.File("out/road.txt"),
       "Configuration file \"" + dir_.File("out/road.txt") + "\"" + of_the_run},
      {"a pipe", pipe.path(), "Cannot create file \"" + pipe.path() + "\". Not a regular file"},
      {"a link to a device", dir_.File("to-device.qrv"),
       "Cannot create file \"" + dir_.File("to-device.qrv") + "\". Not a regular file"},
  };
  // The -c file's bytes are kept, to prove that no case rewrites it.
  const std::string site = ReadFile(dir_.File("site.qrv"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gives the same -c file, output folder, log and drawing; only the --save-config
    // target differs.
    const CliRun run = RunConverter({"-c", dir_.File("site.qrv"), "--save-config", c.save, "-o",
                                     dir_.File("out"), "--log", Log(), road},
                                    Program());
    EXPECT_EQ(run.status, kExitUsage);
    // Here the whole of standard error is compared, so no other message may appear.
    EXPECT_EQ(run.err, "quorvex-cli: " + c.error + "\n");
    // None of the run's files are changed by a refused save.
    EXPECT_EQ(ReadFile(road), drawing);
    EXPECT_EQ(ReadFile(dir_.File("site.qrv")), site);
    EXPECT_EQ(ReadFile(Log()), "earlier report\r\n");
    EXPECT_EQ(ReadFile(dir_.File("out/road.txt")), "earlier data\r\n");
  }
  // The pipe and the device link are still what they were, so neither was replaced by a regular
  // file.
  EXPECT_TRUE(fs::is_fifo(pipe.path()));
  EXPECT_TRUE(fs::is_symlink(dir_.File("to-device.qrv")));
  // Without inputs, the -c file is still not replaced; and the log never replaces the saved file.
  const CliRun alone = RunConverter(
      {"-c", dir_.File("site.qrv"), "--save-config", dir_.File("site.qrv")}, Program());
  // With no inputs, saving over the -c file is still refused.
  EXPECT_EQ(alone.status, kExitUsage);
  // When the log and the saved file share a path, the log check refuses it first, and nothing is
  // created at that path.
  const CliRun log_over_saved =
      RunConverter({"--save-config", dir_.File("new.qrv"), "-o", dir_.File("out"), "--log",
                    dir_.File("new.qrv"), road},
                   Program());
  EXPECT_EQ(log_over_saved.status, kExitUsage);
  EXPECT_EQ(log_over_saved.err, "quorvex-cli: Log file \"" + dir_.File("new.qrv") +
                                    "\" is a file that the run reads or writes; nothing was "
                                    "converted\n");
  EXPECT_FALSE(fs::exists(dir_.File("new.qrv")));
}

TEST_F(CliConfigTest, OutputOptionsAreSettingsThatOnlyTheTomlFormKeeps) {
  // These output options appear in the configuration that --print-config reads back.
  EXPECT_EQ(InEffect({"--quote", "--line-ends", "lf"}).extended.format,
            (DataFormat{.quote = true, .lf_line_ends = true}));
  EXPECT_EQ(InEffect({"--expand-blocks", "--expand-limit", "70"}).extended.expansion,
            (ExpansionSettings{true, 70}));
  // --quote and --bom cannot be stored in .qrv. The save still succeeds, with a warning that names
  // them.
  const CliRun saved =
      RunConverter({"--quote", "--bom", "--save-config", dir_.File("quoted.qrv")}, Program());
  EXPECT_EQ(saved.status, kExitConverted);
  EXPECT_EQ(saved.err,
            "quorvex-cli: warning: the .qrv form cannot keep: quote, bom; the configuration was "
            "saved without them (--print-config keeps them)\n");
  const CliRun plain = RunConverter({"--save-config", dir_.File("plain.qrv")}, Program());
  EXPECT_EQ(plain.err, "");
  // The file saved with --quote and --bom equals one saved without them, so the .qrv form dropped
  // both.
  EXPECT_TRUE(ReadFile(dir_.File("quoted.qrv")) == ReadFile(dir_.File("plain.qrv")));
}

TEST_F(CliConfigTest, ANameWithoutFolderIsAlsoLookedForInTheConfigurationsFolder) {
  // The program folder is writable here, so the configurations folder is beside the program.
  fs::create_directory(program_ / "configurations");
  testing::WriteFile((program_ / "configurations" / "site-quorvex-test.toml").string(),
                     "extension = \"pts\"\n");
  // A bare name that is not found as given is read from the configurations folder beside the
  // program.
  const ConfigContent content = InEffect({"-c", "site-quorvex-test.toml"});
  EXPECT_EQ(content.record.DataFileExtension.View(), "pts");
}

TEST_F(CliConfigTest, SaveConfigCreatesTheConfigurationsFolderAndNoOther) {
  // A fresh account: the configurations folder, beside this build's program, is not there yet.
  const fs::path folder = program_ / "configurations";
  // The configurations folder does not exist yet; saving into it creates it.
  const CliRun saved = RunConverter(
      {"--kinds", "lines", "--save-config", (folder / "lines.qrv").string()}, Program());
  EXPECT_EQ(saved.status, kExitConverted) << saved.err;
  // Read back by bare name from the new folder: only lines were kept, so points are unchecked.
  EXPECT_EQ(InEffect({"-c", "lines.qrv"}).record.EntityChecks[entity_node::kPoints], 0);
  const CliRun elsewhere =
      RunConverter({"--save-config", dir_.File("absent/lines.qrv")}, Program());
  EXPECT_EQ(elsewhere.status, kExitUsage);
  EXPECT_NE(elsewhere.err.find("Cannot create file"), std::string::npos) << elsewhere.err;
  EXPECT_FALSE(fs::exists(dir_.File("absent")));
}

TEST_F(CliConfigTest, TextsOfAnotherCodePageAreReadAsAnsi1252) {
  const std::string site = dir_.File("site.qrv");
  // Saving with a label field and a text separator gives the file places for both texts, which the
  // byte edits below replace.
  ASSERT_EQ(RunConverter({"--fields", "label,x", "--separator", "text:@", "--save-config", site},
                         Program())
                .status,
            kExitConverted);
  // Saved where the system's code page is Windows-1252: the separator "§" and the label
  // "Café\U+0041" (no escape in a configuration), one byte a character.
  std::string bytes = ReadFile(site);
  // The offsets and length prefixes are those of this saved layout, so a change in the .qrv layout
  // would need them updated.
  bytes.replace(278, 2, "\x01\xA7");
  bytes.replace(592 + 256 * field_node::kLabelText, 12,
                "\x0B"
                "Caf\xE9\\U+0041");
  testing::WriteFile(site, bytes);

  const CliRun run = RunConverter(
      {"-c", site, "-o", dir_.File("out"), "--log", Log(), (samples_ / "road.dxf").string()},
      Program());
  ASSERT_EQ(run.status, kExitConverted) << run.err;
  const std::string data = ReadFile(dir_.File("out/road.txt"));
  // Read as Windows-1252, é becomes UTF-8 C3 A9 and § becomes C2 A7. "\U+0041" stays as literal
  // text, because a configuration has no escapes.
  EXPECT_NE(data.find("\r\nCaf\xC3\xA9\\U+0041\xC2\xA7"), std::string::npos) << data;

  const CliRun printed = RunConverter({"-c", site, "--print-config"}, Program());
  // The printed TOML names, as a comment, each text that was not UTF-8 and so was read as
  // ANSI_1252.
  EXPECT_NE(printed.out.find("\n# Not UTF-8 in the file read, so read as ANSI_1252: "
                             "separator-other, label.text\n"),
            std::string::npos)
      << printed.out;
  // The TOML form stores the separator text re-encoded as UTF-8.
  EXPECT_NE(printed.out.find("\nseparator-other = \"\xC2\xA7\"\n"), std::string::npos);
}

}  // namespace
}  // namespace quorvex::cli
