// The exact words of the report, its error lines and the run's refusals, each spelled once here.
#include "engine/report_words.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvex {
namespace {

using Kind = Failure::Kind;

// After the kind, the aggregate fields are, in the order used here, a path, a quoted text, a line
// number, a system reason and a configuration field. Each text uses only some of them:
// kDxfUnreadable drops both its path and its reason, kDataFileNotWritten appends its reason, and
// kDestinationNotWritable puts a reason in parentheses before its closing sentence.
// kConfigValueRefused takes its label from the field, so kYDecimals reads "Y (North) coordinate,
// Decimals". Paths are escaped, so the newline in "big\n.toml" is written as \x0A.
TEST(ReportWords, EveryFailureHasItsText) {
  struct Case {
    const char* name;
    Failure failure;
    const char* text;
  };
  // Several kinds share one text. The unreadable and the changed drawing both read "used by
  // another application", and not DXF, empty, DWG and binary DXF all read "not a valid DXF file".
  // FailureReason, tested below, tells them apart.
  const Case cases[] = {
      {"unreadable drawing",
       {Kind::kDxfUnreadable, "/in/a.dxf", {}, 0, "Permission denied"},
       "  *** Error, file is used by another application ***"},
      {"changed drawing",
       {Kind::kFileChanged},
       "  *** Error, file is used by another application ***"},
      {"not a drawing", {Kind::kNotDxf}, "  *** Error, this is not a valid DXF file ***"},
      {"empty", {Kind::kEmptyFile}, "  *** Error, this is not a valid DXF file ***"},
      {"DWG", {Kind::kDwgDrawing}, "  *** Error, this is not a valid DXF file ***"},
      {"binary DXF", {Kind::kBinaryDxf}, "  *** Error, this is not a valid DXF file ***"},
      {"group code",
       {Kind::kGroupCodeNotInteger, {}, "1O", 12},
       "  *** Error, the group code \"1O\" is not an integer (line 12) ***"},
      {"value",
       {Kind::kValueNotNumber, {}, "", 3},
       "  *** Error, the value \"\" is not a number (line 3) ***"},
      {"ends inside an entity",
       {Kind::kEndsInsideEntity, {}, {}, 41},
       "  *** Error, the file ends inside an entity (line 41) ***"},
      {"expansion limit",
       {Kind::kExpansionLimit, {}, "10000000", 57},
       "  *** Error, expanding the blocks would pass the limit of 10000000 entities (line 57) ***"},
      {"attributes without their SEQEND",
       {Kind::kSeqendMissing, {}, "LINE", 57},
       "  *** Error, SEQEND missing after the attributes of a block insert: \"LINE\" follows them "
       "(line 57) ***"},
      {"computed coordinate",
       {Kind::kCoordinateOutOfRange, {}, {}, 5},
       "  *** Error, a computed coordinate is out of range (line 5) ***"},
      {"data file",
       {Kind::kDataFileNotWritten, "/out/a.txt", {}, 0, "No space left on device"},
       "  *** Error, the data file could not be written: No space left on device ***"},
      {"data file over a drawing",
       {Kind::kDataFileWouldReplaceDxf, "/in/a.dxf"},
       "  *** Error, the data file would replace a DXF file ***"},
      {"destination",
       {Kind::kDestinationNotWritable, "/out/"},
       "Destination directory \"/out/\" is write-protected, files can't be created here. Please "
       "select another directory."},
      {"destination with the system's reason",
       {Kind::kDestinationNotWritable, "/out/", {}, 0, "Read-only file system"},
       "Destination directory \"/out/\" is write-protected, files can't be created here "
       "(Read-only file system). Please select another directory."},
      {"log",
       {Kind::kLogNotWritten, "/var/log.txt", {}, 0, "Read-only file system"},
       "Log file \"/var/log.txt\" could not be written: Read-only file system"},
      {"log over a file of the run",
       {Kind::kLogIsRunFile, "/in/a.dxf"},
       "Log file \"/in/a.dxf\" is a file that the run reads or writes; nothing was converted"},
      {"folder",
       {Kind::kFolderNotListed, "/in/", {}, 0, "Permission denied"},
       "Folder \"/in/\" could not be listed: Permission denied"},
      {"decimals",
       {Kind::kConfigValueRefused, {}, "20", 0, {}, field_node::kYDecimals},
       "  Y (North) coordinate, Decimals : \"20\" - The value must be an integer value comprised "
       "between 1 and 14.  "},
      {"start",
       {Kind::kConfigValueRefused, {}, "1st", 0, {}, field_node::kGroupStart},
       "  Group Number, Start at : \"1st\" - The value must be an integer value.  "},
      {"force to",
       {Kind::kConfigValueRefused, {}, "1,5", 0, {}, field_node::kZForceTo},
       "  Z (Elevation) coordinate, Force to : \"1,5\" - The value must be a decimal value.  "},
      {"extension",
       {Kind::kExtensionRefused, {}, "a/b"},
       "  The data file extension \"a/b\" is refused: it must be 1 to 10 characters, without / or "
       "NUL.  "},
      {"skipped",
       {Kind::kDataFileExists, "/out/a.txt"},
       "  *** Skipped, the data file exists and is left alone ***"},
      {"unchanged",
       {Kind::kDrawingUnchanged, "/out/a.txt"},
       "  *** Skipped, the drawing and the configuration are as when its data file was written "
       "***"},
      {"manifest not written",
       {Kind::kManifestNotWritten, "/out/.quorvex-manifest.json", {}, 0, "Disk quota exceeded"},
       "Manifest \"/out/.quorvex-manifest.json\" could not be written: Disk quota exceeded; the "
       "next run cannot tell what this one did"},
      {"manifest damaged",
       {Kind::kManifestDamaged, "/out/.quorvex-manifest.json", "unexpected end of input"},
       "Manifest \"/out/.quorvex-manifest.json\" could not be read (unexpected end of input); it "
       "was replaced by the outcomes of this run"},
      {"decimal comma",
       {Kind::kDecimalCommaWithComma, {}, ";,"},
       "  Coordinates with a decimal comma cannot be written with a separator that holds a "
       "comma.  "},
      {"no log folder",
       {Kind::kNoLogFolder},
       "No folder for the log file: neither XDG_STATE_HOME nor HOME is set to an absolute path"},
      {"no configurations folder",
       {Kind::kNoConfigurationsFolder},
       "No configurations folder: neither XDG_DATA_HOME nor HOME is set to an absolute path"},
      {"folder not created",
       {Kind::kFolderNotCreated, "/home/\x01/state", {}, 0, "Not a directory"},
       "Folder \"/home/\\x01/state\" could not be created: Not a directory"},
      {"too large for a configuration",
       {Kind::kConfigTooLarge, "big\n.toml"},
       "File \"big\\x0A.toml\" is larger than 64 KiB, too large for a configuration"},
      {"not TOML",
       {Kind::kConfigNotToml, "site.toml", "expected a value", 2},
       "site.toml:2: neither a .qrv file nor TOML: expected a value"},
      {"refused TOML",
       {Kind::kConfigTomlRefused, "site.toml", "unknown key \"colour\"", 3},
       "site.toml:3: unknown key \"colour\""},
      // Each front end has its own words for these.
      {"configuration not opened", {Kind::kConfigNotOpened, "a.qrv"}, ""},
      {"destination is a file", {Kind::kDestinationIsFile, "out"}, ""},
  };
  // Each text is compared whole, and the case name labels any mismatch.
  for (const Case& c : cases)
    EXPECT_EQ(FailureText(c.failure), c.text) << c.name;
}

// FailureReason gives the short reason for one file, without the indent and asterisks of the
// report line. For kDxfUnreadable it is the system's reason alone. kNotDxf gets its own words
// here, which the manifest test of the window stores, and a skip keeps its leading "Skipped".
TEST(ReportWords, TheReasonOfAFileInPlainWords) {
  struct Case {
    Failure failure;
    const char* reason;
  };
  const Case cases[] = {
      {{Kind::kDxfUnreadable, {}, {}, 0, "Permission denied"}, "Permission denied"},
      {{Kind::kFileChanged}, "file is used by another application"},
      {{Kind::kNotDxf}, "the drawing has no ENTITIES section"},
      {{Kind::kEmptyFile}, "the file is empty"},
      {{Kind::kDwgDrawing}, "this is a DWG drawing, not DXF: save it as ASCII DXF"},
      {{Kind::kBinaryDxf}, "binary DXF is not supported: save it as ASCII DXF"},
      {{Kind::kValueNotNumber, {}, "1,5", 24}, "the value \"1,5\" is not a number (line 24)"},
      {{Kind::kDataFileNotWritten, {}, {}, 0, "No space left on device"},
       "the data file could not be written: No space left on device"},
      {{Kind::kDataFileExists, "/out/a.txt"}, "Skipped, the data file exists and is left alone"},
  };
  // These cases have no name field, so the expected reason labels a failure.
  for (const Case& c : cases)
    EXPECT_EQ(FailureReason(c.failure), c.reason) << c.reason;
}

// A quoted text longer than 80 bytes is cut and followed by three dots inside the closing quote.
TEST(ReportWords, ErrorLinesQuoteAtMost80BytesOfTheText) {
  // A million bytes shows that only the head of an overlong value reaches the line, whatever its
  // length.
  const std::string long_value(1000000, '7');
  EXPECT_EQ(
      FailureText({Kind::kValueNotNumber, {}, long_value, 9}),
      "  *** Error, the value \"" + std::string(80, '7') + "...\" is not a number (line 9) ***");
  // Exactly 80 bytes is the boundary: the text is quoted whole and no dots are added.
  EXPECT_EQ(FailureText({Kind::kGroupCodeNotInteger, {}, std::string(80, 'x'), 2}),
            "  *** Error, the group code \"" + std::string(80, 'x') +
                "\" is not an integer (line 2) ***");
  // The cut never splits a character: the two bytes of "\xC3\xA9" standing at 80 and 81 go.
  const std::string accented = std::string(79, 'e') + "\xC3\xA9" + "tage";
  // Here the kept text is 79 bytes, one short of the limit, because the limit counts bytes and a
  // character is never kept in part.
  EXPECT_EQ(
      FailureText({Kind::kValueNotNumber, {}, accented, 1}),
      "  *** Error, the value \"" + std::string(79, 'e') + "...\" is not a number (line 1) ***");
}

// EscapedName writes each control byte as a backslash, x and two upper-case hex digits. Newline
// becomes \x0A, ESC \x1B, tab \x09 and DEL \x7F. Printable ASCII such as "[2J" and a valid
// two-byte character such as é pass through unchanged.
TEST(ReportWords, ControlCharactersInNamesAreWrittenAsHexEscapes) {
  const std::string name = "/in/a\nFile 9 :\x1B[2J\t\x7F\x01\xC3\xA9.dxf";
  const std::string escaped = "/in/a\\x0AFile 9 :\\x1B[2J\\x09\\x7F\\x01\xC3\xA9.dxf";
  EXPECT_EQ(EscapedName(name), escaped);
  // An already escaped name comes back unchanged, because its backslashes and hex digits are
  // printable, so a second escape adds nothing.
  EXPECT_EQ(EscapedName(escaped), escaped);
  std::vector<std::string> report;
  // Together the two calls append five lines: the numbered heading, a blank line, the escaped DXF
  // path, the escaped data path and a closing blank line.
  AppendFileHeading(report, 1, name);
  AppendDataFileLines(report, name);
  EXPECT_EQ(report, (std::vector<std::string>{"File 1 :", "", "  DXF File  : " + escaped,
                                              "  Data File : " + escaped, ""}));
  EXPECT_EQ(FailureText({Kind::kLogNotWritten, name, {}, 0, "Is a directory"}),
            "Log file \"" + escaped + "\" could not be written: Is a directory");
  // The first 33 characters run through the closing quote of the destination, which is enough to
  // show the carriage return escaped as \x0D.
  EXPECT_EQ(FailureText({Kind::kDestinationNotWritable, "/out\r/"}).substr(0, 33),
            "Destination directory \"/out\\x0D/\"");
}

// Besides ASCII controls, any byte that is not part of a valid UTF-8 character is escaped byte by
// byte. So are both bytes of a C1 control. Valid characters outside those ranges are kept as they
// are.
TEST(ReportWords, BytesThatAreNoUtf8AndC1ControlsAreWrittenAsHexEscapes) {
  struct Case {
    const char* name;
    std::string text;
    std::string escaped;
  };
  // In "cut short", E2 opens a three-byte sequence but the text ends after one continuation byte,
  // so both bytes are escaped while the leading a stays. C2 A0, which is U+00A0, lies just past
  // the C1 range U+0080 to U+009F and is kept.
  const Case cases[] = {
      {"a byte of a single-byte code page", "Pl\xE4ne.dxf", "Pl\\xE4ne.dxf"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"cut short", "a\xE2\x82", "a\\xE2\\x82"},
      {"a surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"C1 controls, U+009B and U+0085",
       "\xC2\x9B"
       "2J\xC2\x85",
       "\\xC2\\x9B"
       "2J\\xC2\\x85"},
      {"characters around them stay", "\xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xC2\xA0\xE2\x82\xAC\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EscapedName(c.text), c.escaped);
  }
}

// Texts taken from drawings and configurations are escaped inside their quotes in the same way as
// file names, and so are block names and the block pattern in the counts.
TEST(ReportWords, TextsOfDrawingsAndConfigurationsAreQuotedEscaped) {
  EXPECT_EQ(FailureText({Kind::kGroupCodeNotInteger, {}, "1\x1B[2J", 12}),
            "  *** Error, the group code \"1\\x1B[2J\" is not an integer (line 12) ***");
  // The bell character is byte 07, so the value's first byte is written as \x07 ahead of "1.5".
  EXPECT_EQ(FailureText({Kind::kValueNotNumber, {}, "\a1.5", 3}),
            "  *** Error, the value \"\\x071.5\" is not a number (line 3) ***");
  EXPECT_EQ(FailureText({Kind::kConfigValueRefused, {}, "2\x1B", 0, {}, field_node::kXDecimals}),
            "  X (East) coordinate, Decimals : \"2\\x1B\" - The value must be an integer value "
            "comprised between 1 and 14.  ");
  // The 80 bytes are taken before the escapes: an escaped text is never cut inside an escape.
  EXPECT_EQ(FailureText({Kind::kValueNotNumber, {}, std::string(79, '1') + "\x1B\x1B", 3}),
            "  *** Error, the value \"" + std::string(79, '1') +
                "\\x1B...\" is not a number (line 3) ***");
  // RunTables decides which kinds get a count line. Only Blocks is enabled here, so no other kind
  // line comes before it.
  RunTables tables;
  tables.EntityEnabled[entity_kind::kBlocks] = 1;
  EntityTally tally;
  tally.total = tally.per_kind[entity_kind::kBlocks] = 1;
  tally.block_names = {"TREE\x07"};
  tally.block_counts = {1};
  std::vector<std::string> report;
  // The third argument is the block pattern, printed escaped in parentheses after the Blocks
  // count. Each entry of block_names gets its own line with the count at the same index of
  // block_counts.
  AppendCountLines(report, tables, "TREE\x1B*", tally);
  // Index 0 holds the total and index 1 the blank line, so the Blocks line sits at 2 and its one
  // block name at 3.
  EXPECT_EQ(report[2], "    Blocks : 1 (TREE\\x1B*)");
  EXPECT_EQ(report[3], "      TREE\\x07 : 1");
}

// ReportHeader takes the time stamp already formatted, plus the number of files, and ends with a
// rule of 100 dashes and a blank line.
TEST(ReportWords, HeaderHeadingAndCounts) {
  const std::string rule(100, '-');
  EXPECT_EQ(ReportHeader("03/05/20 14:07:09", 3),
            (std::vector<std::string>{"Quorvex report created 03/05/20 14:07:09", "",
                                      "Number of processed files : 3", rule, ""}));
  std::vector<std::string> report;
  AppendFileHeading(report, 2, "/in/a.dxf");
  AppendDataFileLines(report, "/out/a.txt");
  RunTables tables;
  tables.EntityEnabled[entity_kind::kPoints] = 1;
  tables.EntityEnabled[entity_kind::kBlocks] = 1;
  EntityTally tally;
  tally.total = 4;
  tally.per_kind[entity_kind::kPoints] = 1;
  tally.per_kind[entity_kind::kBlocks] = 3;
  tally.block_names = {"TREE1", "tree2"};
  tally.block_counts = {2, 1};
  // Kind lines appear only for enabled kinds. Points ends in a trailing space, where Blocks has
  // its pattern in parentheses, and the block names keep their case and their order. A rule closes
  // the counts.
  AppendCountLines(report, tables, "TREE*", tally);
  // AppendFailureLines writes the error line and closes it with its own rule, so an error written
  // after counts stands between two rules.
  AppendFailureLines(report, {Kind::kNotDxf});
  // The fifth argument is a layer pattern. When it is not empty, a "Layer names" line follows the
  // total. With an empty tally and an empty block pattern, every enabled kind shows 0 and Blocks
  // shows empty parentheses.
  AppendCountLines(report, tables, "", {}, "TOPO*,VP");
  EXPECT_EQ(report, (std::vector<std::string>{"File 2 :",
                                              "",
                                              "  DXF File  : /in/a.dxf",
                                              "  Data File : /out/a.txt",
                                              "",
                                              "  Processed entities count : 4",
                                              "",
                                              "    Points : 1 ",
                                              "    Blocks : 3 (TREE*)",
                                              "      TREE1 : 2",
                                              "      tree2 : 1",
                                              rule,
                                              "  *** Error, this is not a valid DXF file ***",
                                              rule,
                                              "  Processed entities count : 0",
                                              "  Layer names : TOPO*,VP",
                                              "",
                                              "    Points : 0 ",
                                              "    Blocks : 0 ()",
                                              rule}));
  // The cancel line is a constant with no indent and no rule.
  EXPECT_EQ(kCancelLine, "*** Process canceled by user ***");
}

// Decoding warnings go after the blank line of the counts or after an error line, just before the
// closing rule.
TEST(ReportWords, UndecodedCharactersWarnBeforeTheRule) {
  const std::string rule(100, '-');
  // A count of 1 takes "character ... was", while 12 below takes "characters ... were".
  EXPECT_EQ(UndecodedText({1, "ANSI_1252"}),
            "  *** Warning, 1 character could not be decoded from ANSI_1252 and was written as "
            "U+FFFD ***");
  EXPECT_EQ(UndecodedText({12, "UTF-8"}),
            "  *** Warning, 12 characters could not be decoded from UTF-8 and were written as "
            "U+FFFD ***");
  // The fields are the count, the code page used as fallback, and the code page the drawing named.
  // The not-decodable warning quotes the named page and names the fallback.
  EXPECT_EQ(NotDecodableText({0, "ANSI_1252", "ANSI_9999"}),
            "  *** Warning, the drawing names the code page \"ANSI_9999\", which cannot be decoded "
            "here; its texts were read as UTF-8 where valid, else as ANSI_1252 ***");
  RunTables tables;
  EntityTally tally;
  // The tally carries its own undecoded count, so AppendCountLines writes the warning itself,
  // after the blank line that follows the total.
  tally.undecoded = {2, "ANSI_932"};
  std::vector<std::string> report;
  AppendCountLines(report, tables, "", tally);
  // The optional third argument gives undecoded characters; a count of 3 adds the warning under
  // the error line.
  AppendFailureLines(report, {Kind::kNotDxf}, {3, "ANSI_932"});
  // A count of zero with no named code page writes no warning, leaving only the error line and its
  // rule.
  AppendFailureLines(report, {Kind::kNotDxf}, {0, "ANSI_932"});
  // Both warnings appear here, the not-decodable one first, and the named code page "X\n" is
  // escaped like any other drawing text.
  AppendFailureLines(report, {Kind::kNotDxf}, {1, "ANSI_1252", "X\n"});
  EXPECT_EQ(report,
            (std::vector<std::string>{
                "  Processed entities count : 0", "", UndecodedText({2, "ANSI_932"}), rule,
                "  *** Error, this is not a valid DXF file ***", UndecodedText({3, "ANSI_932"}),
                rule, "  *** Error, this is not a valid DXF file ***", rule,
                "  *** Error, this is not a valid DXF file ***",
                "  *** Warning, the drawing names the code page \"X\\x0A\", which cannot be "
                "decoded here; its texts were read as UTF-8 where valid, else as ANSI_1252 ***",
                UndecodedText({1, "ANSI_1252"}), rule}));
}

// DrawingInfoLines lists a drawing under fixed headings. It writes "none" for an empty version, an
// empty named code page and each empty section.
TEST(ReportWords, DrawingInformation) {
  DrawingInfo info;
  info.code_page_named = "ANSI_9999";
  info.code_page_used = "ANSI_1252";
  EXPECT_EQ(DrawingInfoLines("/in/empty.dxf", info),
            (std::vector<std::string>{
                "/in/empty.dxf", "  Version : none", "  Code page named : ANSI_9999",
                "  Code page used : ANSI_1252", "  Layers, with their entities :", "    none",
                "  Blocks inserted, with their inserts and attribute tags :", "    none",
                "  Entities of the kinds exported :", "    none",
                "  Entities of no kind exported :", "    none"}));
  // The same info is now filled in, and the named code page is emptied to show the "none"
  // placeholder for it.
  info.version = "AC1015";
  info.code_page_named = "";
  // Layer names are escaped, and a layer with no entities still gets a line with 0.
  info.layers = {{"TOPO", 3}, {"a\nb", 0}};
  // A block lists its attribute tags in parentheses, separated by commas; a block without tags
  // gets no parentheses at all.
  info.blocks = {{"PT", 2, {"PNR", "H"}}, {"TREE", 1, {}}};
  info.kinds[entity_kind::kPoints] = 1;
  info.kinds[entity_kind::kBlocks] = 3;
  info.other_entities = {{"HATCH", 2}};
  // Only kinds with a nonzero count are listed, with no trailing space unlike the report's kind
  // lines. Entities of other kinds come by name from other_entities.
  EXPECT_EQ(DrawingInfoLines("/in/site.dxf", info),
            (std::vector<std::string>{
                "/in/site.dxf", "  Version : AC1015", "  Code page named : none",
                "  Code page used : ANSI_1252", "  Layers, with their entities :", "    TOPO : 3",
                "    a\\x0Ab : 0",
                "  Blocks inserted, with their inserts and attribute tags :", "    PT : 2 (PNR, H)",
                "    TREE : 1", "  Entities of the kinds exported :", "    Points : 1",
                "    Blocks : 3", "  Entities of no kind exported :", "    HATCH : 2"}));
}

TEST(ReportWords, TheProgressAndTheSummaryOfARun) {
  EXPECT_EQ(ProgressLabel("road.dxf"), "Processing road.dxf");
  EXPECT_EQ(ProgressLabel("a\x1B\xFF.dxf"), "Processing a\\x1B\\xFF.dxf");
  // With the second flag false, the third flag decides between the escaped path and "not written".
  // With both flags true, the place is standard output.
  EXPECT_EQ(ReportPlace("/logs/r\n.txt", false, true), "/logs/r\\x0A.txt");
  EXPECT_EQ(ReportPlace("/logs/r.txt", false, false), "not written");
  EXPECT_EQ(ReportPlace("/logs/r.txt", true, true), "standard output");
  // The counts are converted, with errors, and skipped. One converted file takes the singular.
  // Errors are shown even at 0, while the skipped part is left out at 0.
  EXPECT_EQ(SummaryLine(1, 2, 0, "r.txt"), "1 file converted, 2 with errors; report: r.txt");
  EXPECT_EQ(SummaryLine(3, 0, 1, "r.txt"),
            "3 files converted, 0 with errors, 1 skipped; report: r.txt");
  EXPECT_EQ(StoppedLine(2, 5, "r.txt"), "stopped after 2 of 5 files; report: r.txt");
}

// Block notices follow the kind lines in the counts and come again after an error line. An
// expanded count adds its own line under the total.
TEST(ReportWords, ExpandedBlocksAndWhatWasLeftOut) {
  const std::string rule(100, '-');
  // The block name in a notice is quoted and escaped, like other texts of a drawing.
  EXPECT_EQ(BlockNoticeText({BlockNotice::Kind::kNotDefined, "TREE\x1B"}),
            "  *** Warning, the block \"TREE\\x1B\" is not defined; its inserts were not "
            "expanded ***");
  EXPECT_EQ(BlockNoticeText({BlockNotice::Kind::kContainsItself, "LOOP"}),
            "  *** Warning, the block \"LOOP\" contains itself; it was expanded up to where it "
            "would repeat ***");
  EXPECT_EQ(BlockNoticeText({BlockNotice::Kind::kTooDeep, "L33"}),
            "  *** Warning, the block \"L33\" lies deeper than 32 levels of blocks; it was not "
            "expanded there ***");
  const std::vector<BlockNotice> notices = {{BlockNotice::Kind::kNotDefined, "A"},
                                            {BlockNotice::Kind::kTooDeep, "B"}};
  RunTables tables;
  tables.EntityEnabled[entity_kind::kPoints] = 1;
  EntityTally tally;
  tally.total = tally.per_kind[entity_kind::kPoints] = 3;
  // A nonzero expanded count puts the "Expanded from blocks" line directly under the total, before
  // the blank line.
  tally.expanded = 2;
  tally.block_notices = notices;
  tally.undecoded = {1, "UTF-8"};
  std::vector<std::string> report;
  // Within the counts the order is: total, expansions, blank line, kind lines, each block notice,
  // the decoding warning, then the rule.
  AppendCountLines(report, tables, "", tally);
  // The notices are the fourth argument. The empty braces give no decoding warning, so the notices
  // follow the error line directly, ahead of the rule.
  AppendFailureLines(report, {Kind::kExpansionLimit, {}, "5", 9}, {}, notices);
  EXPECT_EQ(report,
            (std::vector<std::string>{
                "  Processed entities count : 3", "  Expanded from blocks : 2 entities", "",
                "    Points : 3 ", BlockNoticeText(notices[0]), BlockNoticeText(notices[1]),
                UndecodedText({1, "UTF-8"}), rule, FailureText({Kind::kExpansionLimit, {}, "5", 9}),
                BlockNoticeText(notices[0]), BlockNoticeText(notices[1]), rule}));
}

// OptionRuleMessage gives the rule sentence for a refused configuration value; a rule that accepts
// any text has no sentence.
TEST(ReportWords, RefusedValuesNameTheRulesMessage) {
  EXPECT_EQ(OptionRuleMessage(OptionRule::kAnyText), "");
  // The message is padded with two spaces on each side.
  EXPECT_EQ(OptionRuleMessage(OptionRuleOf(field_node::kLineNumberStart)),
            "  The value must be an integer value.  ");
}

}  // namespace
}  // namespace quorvex
