/*
 * Turns failures, counts and notices into the words of the report and of the summary lines. Every
 * name, path or quoted text from a drawing or from the system goes through EscapedName, which
 * spells control bytes and invalid UTF-8 as \xHH. Quoted texts are first cut by QuotedExcerpt.
 * FailureText gives a failure's report line inside its "  *** ... ***" decoration, and
 * FailureReason gives the bare reason, mostly by stripping that decoration with Undecorated. The
 * Append functions add lines to a report vector, and the failure and count blocks each close with
 * kRuleLine.
 */
#include "report_words.h"

#include <algorithm>

#include "drawing_encoding.h"
#include "field_captions.h"
#include "utf8.h"

namespace quorvex {
namespace {

// A text that a line quotes: its start, escaped, in double quotes. Appended, as GCC 12 wrongly
// flags `"\"" + text` under -Wrestrict.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  // The excerpt is cut before escaping, so the limit counts raw bytes and the escaped text may run
  // longer than it.
  quoted.append(EscapedName(QuotedExcerpt(text)));
  quoted.push_back('"');
  return quoted;
}

std::string LineText(std::int64_t line) {
  return " (line " + std::to_string(line) + ") ***";
}

// The data field that an option node belongs to: the nearest data field before it.
int DataFieldOf(int option_node) {
  // Walks the whole list and keeps the last entry not above option_node; a node below every entry
  // falls back to the first. With field nodes 0, 5 and 12, node 7 yields 5.
  int field = kDataFieldNodes.front();
  for (const int node : kDataFieldNodes) {
    if (node <= option_node) field = node;
  }
  return field;
}

// "PATH:LINE: TEXT", as compilers name a place in a text file.
std::string LocatedText(const Failure& failure, std::string_view text) {
  // Only the path is escaped here; the text is appended as the caller gives it.
  std::string located = EscapedName(failure.path);
  located.push_back(':');
  located.append(std::to_string(failure.line));
  located.append(": ");
  located.append(text);
  return located;
}

std::string ConfigValueText(const Failure& failure) {
  // A node outside 0 to kFieldNodeCount - 1 is shown as node 0, which keeps both FieldCaptions
  // lookups in range.
  const bool known = failure.node >= 0 && failure.node < kFieldNodeCount;
  const int node = known ? failure.node : 0;
  // With an integer rule, the result reads "  <field caption>, <option caption> "<value>" - The
  // value must be an integer value.  ", keeping the message's outer two-space padding.
  std::string text = "  ";
  text.append(FieldCaptions[static_cast<std::size_t>(DataFieldOf(node))]);
  text.append(", ");
  text.append(FieldCaptions[static_cast<std::size_t>(node)]);
  text.push_back(' ');
  text.append(Quoted(failure.text));
  text.append(" - ");
  const std::string_view message = OptionRuleMessage(OptionRuleOf(node));
  // The rule's own padding gives way to the padding of the whole message.
  text.append(message.substr(2, message.size() - 4));
  text.append("  ");
  return text;
}

}  // namespace

std::string EscapedName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Escaping only lengthens the text, so the output is never shorter than name.
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    // A size of 0 marks a byte that starts no valid character; only that one byte is then escaped.
    const std::size_t size = Utf8CharacterSize(name.substr(i));
    const auto byte = static_cast<unsigned char>(name[i]);
    // The C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
    const bool control =
        byte < 32 || byte == 127 ||
        (byte == 0xC2 && size == 2 && static_cast<unsigned char>(name[i + 1]) < 0xA0);
    if (size != 0 && !control) {
      out.append(name.substr(i, size));
      i += size;
      continue;
    }
    // A two-byte C1 control escapes both of its bytes, while a byte that starts no character
    // escapes just itself because of the max with 1.
    for (const std::size_t end = i + std::max<std::size_t>(size, 1); i < end; ++i) {
      const auto escaped = static_cast<unsigned char>(name[i]);
      out.append("\\x");
      // The high nibble is written first, so 0xC2 is spelled "C2".
      out.push_back(kHex[escaped >> 4]);
      out.push_back(kHex[escaped & 15]);
    }
  }
  return out;
}

std::size_t QuotedExcerptSize(std::string_view text) {
  // Text at or under the limit is kept whole. Beyond the limit, text[n] exists, and the loop backs
  // up over continuation bytes (10xxxxxx) so the cut falls at the start of a character. If byte
  // kQuotedTextLimit is the second byte of a two-byte character, n becomes kQuotedTextLimit - 1.
  if (text.size() <= kQuotedTextLimit) return text.size();
  std::size_t n = kQuotedTextLimit;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  return n;
}

std::string QuotedExcerpt(std::string_view text) {
  const std::size_t n = QuotedExcerptSize(text);
  // "..." is added only when something was cut.
  if (n == text.size()) return std::string(text);
  std::string excerpt(text.substr(0, n));
  excerpt.append("...");
  return excerpt;
}

std::string FailureText(const Failure& failure) {
  using Kind = Failure::Kind;
  // Each kind either returns its own line or breaks to the empty string below.
  switch (failure.kind) {
    case Kind::kDxfUnreadable:
    case Kind::kFileChanged:
      // Unreadable and changed drawings share one report line; FailureReason still gives the
      // system's reason for the first.
      return "  *** Error, file is used by another application ***";
    case Kind::kNotDxf:
    case Kind::kEmptyFile:
    case Kind::kDwgDrawing:
    case Kind::kBinaryDxf:
      // The four kinds of non-DXF file share one report line; FailureReason tells them apart.
      return "  *** Error, this is not a valid DXF file ***";
    case Kind::kGroupCodeNotInteger:
      return "  *** Error, the group code " + Quoted(failure.text) + " is not an integer" +
             LineText(failure.line);
    case Kind::kValueNotNumber:
      return "  *** Error, the value " + Quoted(failure.text) + " is not a number" +
             LineText(failure.line);
    case Kind::kCoordinateOutOfRange:
      return "  *** Error, a computed coordinate is out of range" + LineText(failure.line);
    case Kind::kEndsInsideEntity:
      return "  *** Error, the file ends inside an entity" + LineText(failure.line);
    case Kind::kExpansionLimit:
      // failure.text holds the limit as text and is appended without quotes or escaping.
      return "  *** Error, expanding the blocks would pass the limit of " + failure.text +
             " entities" + LineText(failure.line);
    case Kind::kSeqendMissing:
      return "  *** Error, SEQEND missing after the attributes of a block insert: " +
             Quoted(failure.text) + " follows them" + LineText(failure.line);
    case Kind::kDataFileNotWritten:
      return "  *** Error, the data file could not be written: " + failure.reason + " ***";
    case Kind::kDataFileWouldReplaceDxf:
      return "  *** Error, the data file would replace a DXF file ***";
    case Kind::kDataFileExists:
      return "  *** Skipped, the data file exists and is left alone ***";
    case Kind::kDrawingUnchanged:
      return "  *** Skipped, the drawing and the configuration are as when its data file was "
             "written ***";
    case Kind::kDestinationNotWritable:
      // This line carries no "***" decoration. The path ends in "/", and the reason appears in
      // parentheses only when one was given.
      return "Destination directory \"" + EscapedName(failure.path) +
             "\" is write-protected, files can't be created here" +
             (failure.reason.empty() ? "" : " (" + failure.reason + ")") +
             ". Please select another directory.";
    case Kind::kConfigValueRefused:
      return ConfigValueText(failure);
    case Kind::kExtensionRefused:
      return "  The data file extension " + Quoted(failure.text) +
             " is refused: it must be 1 to 10 characters, without / or NUL.  ";
    case Kind::kDecimalCommaWithComma:
      return "  Coordinates with a decimal comma cannot be written with a separator that holds a "
             "comma.  ";
    case Kind::kLogNotWritten:
      return "Log file \"" + EscapedName(failure.path) +
             "\" could not be written: " + failure.reason;
    case Kind::kManifestNotWritten:
      return "Manifest \"" + EscapedName(failure.path) +
             "\" could not be written: " + failure.reason +
             "; the next run cannot tell what this one did";
    case Kind::kManifestDamaged:
      return "Manifest \"" + EscapedName(failure.path) + "\" could not be read (" +
             EscapedName(QuotedExcerpt(failure.text)) +
             "); it was replaced by the outcomes of this run";
    case Kind::kLogIsRunFile:
      return "Log file \"" + EscapedName(failure.path) +
             "\" is a file that the run reads or writes; nothing was converted";
    case Kind::kFolderNotListed:
      return "Folder \"" + EscapedName(failure.path) + "\" could not be listed: " + failure.reason;
    case Kind::kNoLogFolder:
      return "No folder for the log file: neither XDG_STATE_HOME nor HOME is set to an absolute "
             "path";
    case Kind::kNoConfigurationsFolder:
      return "No configurations folder: neither XDG_DATA_HOME nor HOME is set to an absolute path";
    case Kind::kFolderNotCreated:
      return "Folder \"" + EscapedName(failure.path) + "\" could not be created: " + failure.reason;
    case Kind::kConfigTooLarge:
      // The size limit is written into these words rather than taken from a constant.
      return "File \"" + EscapedName(failure.path) +
             "\" is larger than 64 KiB, too large for a configuration";
    case Kind::kConfigNotToml:
      return LocatedText(failure, "neither a .qrv file nor TOML: " + failure.text);
    case Kind::kConfigTomlRefused:
      return LocatedText(failure, failure.text);
    case Kind::kConfigNotOpened:
    case Kind::kNotAConfig:
    case Kind::kConfigDamaged:
    case Kind::kConfigNotWritten:
    case Kind::kDestinationIsFile:
    case Kind::kExtensionHoldsSlash:
    case Kind::kSavedConfigIsRunFile:
      break;  // each front end says these in its own words
  }
  // The empty string is what the kinds that break above get.
  return {};
}

std::string FailureReason(const Failure& failure) {
  using Kind = Failure::Kind;
  // Kinds without a case of their own fall through to the undecorated report line. For example,
  // kDxfUnreadable with no reason gives "file is used by another application".
  switch (failure.kind) {
    case Kind::kDxfUnreadable:
      if (!failure.reason.empty()) return failure.reason;
      break;
    case Kind::kNotDxf:
      return "the drawing has no ENTITIES section";
    case Kind::kEmptyFile:
      return "the file is empty";
    case Kind::kDwgDrawing:
      return "this is a DWG drawing, not DXF: save it as ASCII DXF";
    case Kind::kBinaryDxf:
      return "binary DXF is not supported: save it as ASCII DXF";
    default:
      break;
  }
  return Undecorated(FailureText(failure));
}

std::string Undecorated(std::string_view line) {
  // The specific prefixes are tried before the bare "  *** ", and only the first match is removed,
  // so "  *** Error, " never leaves "Error, " behind. A line without decoration, such as the
  // destination line, comes back unchanged.
  for (const std::string_view decoration : {"  *** Error, ", "  *** Warning, ", "  *** "}) {
    if (line.starts_with(decoration)) {
      line.remove_prefix(decoration.size());
      break;
    }
  }
  // The suffix is stripped whether or not a prefix matched.
  if (line.ends_with(" ***")) line.remove_suffix(4);
  return std::string(line);
}

std::string_view OptionRuleMessage(OptionRule rule) {
  switch (rule) {
    case OptionRule::kAnyText:
      // Any text is accepted, so there is no rule to state.
      return {};
    case OptionRule::kInteger:
      return "  The value must be an integer value.  ";
    case OptionRule::kDecimalCount:
      // The lowest value named is 1 although 0 decimals are accepted; the text is the window's.
      return "  The value must be an integer value comprised between 1 and 14.  ";
    case OptionRule::kDecimalOrEmpty:
      return "  The value must be a decimal value.  ";
  }
  return {};
}

// Five lines: the title with its date and time, a blank line, the file count, the rule line, and
// another blank line.
std::vector<std::string> ReportHeader(std::string_view date_time, std::size_t file_count) {
  std::vector<std::string> header;
  header.push_back("Quorvex report created " + std::string(date_time));
  header.emplace_back();
  header.push_back("Number of processed files : " + std::to_string(file_count));
  header.emplace_back(kRuleLine);
  header.emplace_back();
  return header;
}

void AppendFileHeading(std::vector<std::string>& report, std::size_t number,
                       std::string_view dxf_path) {
  report.push_back("File " + std::to_string(number) + " :");
  report.emplace_back();
  report.push_back("  DXF File  : " + EscapedName(dxf_path));
}

void AppendDataFileLines(std::vector<std::string>& report, std::string_view data_path) {
  report.push_back("  Data File : " + EscapedName(data_path));
  report.emplace_back();
}

std::string UndecodedText(const UndecodedCharacters& undecoded) {
  // Number agreement follows the count: 1 gives "1 character ... and was", and 3 gives "3
  // characters ... and were".
  const bool one = undecoded.count == 1;
  return "  *** Warning, " + std::to_string(undecoded.count) +
         (one ? " character" : " characters") + " could not be decoded from " + undecoded.encoding +
         (one ? " and was" : " and were") + " written as U+FFFD ***";
}

std::string NotDecodableText(const UndecodedCharacters& undecoded) {
  return "  *** Warning, the drawing names the code page " + Quoted(undecoded.not_decodable) +
         ", which cannot be decoded here; its texts were read as UTF-8 where valid, else as " +
         std::string(kDefaultCodePage) + " ***";
}

void AppendUndecodedLine(std::vector<std::string>& report, const UndecodedCharacters& undecoded) {
  // Both notices may appear, the unusable code page first.
  if (!undecoded.not_decodable.empty()) report.push_back(NotDecodableText(undecoded));
  if (undecoded.count > 0) report.push_back(UndecodedText(undecoded));
}

std::string BlockNoticeText(const BlockNotice& notice) {
  // The whole name, as the tally writes it.
  const std::string block = "  *** Warning, the block \"" + EscapedName(notice.name) + "\"";
  switch (notice.kind) {
    case BlockNotice::Kind::kNotDefined:
      return block + " is not defined; its inserts were not expanded ***";
    case BlockNotice::Kind::kContainsItself:
      return block + " contains itself; it was expanded up to where it would repeat ***";
    case BlockNotice::Kind::kTooDeep:
      return block + " lies deeper than " + std::to_string(kExpansionLevels) +
             " levels of blocks; it was not expanded there ***";
  }
  return {};
}

void AppendBlockNotices(std::vector<std::string>& report, const std::vector<BlockNotice>& notices) {
  for (const BlockNotice& notice : notices)
    report.push_back(BlockNoticeText(notice));
}

void AppendFailureLines(std::vector<std::string>& report, const Failure& failure,
                        const UndecodedCharacters& undecoded,
                        const std::vector<BlockNotice>& notices) {
  // The order is fixed: the failure line, then block notices, then the decoding warning, then the
  // rule line. A kind with no report words leaves an empty line here.
  report.push_back(FailureText(failure));
  AppendBlockNotices(report, notices);
  AppendUndecodedLine(report, undecoded);
  report.emplace_back(kRuleLine);
}

void AppendCountLines(std::vector<std::string>& report, const RunTables& tables,
                      std::string_view block_filter, const EntityTally& tally,
                      std::string_view layer_filter) {
  report.push_back("  Processed entities count : " + std::to_string(tally.total));
  // The expanded count is shown whenever it is set, even when it is zero.
  if (tally.expanded) {
    report.push_back("  Expanded from blocks : " + std::to_string(*tally.expanded) + " entities");
  }
  if (!layer_filter.empty()) report.push_back("  Layer names : " + EscapedName(layer_filter));
  report.emplace_back();
  for (std::size_t kind = 0; kind < kEntityKindCount; ++kind) {
    // Only kinds whose EntityEnabled entry is exactly 1 get a line, and every such line ends with
    // a space after its count.
    if (tables.EntityEnabled[kind] != 1) continue;
    std::string line = "    ";
    line.append(EntityKindNames[kind]);
    line.append(" : ");
    line.append(std::to_string(tally.per_kind[kind]));
    line.append(" ");
    // Only the blocks line carries the block filter, in parentheses after the count.
    if (kind == entity_kind::kBlocks) {
      line.push_back('(');
      line.append(EscapedName(block_filter));
      line.push_back(')');
    }
    report.push_back(std::move(line));
  }
  // block_names and block_counts are read in step by the same index.
  for (std::size_t j = 0; j < tally.block_names.size(); ++j) {
    report.push_back("      " + EscapedName(tally.block_names[j]) + " : " +
                     std::to_string(tally.block_counts[j]));
  }
  AppendBlockNotices(report, tally.block_notices);
  AppendUndecodedLine(report, tally.undecoded);
  report.emplace_back(kRuleLine);
}

std::string ProgressLabel(std::string_view dxf_name) {
  return "Processing " + EscapedName(dxf_name);
}

std::string ReportPlace(std::string_view log_path, bool to_output, bool written) {
  // Writing to standard output takes precedence over the written flag.
  if (to_output) return "standard output";
  return written ? EscapedName(log_path) : "not written";
}

std::string SummaryLine(std::size_t converted, std::size_t failed, std::size_t skipped,
                        std::string_view report) {
  // Only the converted count switches between "file" and "files", and the skipped part appears
  // only when it is above zero. For example, 1, 0 and 0 give "1 file converted, 0 with errors;
  // report: <place>".
  std::string line = std::to_string(converted) + (converted == 1 ? " file" : " files") +
                     " converted, " + std::to_string(failed) + " with errors";
  if (skipped > 0) line += ", " + std::to_string(skipped) + " skipped";
  line.append("; report: ");
  line.append(report);
  return line;
}

std::string StoppedLine(std::size_t done, std::size_t total, std::string_view report) {
  std::string line =
      "stopped after " + std::to_string(done) + " of " + std::to_string(total) + " files; report: ";
  line.append(report);
  return line;
}

std::vector<std::string> DrawingInfoLines(std::string_view dxf_path, const DrawingInfo& info) {
  const auto or_none = [](const std::string& text) {
    // An empty field shows as "none"; code_page_used below is escaped without that fallback.
    return text.empty() ? std::string("none") : EscapedName(text);
  };
  std::vector<std::string> lines;
  lines.push_back(EscapedName(dxf_path));
  lines.push_back("  Version : " + or_none(info.version));
  lines.push_back("  Code page named : " + or_none(info.code_page_named));
  lines.push_back("  Code page used : " + EscapedName(info.code_page_used));
  const auto counts = [&](std::string_view title, const std::vector<NameCount>& names) {
    lines.emplace_back(title);
    for (const NameCount& name : names)
      lines.push_back("    " + EscapedName(name.name) + " : " + std::to_string(name.count));
    // An empty list still shows its title, followed by "    none".
    if (names.empty()) lines.emplace_back("    none");
  };
  counts("  Layers, with their entities :", info.layers);
  lines.emplace_back("  Blocks inserted, with their inserts and attribute tags :");
  for (const InsertedBlock& block : info.blocks) {
    std::string line = "    " + EscapedName(block.name) + " : " + std::to_string(block.inserts);
    for (std::size_t i = 0; i < block.tags.size(); ++i)
      line += (i == 0 ? " (" : ", ") + EscapedName(block.tags[i]);
    if (!block.tags.empty()) line.push_back(')');
    lines.push_back(std::move(line));
  }
  if (info.blocks.empty()) lines.emplace_back("    none");
  std::vector<NameCount> kinds;
  // Kinds with a zero count are left out, so this list names only the kinds found in the drawing.
  for (std::size_t kind = 0; kind < kEntityKindCount; ++kind)
    if (info.kinds[kind] > 0)
      kinds.push_back({std::string(EntityKindNames[kind]), info.kinds[kind]});
  counts("  Entities of the kinds exported :", kinds);
  counts("  Entities of no kind exported :", info.other_entities);
  return lines;
}

}  // namespace quorvex
