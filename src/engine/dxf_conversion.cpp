/*
 * Turns the entities that a walk reads from a DXF drawing into data lines in a DataFile buffer.
 * The constructor fixes the output fields and the bytes a whole line may need, so WriteLine
 * reserves that room once and writes through a raw pointer, growing the string again only after
 * appending drawing texts. NextGroup and NextEntityName move Cursor over code/value pairs. A pair,
 * number or coordinate that cannot be read ends the conversion with a thrown Failure, and ThrowAt
 * first cuts away the partial line. A Recorder, when set, takes counts and points instead of the
 * data file; a Sink also sees each count and written line.
 */
#include "dxf_conversion.h"

#include <charconv>
#include <cmath>

#include "blocks/block_content.h"
#include "format_coordinate.h"
#include "mtext_plain.h"
#include "number_text.h"
#include "quoted_field.h"
#include "report_words.h"
#include "text_util.h"

namespace quorvex {
namespace {

// The longest text of a counter: a 64-bit integer with its sign.
constexpr std::size_t kIntegerRoom = 20;
// The longest line end, CR LF.
constexpr std::size_t kLineEndRoom = 2;

// A data line is written through a pointer into room added to the end of the buffer, which is
// cut back to what was written: no check of the string's size at every piece of the line.
char* Grow(std::string& out, std::size_t room) {
  const std::size_t size = out.size();
  // resize fills the added room with zero bytes; the caller must cut the string back to what it
  // wrote before anything else is appended.
  out.resize(size + room);
  // The pointer is good only until the string's size next changes, which is why every append is
  // followed by a new Grow.
  return out.data() + size;
}

// Writes `counter` at `at`; returns the length of its digits.
std::size_t CounterLength(char* at, std::int64_t counter) {
  // The room holds any 64-bit value with its sign, up to 20 characters; 42 writes "42" and gives
  // 2.
  return static_cast<std::size_t>(std::to_chars(at, at + kIntegerRoom, counter).ptr - at);
}

// Prefixes and separators are a few characters or none: a loop costs less than a call.
char* Copy(std::string_view text, char* at) {
  for (const char c : text)
    *at++ = c;
  return at;
}

}  // namespace

DxfConversion::DxfConversion(const TExportConfig& config, const RunTables& tables,
                             const DxfLines& lines, DataFile& data_file, const DataFormat& format,
                             std::span<const AttributeColumn> attributes)
    : Config(config),
      Tables(tables),
      Lines(lines),
      Cursor(lines.Begin()),
      data_file_(data_file),
      format_(format),
      plain_format_(format.Plain()),
      attributes_(attributes),
      attribute_values_(attributes.size()) {
  auto value = [&](int node) { return Trimmed(config.FieldValues[node].View()); };
  // Only fields valid for this run's attribute columns are kept, in the configured order; an
  // attribute field takes its column's prefix, any other field the configuration text of the node
  // after its own.
  for (const std::int32_t node : tables.FieldOrder) {
    if (!IsRunField(node, attributes.size())) continue;
    if (IsAttributeNode(node)) {
      fields_.push_back({node, attributes[AttributeColumnOf(node)].prefix});
      reads_attributes_ = true;
    } else {
      fields_.push_back({node, config.FieldValues[node + 1].View()});
    }
  }
  separator_ = config.SeparatorText.View();
  // Each keeps its text beside the parsed value: decimals that are not a number fail only when a
  // coordinate is written, and the failure then quotes that text.
  x_decimals_ = {value(field_node::kXDecimals), ParseInt32(value(field_node::kXDecimals))};
  y_decimals_ = {value(field_node::kYDecimals), ParseInt32(value(field_node::kYDecimals))};
  z_decimals_ = {value(field_node::kZDecimals), ParseInt32(value(field_node::kZDecimals))};
  // A forced Z replaces the Z of every line, so Z then counts as not written from the entity and
  // is never range-checked in WritePoint.
  force_z_ = value(field_node::kZForceTo);
  for (const OutputField& field : fields_) {
    writes_x_ = writes_x_ || field.node == field_node::kX;
    writes_y_ = writes_y_ || field.node == field_node::kY;
    writes_z_ = writes_z_ || (field.node == field_node::kZ && force_z_.empty());
  }
  // Texts of the drawing have no room of their own: they are appended to the buffer.
  auto value_room = [&](int node) -> std::size_t {
    switch (node) {
      case field_node::kLineNumber:
      case field_node::kSequentialNumber:
      case field_node::kGroupNumber:
        return kIntegerRoom;
      case field_node::kX:
        return CoordinateRoom(x_decimals_.value.value_or(0));
      case field_node::kY:
        return CoordinateRoom(y_decimals_.value.value_or(0));
      case field_node::kZ:
        return CoordinateRoom(z_decimals_.value.value_or(0));
      case field_node::kLabel:
        return config.FieldValues[field_node::kLabelText].View().size();
      default:
        return 0;
    }
  };
  line_room_ = kLineEndRoom;
  // Walking backwards, room_after is what the line still needs after a field's value: later
  // fields, their separators and the line end. With a field of prefix "P" holding the line number,
  // then X of room R, and separator ",": X gets 2+1=3, the line number 3+R+1=4+R, so line_room_ is
  // 4+R+1+20=25+R. The last separator is counted though it is taken back.
  for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
    field->room_after = line_room_ + separator_.size();
    line_room_ = field->room_after + field->prefix.size() + value_room(field->node);
  }
}

bool DxfConversion::BlockPasses(std::string_view block_name) {
  // The filter is built once, on the first call, from BlockFilterText as it then stands.
  if (!block_filter_) block_filter_ = std::make_unique<BlockNameFilter>(BlockFilterText);
  return block_filter_->Passes(block_name);
}

bool DxfConversion::EntityLayerPasses() {
  // An empty filter passes every entity without reading ahead for its layer.
  return LayerFilterText.empty() || LayerPasses(EntityLayer());
}

std::string_view DxfConversion::EntityLayer() const {
  // Reads ahead on a copy of Cursor, so the walk's position is unchanged; pairs up to the next
  // group code 0 or the end are looked at, and "!NoLayer!" then goes to the filter like any layer
  // name.
  for (DxfCursor probe = Cursor; !Lines.AtEnd(probe);) {
    const std::string_view code = Trimmed(Lines.Take(probe));
    if (code.size() == 1 && code[0] == '0') break;
    if (Lines.AtEnd(probe)) break;
    const std::string_view value = Lines.Take(probe);
    // The first group 8 decides: an entity has one, and reading on to the end of the entity
    // would read it twice (survey drawing: 25% slower with a filter, December 2026).
    if (code == "8" || (code.size() > 1 && ParseInt32(code) == 8)) return Trimmed(value);
  }
  return "!NoLayer!";
}

bool DxfConversion::LayerPasses(std::string_view layer) {
  if (LayerFilterText.empty()) return true;
  // The raw name of the last layer and its verdict are kept, so consecutive entities of one layer
  // run the filter once; the name is decoded only when it changes.
  if (layer == last_layer_) return last_layer_passes_;
  if (!layer_filter_) layer_filter_ = std::make_unique<BlockNameFilter>(LayerFilterText);
  last_layer_.assign(layer);
  last_layer_passes_ = layer_filter_->Passes(texts_.Decode(layer, decoded_layer_).text);
  return last_layer_passes_;
}

std::string DxfConversion::PlainText(std::string_view decoded_text) {
  // Text with no "%%" is returned as it is, and the table of percent codes is built only on first
  // need.
  if (decoded_text.find("%%") == std::string_view::npos) return std::string(decoded_text);
  if (!percent_codes_)
    percent_codes_ = std::make_unique<CodePageCharacters>(texts_.Encoding().percent_codes);
  return PlainTextCodes(decoded_text, *percent_codes_);
}

void DxfConversion::TallyBlock(DecodedText block_name, std::int64_t count) {
  // The key is the ASCII-uppercased decoded name, so "Door" then "DOOR" with counts 2 and 3 give
  // one entry named "Door" of count 5.
  tally_key_.assign(block_name.text);
  for (char& c : tally_key_)
    c = AsciiUpper(c);
  // A new key is given the index its name will take at the end of BlockTallyNames, so the three
  // lists stay in step.
  const auto [entry, added] = tally_index_.try_emplace(tally_key_, BlockTallyNames.size());
  if (!added) {
    BlockTallyCounts[entry->second] += count;
    return;
  }
  BlockTallyNames.emplace_back(block_name.text);
  BlockTallyCounts.push_back(count);
  BlockTallyReplaced.push_back(block_name.replaced);
  // The report writes the name once.
  undecoded_ += static_cast<std::int64_t>(block_name.replaced);
}

void DxfConversion::TakeAttribute(std::string_view tag, std::string_view text, bool multiline) {
  // Only the tag is decoded, into a reused buffer; the text is kept as it stands.
  const std::string_view decoded = texts_.Decode(tag, decoded_tag_).text;
  for (std::size_t column = 0; column < attributes_.size(); ++column) {
    AttributeValue& value = attribute_values_[column];
    // A column takes the first matching attribute and keeps it until ClearAttributes; several
    // columns with the same tag all take it.
    if (value.taken || !SameTag(decoded, attributes_[column].tag)) continue;
    value.text.assign(text);
    value.taken = true;
    value.multiline = multiline;
  }
}

void DxfConversion::ClearAttributes() {
  // Without this, the columns would carry the earlier values into the next lines.
  for (AttributeValue& value : attribute_values_) {
    value.text.clear();
    value.taken = false;
    value.multiline = false;
  }
}

void DxfConversion::FailSeqendMissing() const {
  // The value quoted and its line are those of the pair read last.
  throw Failure{Failure::Kind::kSeqendMissing, {}, QuotedText(Value()), value_line_};
}

void DxfConversion::CountEntity(int kind) {
  // With a Recorder, the count is its own: the counters, the total and the sink are left as they
  // are.
  if (Recorder) {
    Recorder->Count(kind);
    return;
  }
  ++EntityCounts[kind];
  // The group number grows once per counted entity, so every line written between two counts shows
  // the same number.
  ++GroupCounter;
  ++TotalEntityCount;
  if (Sink) Sink->EntityCounted(kind);
}

bool DxfConversion::NextGroup() {
  // The pair is read on a probe, and Cursor moves only once a whole pair was read; a code of "0"
  // leaves Cursor on that line for NextEntityName.
  DxfCursor probe = Cursor;
  std::optional<std::int32_t> code = Lines.TakePlainGroupCode(probe, GroupCode);
  // A code the plain read gives no number for is taken as a trimmed line and parsed here. One that
  // is not an integer fails only after its value line was found, so at the end of the drawing it
  // fails as ending inside an entity.
  if (!code) {
    if (Lines.AtEnd(probe)) throw Failure{Failure::Kind::kEndsInsideEntity, {}, {}, probe.line + 1};
    GroupCode = Trimmed(Lines.Take(probe));
    code = ParseInt32(GroupCode);
  }
  if (GroupCode.size() == 1 && GroupCode[0] == '0') return false;
  // At the end, the cursor's line is the count of lines, whatever line the walk began on.
  if (Lines.AtEnd(probe)) throw Failure{Failure::Kind::kEndsInsideEntity, {}, {}, probe.line + 1};
  GroupValue = Trimmed(Lines.Take(probe));
  if (!code) {
    // Cursor still stands on the code line, so its 1-based number is Cursor.line + 1.
    throw Failure{Failure::Kind::kGroupCodeNotInteger,
                  {},
                  QuotedText({GroupCode, Cursor.line + 1}),
                  Cursor.line + 1};
  }
  GroupCodeNumber = *code;
  // value_line_ is the line that failures about this value, such as FailSeqendMissing, report.
  value_line_ = probe.line;
  Cursor = probe;
  return true;
}

std::string_view DxfConversion::NextEntityName() {
  DxfCursor probe = Cursor;
  Lines.Take(probe);  // the "0" line, already in GroupCode
  // At the end, the cursor's line is the count of lines, whatever line the walk began on.
  if (Lines.AtEnd(probe)) throw Failure{Failure::Kind::kEndsInsideEntity, {}, {}, probe.line + 1};
  GroupValue = Trimmed(Lines.Take(probe));
  // An entity name is the value of group code 0.
  GroupCodeNumber = 0;
  value_line_ = probe.line;
  Cursor = probe;
  return GroupValue;
}

void DxfConversion::FailNotNumber(SourcedText text) const {
  throw Failure{Failure::Kind::kValueNotNumber,
                {},
                QuotedText(text),
                text.line != 0 ? text.line : CursorLine()};
}

double DxfConversion::Number(SourcedText text) const {
  const std::optional<double> value = ParseDouble(text.text);
  // FailNotNumber throws, so the value is read only when parsing gave one.
  if (!value) FailNotNumber(text);
  return *value;
}

double DxfConversion::Number(SourcedText text, std::optional<ShortDecimal>& decimal) const {
  const std::optional<double> value = ParseDouble(text.text, decimal);
  if (!value) FailNotNumber(text);
  // A decimal that IsOwnComputedDecimal does not accept is dropped, so WritePoint computes one
  // from the double instead.
  if (decimal && !IsOwnComputedDecimal(*decimal)) decimal.reset();
  return *value;
}

long double DxfConversion::ExtendedNumber(SourcedText text) const {
  const std::optional<long double> value = ParseLongDouble(text.text);
  if (!value) FailNotNumber(text);
  return *value;
}

void DxfConversion::ThrowAt(Failure::Kind kind, std::string_view text, std::int64_t line,
                            std::size_t line_start) {
  // The data file keeps whole lines only.
  data_file_.buffer().resize(line_start);
  // The undecoded count goes back to its value at the line's start, so characters of the dropped
  // partial line are not counted.
  undecoded_ = line_start_undecoded_;
  throw Failure{kind, {}, QuotedText({text, line}), line != 0 ? line : CursorLine()};
}

std::string DxfConversion::QuotedText(SourcedText text) const {
  // Texts of no line are the configuration's (UTF-8 already) or the reader's own.
  if (text.line == 0) return std::string(text.text);
  std::string quoted;
  if (texts_.Append(text.text, quoted) != 0) {
    // The report quotes the start of a long text only: what it leaves out is not written.
    undecoded_ += static_cast<std::int64_t>(texts_.ReplacedWithin(QuotedExcerptSize(quoted)));
  }
  return quoted;
}

char* DxfConversion::WriteCoordinateField(const LineCoordinate& coordinate,
                                          const Decimals& decimals, char* at,
                                          std::size_t line_start) {
  const SourcedText& text = coordinate.text;
  // The number is read before its decimals, so a bad coordinate is named first.
  if (!decimals.value) {
    // Computed coordinates have no text to check. With decimals "two", a coordinate "abc" fails
    // quoting "abc", and a coordinate "1.5" fails quoting "two".
    if (!coordinate.computed && !IsDecimalText(text.text)) {
      ThrowAt(Failure::Kind::kValueNotNumber, text.text, text.line, line_start);
    }
    ThrowAt(Failure::Kind::kValueNotNumber, decimals.text, 0, line_start);
  }
  // Computed coordinates are rounded from their ShortDecimal; read ones are rewritten from their
  // text, where a null end means the text is not a number.
  if (coordinate.computed) return WriteRoundedDecimal(coordinate.decimal, *decimals.value, at);
  char* const end = WriteCoordinate(text.text, *decimals.value, at);
  if (!end) ThrowAt(Failure::Kind::kValueNotNumber, text.text, text.line, line_start);
  return end;
}

void DxfConversion::WriteDataLine(SourcedText x, SourcedText y, SourcedText z,
                                  std::string_view handle, std::string_view layer,
                                  std::string_view entity_type, std::string_view block_name,
                                  std::string_view text_string) {
  if (Recorder) {
    Recorder->AddTextPoint(*this, x, y, z, handle, layer, entity_type, text_string);
    return;
  }
  // Read coordinates, none computed: their texts are checked as they are written.
  const LineCoordinate coordinates[3] = {{x, {}, false}, {y, {}, false}, {z, {}, false}};
  if (Sink) {
    // The sink gets the coordinates as doubles, NaN where the text is not a number.
    sink_x_ = ParseDouble(x.text).value_or(std::nan(""));
    sink_y_ = ParseDouble(y.text).value_or(std::nan(""));
  }
  WriteLine(coordinates, handle, layer, entity_type, block_name, text_string);
}

void DxfConversion::WriteLine(const LineCoordinate (&coordinates)[3], std::string_view handle,
                              std::string_view layer, std::string_view entity_type,
                              std::string_view block_name, std::string_view text_string) {
  std::string& out = data_file_.buffer();
  // The start and the undecoded count are taken before anything is written, so ThrowAt can restore
  // both.
  const std::size_t line_start = out.size();
  line_start_undecoded_ = undecoded_;
  // The entity type has no room in line_room_ and is added for each line.
  char* at = Grow(out, line_room_ + entity_type.size());
  // Goes on with the line through the string, for what has no room of its own.
  const auto settle = [&] { out.resize(static_cast<std::size_t>(at - out.data())); };
  for (const OutputField& field : fields_) {
    // field_start and value_start let Reformat quote the whole field, prefix included, and rewrite
    // only the value.
    const auto field_start = static_cast<std::size_t>(at - out.data());
    at = Copy(field.prefix, at);
    const auto value_start = static_cast<std::size_t>(at - out.data());
    std::int64_t counter = 0;  // a counter written in this field, and the length of its digits
    std::size_t counter_length = 0;
    const auto append_text = [&](std::string_view text) {
      // Texts of the drawing go through AppendText after the string is settled; room for the rest
      // of the line is then grown again, since the append may move the buffer.
      settle();
      AppendText(text, out);
      at = Grow(out, field.room_after + entity_type.size());
    };
    switch (field.node) {
      case field_node::kLineNumber:
        // The line number grows with each line written, and its digits are noted for CounterMarks.
        counter = LineCounter++;
        counter_length = CounterLength(at, counter);
        at += counter_length;
        break;
      case field_node::kX:
        at = WriteCoordinateField(coordinates[0], x_decimals_, at, line_start);
        break;
      case field_node::kY:
        at = WriteCoordinateField(coordinates[1], y_decimals_, at, line_start);
        break;
      case field_node::kZ:
        at = force_z_.empty()
                 ? WriteCoordinateField(coordinates[2], z_decimals_, at, line_start)
                 : WriteCoordinateField({{force_z_, 0}, {}, false}, z_decimals_, at, line_start);
        break;
      case field_node::kEntityType:
        at = Copy(entity_type, at);
        break;
      case field_node::kLayer:
        append_text(layer);
        break;
      case field_node::kHandle:
        append_text(handle);
        break;
      case field_node::kBlockName:
        append_text(block_name);
        break;
      case field_node::kTextString:
        append_text(text_string);
        break;
      case field_node::kLabel:
        at = Copy(Config.FieldValues[field_node::kLabelText].View(), at);
        break;
      case field_node::kSequentialNumber:
        // The sequential number grows per line too, but is not noted in CounterMarks.
        at = std::to_chars(at, at + kIntegerRoom, SequenceCounter++).ptr;
        break;
      case field_node::kGroupNumber:
        // The group number is read, not advanced; CountEntity advances it.
        counter = GroupCounter;
        counter_length = CounterLength(at, counter);
        at += counter_length;
        break;
      default:
        if (IsAttributeNode(field.node))
          append_text(attribute_values_[AttributeColumnOf(field.node)].text);
        break;
    }
    // A plain format skips Reformat. MTEXT text strings are multiline and TEXT ones single-line; a
    // text string of another entity type gets no text kind.
    if (!plain_format_) {
      TextKind text_kind = TextKind::kNone;
      if (field.node == field_node::kTextString) {
        if (entity_type == "MTEXT") text_kind = TextKind::kMultiline;
        if (entity_type == "TEXT") text_kind = TextKind::kSingleLine;
      } else if (IsAttributeNode(field.node)) {
        text_kind = attribute_values_[AttributeColumnOf(field.node)].multiline
                        ? TextKind::kMultiline
                        : TextKind::kSingleLine;
      }
      // Reformat works on the string, so it is settled first and the room regrown after.
      settle();
      Reformat(field.node, field_start, value_start, text_kind);
      at = Grow(out, field.room_after + entity_type.size());
    }
    // Each mark holds where the counter's digits end, their length, the value and whether it is
    // the group number; when the field P12 was quoted, the end is one before the closing quote.
    if (marking_counters_ && counter_length != 0) {
      // Quoting leaves the digits at the end of the field, before its closing quote.
      const auto end = static_cast<std::size_t>(at - out.data()) - (at[-1] == '"' ? 1 : 0);
      CounterMarks.push_back(
          {end, counter_length, counter, field.node == field_node::kGroupNumber});
    }
    at = Copy(separator_, at);
  }
  // Each field was followed by a separator; the last one, whose room was counted, is taken back.
  if (!fields_.empty()) at -= separator_.size();
  at = Copy(data_file_.LineEnd(), at);
  settle();
  // The sink sees the line as written, line end included.
  if (Sink) Sink->PointWritten(sink_x_, sink_y_, std::string_view(out).substr(line_start));
  // LineEnded may spill the buffer, after which line_start no longer points into it, so it stays
  // the last step.
  data_file_.LineEnded();
}

void DxfConversion::Reformat(int node, std::size_t field_start, std::size_t value_start,
                             TextKind text_kind) {
  std::string& out = data_file_.buffer();
  const bool coordinate =
      node == field_node::kX || node == field_node::kY || node == field_node::kZ;
  // Only coordinate values, after the prefix, change: "12.500" becomes "12,500".
  if (format_.decimal_comma && coordinate) {
    for (std::size_t i = value_start; i < out.size(); ++i)
      if (out[i] == '.') out[i] = ',';
  }
  if (text_kind != TextKind::kNone) {
    // value views the buffer, so the plain text is built in reformatted_ before the buffer is cut
    // back to the value's start.
    const std::string_view value = std::string_view(out).substr(value_start);
    bool plain = true;
    // Either setting makes a multiline text plain; text_plain alone makes a single-line text plain
    // through PlainText.
    if ((format_.mtext_plain || format_.text_plain) && text_kind == TextKind::kMultiline) {
      reformatted_ = PlainMText(value);
    } else if (format_.text_plain && text_kind == TextKind::kSingleLine) {
      reformatted_ = PlainText(value);
    } else {
      plain = false;
    }
    if (plain) {
      out.resize(value_start);
      out.append(reformatted_);
    }
  }
  // Quoting is decided on and applied to the whole field, prefix included, with the separator
  // passed to NeedsQuotes.
  if (format_.quote && NeedsQuotes(std::string_view(out).substr(field_start), separator_)) {
    reformatted_.assign(out, field_start);
    out.resize(field_start);
    AppendQuoted(out, reformatted_);
  }
}

void DxfConversion::WriteComputedPoint(const TVecteur& point, std::string_view handle,
                                       std::string_view layer, std::string_view entity_type,
                                       std::string_view block_name, std::string_view text_string) {
  // A computed point has no read decimals, so each coordinate's decimal is computed from its
  // double.
  WritePoint(point, {}, handle, layer, entity_type, block_name, text_string);
}

void DxfConversion::WriteReadPoint(const TVecteur& point, const ReadDecimals& decimals,
                                   std::string_view handle, std::string_view layer,
                                   std::string_view entity_type) {
  // A read point keeps the decimals read with its coordinates and has no block name or text.
  WritePoint(point, decimals, handle, layer, entity_type, {}, {});
}

void DxfConversion::WritePoint(const TVecteur& point, const ReadDecimals& decimals,
                               std::string_view handle, std::string_view layer,
                               std::string_view entity_type, std::string_view block_name,
                               std::string_view text_string) {
  if (Recorder) {
    Recorder->AddPoint(point, handle, layer, entity_type, text_string);
    return;
  }
  const auto coordinate = [&](double value, const std::optional<ShortDecimal>& decimal,
                              bool written) {
    // Only written coordinates must be finite: an infinite Z under a forced Z passes, while an
    // infinite X that is written fails at EntityLine.
    if (written && !std::isfinite(value)) {
      throw Failure{Failure::Kind::kCoordinateOutOfRange, {}, {}, EntityLine};
    }
    // WriteLine never reads a coordinate that is not written.
    if (!written) return LineCoordinate{{}, {}, true};
    return LineCoordinate{{}, decimal ? *decimal : ComputedCoordinateDecimal(value), true};
  };
  const LineCoordinate coordinates[3] = {coordinate(point.X, decimals.x, writes_x_),
                                         coordinate(point.Y, decimals.y, writes_y_),
                                         coordinate(point.Z, decimals.z, writes_z_)};
  // The sink gets the raw doubles, not the rounded texts.
  sink_x_ = point.X;
  sink_y_ = point.Y;
  WriteLine(coordinates, handle, layer, entity_type, block_name, text_string);
}

}  // namespace quorvex
