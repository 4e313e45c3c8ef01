/*
 * Renders a configuration as TOML text: the main keys, one [[fields]] table per run field, a
 * [window] table of display state, and a [stored] section for bytes that cannot stand as TOML
 * text. ConfigToml builds the whole output through one TomlWriter, which appends lines to a single
 * string. ExtendedEntries lists the non-default extended settings once, so ConfigToml writes them
 * and ExtendedKeys names the same keys in the same order. Texts that are not UTF-8 are moved into
 * the stored bytes while the main keys are written, so WriteStored has to run last.
 */
#include "config/toml_config.h"

#include <toml++/toml.h>

#include <algorithm>
#include <sstream>

#include "config/config_settings.h"
#include "config/config_words.h"
#include "config/toml_form.h"
#include "engine/utf8.h"

namespace quorvex {
namespace {

using namespace toml_form;

// A text as a TOML basic string, escaped where it must be, UTF-8 kept as it is.
std::string Quoted(std::string_view text) {
  std::ostringstream out;
  // Wrapping the text in a toml::value lets the library's formatter add the quotes and choose the
  // escapes.
  out << toml::toml_formatter{toml::value<std::string>(std::string(text)),
                              toml::format_flags::allow_unicode_strings};
  return out.str();
}

// Builds the document as one string, each key written as "key = value" on its own line. Callers
// pass values already rendered as TOML; only Text quotes its value itself.
class TomlWriter {
 public:
  void Key(std::string_view key, std::string_view rendered) {
    out_.append(key);
    out_.append(" = ");
    out_.append(rendered);
    out_.push_back('\n');
  }
  void Text(std::string_view key, std::string_view text) { Key(key, Quoted(text)); }
  void Bool(std::string_view key, bool on) { Key(key, on ? "true" : "false"); }
  void Integer(std::string_view key, std::int64_t value) { Key(key, std::to_string(value)); }
  // A list that does not fit on one line goes on with one line per 96 columns.
  void Words(std::string_view key, const std::vector<std::string>& words) {
    // A list with no words comes out as "[]". Two short words give ["a", "b"].
    std::string list = "[";
    std::size_t line_start = 0;
    for (const std::string& word : words) {
      const std::string quoted = Quoted(word);
      // The comma goes in before any line break, so it ends the line that it follows.
      if (list.size() > 1) list.push_back(',');
      // The test adds the key's length to the current line's characters and the next quoted word.
      // Past 90, the word starts a new line indented by one space, and line_start is set to the
      // break less the key's length.
      if (list.size() - line_start + quoted.size() + key.size() > 90) {
        list.append("\n ");
        line_start = list.size() - key.size();
      }
      // After a break the list already ends in the indent's space, so no second space is added.
      // The first word gets no space.
      if (list.size() > 1 && list.back() != ' ') list.push_back(' ');
      list.append(quoted);
    }
    list.push_back(']');
    Key(key, list);
  }
  void Line(std::string_view line) {
    out_.append(line);
    out_.push_back('\n');
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// The words of the nodes that are on.
template <std::size_t N, typename Word>
std::vector<std::string> WordsOf(const std::array<bool, N>& on, Word word) {
  // Nodes are taken in index order, so the list follows the node numbering.
  std::vector<std::string> words;
  for (int node = 0; node < static_cast<int>(N); ++node)
    if (on[static_cast<std::size_t>(node)]) words.emplace_back(word(node));
  return words;
}

void WriteNodeBytes(TomlWriter& writer, std::string_view word, const NodeBytes& bytes) {
  // Builds an inline table of only the fields that are set, for example { height = 3, states = 1
  // }, keyed by the node's quoted word.
  std::string table = "{ ";
  auto add = [&](std::string_view key, std::int64_t value) {
    if (table.size() > 2) table.append(", ");
    table.append(key);
    table.append(" = ");
    table.append(std::to_string(value));
  };
  if (bytes.height) add("height", *bytes.height);
  if (bytes.alignment) add("alignment", *bytes.alignment);
  if (bytes.check) add("check", *bytes.check);
  if (bytes.check_type) add("check-type", *bytes.check_type);
  if (bytes.states) add("states", *bytes.states);
  table.append(" }");
  writer.Key(Quoted(word), table);
}

// Writes [stored] and its tables; nothing when the settings say everything.
void WriteStored(TomlWriter& writer, const StoredBytes& stored) {
  // Entries are gathered first, so that nothing is written when every list is empty, not even the
  // blank line and comment.
  std::vector<std::pair<std::string, std::string>> record, texts, tails, kinds, fields;
  if (stored.separator_index)
    record.emplace_back("separator-index", std::to_string(*stored.separator_index));
  if (stored.header) record.emplace_back("header", std::to_string(*stored.header));
  if (stored.entity_checks) {
    const auto& checks = *stored.entity_checks;
    // Check bytes are written as quoted hex text.
    record.emplace_back("entity-checks",
                        Quoted(Hex({reinterpret_cast<const char*>(checks.data()), checks.size()})));
  }
  if (stored.field_checks) {
    const auto& checks = *stored.field_checks;
    record.emplace_back("field-checks",
                        Quoted(Hex({reinterpret_cast<const char*>(checks.data()), checks.size()})));
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto index = static_cast<std::size_t>(slot);
    // Texts and tails are keyed by the slot's word. A text slot counts when it is set, a tail only
    // when it is non-empty.
    if (stored.texts[index]) texts.emplace_back(SlotWord(slot), Quoted(Hex(*stored.texts[index])));
    if (!stored.tails[index].empty())
      tails.emplace_back(SlotWord(slot), Quoted(Hex(stored.tails[index])));
  }
  const bool nodes = std::any_of(stored.kind_nodes.begin(), stored.kind_nodes.end(),
                                 [](const NodeBytes& b) { return !b.empty(); }) ||
                     std::any_of(stored.field_nodes.begin(), stored.field_nodes.end(),
                                 [](const NodeBytes& b) { return !b.empty(); });
  if (record.empty() && texts.empty() && tails.empty() && !nodes) return;
  writer.Line("");
  writer.Line("# What the configuration file holds besides the settings above; bytes in hex.");
  // The [stored] header appears only with record keys; each sub-table below has its own header.
  if (!record.empty()) writer.Line("[stored]");
  for (const auto& [key, value] : record)
    writer.Key(key, value);
  // Texts and tails share one loop. Each writes its header and entries, and is skipped when empty.
  for (const auto& [title, entries] :
       {std::pair{"[stored.texts]", &texts}, {"[stored.tails]", &tails}}) {
    if (entries->empty()) continue;
    writer.Line(title);
    for (const auto& [key, value] : *entries)
      writer.Key(Quoted(key), value);
  }
  if (std::any_of(stored.kind_nodes.begin(), stored.kind_nodes.end(),
                  [](const NodeBytes& b) { return !b.empty(); })) {
    writer.Line("[stored.kind-nodes]");
    // Only non-empty nodes are written, in node order.
    for (int node = 0; node < kEntityNodeCount; ++node)
      if (!stored.kind_nodes[static_cast<std::size_t>(node)].empty())
        WriteNodeBytes(writer, EntityNodeWord(node),
                       stored.kind_nodes[static_cast<std::size_t>(node)]);
  }
  if (std::any_of(stored.field_nodes.begin(), stored.field_nodes.end(),
                  [](const NodeBytes& b) { return !b.empty(); })) {
    writer.Line("[stored.field-nodes]");
    for (int node = 0; node < kFieldNodeCount; ++node)
      if (!stored.field_nodes[static_cast<std::size_t>(node)].empty())
        WriteNodeBytes(writer, FieldNodeWord(node),
                       stored.field_nodes[static_cast<std::size_t>(node)]);
  }
}

// The settings beyond the record that are not at their defaults, as keys and TOML values, in
// the order they are written; none at all for a configuration that a .qrv file holds whole.
std::vector<std::pair<std::string_view, std::string>> ExtendedEntries(
    const ExtendedSettings& extended) {
  // The order here is the order both in the file and in ExtendedKeys. Flags appear only when true,
  // line-ends only as "lf", and expand-limit only when off its default.
  std::vector<std::pair<std::string_view, std::string>> entries;
  const DataFormat& format = extended.format;
  if (!extended.layers.empty()) entries.emplace_back("layers", Quoted(extended.layers));
  if (!extended.code_page.empty()) entries.emplace_back("code-page", Quoted(extended.code_page));
  if (format.text_plain) entries.emplace_back("text-plain", "true");
  if (format.quote) entries.emplace_back("quote", "true");
  if (format.mtext_plain) entries.emplace_back("mtext-plain", "true");
  if (format.lf_line_ends) entries.emplace_back("line-ends", Quoted("lf"));
  if (format.bom) entries.emplace_back("bom", "true");
  if (format.decimal_comma) entries.emplace_back("decimal-comma", "true");
  const ExpansionSettings& expansion = extended.expansion;
  if (expansion.expand_blocks) entries.emplace_back("expand-blocks", "true");
  if (expansion.limit != ExpansionSettings::kDefaultLimit)
    entries.emplace_back("expand-limit", std::to_string(expansion.limit));
  return entries;
}

}  // namespace

// Returns the keys that ExtendedEntries would write, joined by ", ". Then come one word per
// attribute column, and "caption" once if any caption is set, for example "code-page, bom,
// caption". The result is empty when all settings are at their defaults and there are no columns
// or captions.
std::string ExtendedKeys(const ExtendedSettings& extended) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : ExtendedEntries(extended))
    keys.emplace_back(key);
  // What [[fields]] tables hold beyond the record: the attribute columns, and captions.
  for (const AttributeColumn& column : extended.attributes)
    keys.push_back(AttributeFieldWord(column.tag));
  if (std::any_of(extended.captions.begin(), extended.captions.end(),
                  [](const std::string& caption) { return !caption.empty(); }))
    keys.emplace_back("caption");
  std::string joined;
  for (const std::string& key : keys) {
    if (!joined.empty()) joined.append(", ");
    joined.append(key);
  }
  return joined;
}

std::string ConfigToml(const ConfigContent& content, const std::vector<std::string>& ansi_texts) {
  ConfigSettings settings = SettingsOf(content);
  StoredBytes stored = StoredBytesOf(content, settings);
  // A text that is not UTF-8 cannot stand in TOML; its bytes go to [stored.texts] instead.
  auto readable = [&](int slot, std::string_view text) {
    // A text that fails here is recorded in stored, which WriteStored reads at the end, and its
    // key is left out of the main keys.
    if (IsUtf8(text)) return true;
    stored.texts[static_cast<std::size_t>(slot)] = std::string(text);
    return false;
  };
  TomlWriter writer;
  writer.Line("# Quorvex configuration: quorvex-cli -c FILE reads it, --save-config writes it as");
  writer.Line("# a .qrv file for the window.");
  if (!ansi_texts.empty()) {
    // Names the texts that were read as ANSI_1252, with commas between them after the first.
    std::string note = "# Not UTF-8 in the file read, so read as ANSI_1252:";
    for (std::size_t i = 0; i < ansi_texts.size(); ++i)
      note += (i == 0 ? " " : ", ") + ansi_texts[i];
    writer.Line(note);
  }
  if (readable(kSlotExtension, settings.extension)) writer.Text("extension", settings.extension);
  // The separator is always written, as the word kSeparatorWords holds at its index.
  writer.Text("separator", kSeparatorWords[static_cast<std::size_t>(settings.separator)]);
  if (readable(kSlotSeparatorOther, settings.separator_other))
    writer.Text("separator-other", settings.separator_other);
  writer.Bool("header", settings.header);
  if (readable(kSlotBlocks, settings.blocks)) writer.Text("blocks", settings.blocks);
  writer.Words("kinds", WordsOf(settings.kinds, EntityNodeWord));
  for (const auto& [key, value] : ExtendedEntries(settings.extended))
    writer.Key(key, value);
  const ExtendedSettings& extended = settings.extended;
  // Fields go in the configured order; a field that IsRunField rejects gets no table.
  for (const int field : settings.field_order) {
    if (!IsRunField(field, extended.attributes.size())) continue;
    writer.Line("");
    writer.Line("[[fields]]");
    // An attribute field writes its column's name, export flag, prefix and caption, and none of
    // the node options below.
    if (IsAttributeField(field)) {
      const AttributeColumn& column = extended.attributes[AttributeColumnOf(field)];
      writer.Text("name", AttributeFieldWord(column.tag));
      writer.Bool("export", column.exported);
      writer.Text("prefix", column.prefix);
      if (!column.caption.empty()) writer.Text("caption", column.caption);
      continue;
    }
    writer.Text("name", FieldNodeWord(field));
    writer.Bool("export", settings.exported[static_cast<std::size_t>(field)]);
    // A data field's options are the nodes after it, up to the next data field. Each is written as
    // an integer when the node takes one and its value reads as a plain integer, otherwise as
    // quoted text. A value that is not UTF-8 is skipped here and kept under its slot in
    // [stored.texts].
    for (int node = field + 1; node < kFieldNodeCount && !IsDataField(node); ++node) {
      const std::string& value = settings.values[static_cast<std::size_t>(node)];
      if (!readable(kSlotFieldValues + node, value)) continue;
      const std::optional<std::int64_t> integer =
          TakesInteger(node) ? PlainInteger(value) : std::nullopt;
      if (integer)
        writer.Integer(FieldOptionKey(node), *integer);
      else
        writer.Text(FieldOptionKey(node), value);
    }
    // Captions are indexed by the field's data-field place, not by its node number.
    const std::string& caption = extended.captions[DataFieldPlace(field)];
    if (!caption.empty()) writer.Text("caption", caption);
  }
  writer.Line("");
  writer.Line("# How the window shows the trees; it changes nothing in the data files.");
  writer.Line("[window]");
  writer.Words("expanded-kinds", WordsOf(settings.kind_expanded, EntityNodeWord));
  std::vector<std::string> expanded_fields = WordsOf(settings.field_expanded, FieldNodeWord);
  // Attribute columns follow the field nodes, in column order.
  for (std::size_t column = 0; column < settings.attribute_expanded.size(); ++column)
    if (settings.attribute_expanded[column])
      expanded_fields.push_back(AttributeFieldWord(extended.attributes[column].tag));
  writer.Words("expanded-fields", expanded_fields);
  // Disabled lists are written only when they differ from what the rules derive from the other
  // settings.
  if (settings.kind_disabled != RuleDisabledKinds(settings))
    writer.Words("disabled-kinds", WordsOf(settings.kind_disabled, EntityNodeWord));
  if (settings.field_disabled != RuleDisabledFields(settings))
    writer.Words("disabled-fields", WordsOf(settings.field_disabled, FieldNodeWord));
  writer.Text("selected-kind", EntityNodeWord(settings.selected_kind));
  writer.Text("selected-field", DataNodeWord(settings.selected_field, extended));
  // Runs last, after every readable call has moved its non-UTF-8 texts into stored.
  WriteStored(writer, stored);
  // Moving the buffer out avoids copying the whole document.
  return std::move(writer.out());
}

}  // namespace quorvex
