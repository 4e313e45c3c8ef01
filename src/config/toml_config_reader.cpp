/*
 * Reads the TOML text form of a configuration into ConfigContent: toml++ parses the text, then
 * TomlReader walks the root table over settings that start as the default configuration's, so
 * every key left out keeps its default. Every failed check throws a Refusal carrying the offending
 * node's source line, and ParseConfigToml turns that, or a toml++ parse_error, into a Failure;
 * read.content is set only when the whole read completes. Root keys are handled in table order,
 * except [window], which is held back until [[fields]] has created the attribute columns it may
 * name. Disabled kinds and fields come from [window] when given; otherwise they are computed by
 * the window's rules from the final settings.
 */
#include "config/toml_config.h"

#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include "config/config_settings.h"
#include "config/config_words.h"
#include "config/data_nodes.h"
#include "config/default_config.h"
#include "config/nearest_word.h"
#include "config/toml_form.h"
#include "engine/drawing_encoding.h"

namespace quorvex {
namespace {

using namespace toml_form;

// A refusal on its way out of the reader: the line it names and what is wrong.
struct Refusal {
  // The one-based source line of the node refused; Read uses 1 for a document with no keys.
  std::int64_t line;
  std::string cause;
};

std::int64_t LineOf(const toml::node& node) {
  return static_cast<std::int64_t>(node.source().begin.line);
}

// Refusals unwind as exceptions, so any nested check stops the whole read at once; ParseConfigToml
// is the only place that catches them.
[[noreturn]] void Refuse(const toml::node& node, std::string cause) {
  throw Refusal{LineOf(node), std::move(cause)};
}

// Appending, rather than `"\"" + std::string(key)`, which GCC 12 wrongly flags under -Wrestrict.
std::string Named(std::string_view key) {
  std::string named = "\"";
  named.append(key);
  named.push_back('"');
  return named;
}

// Each of these helpers returns the typed value or refuses while naming `key`; Refuse never
// returns, so none needs a return after it.
const toml::table& TableOf(const toml::node& node, std::string_view key) {
  if (const toml::table* table = node.as_table()) return *table;
  Refuse(node, Named(key) + " must be a table");
}

std::string TextOf(const toml::node& node, std::string_view key) {
  if (const auto* text = node.as_string()) return text->get();
  Refuse(node, Named(key) + " must be a text in double quotes");
}

// The capacity counts bytes of the UTF-8 text, not characters: with capacity 10, a text of six
// two-byte letters (12 bytes) is refused.
std::string SlotTextOf(const toml::node& node, std::string_view key, std::size_t capacity) {
  std::string text = TextOf(node, key);
  if (text.size() > capacity)
    Refuse(node, Named(key) + " is longer than " + std::to_string(capacity) + " bytes");
  return text;
}

bool BoolOf(const toml::node& node, std::string_view key) {
  if (const auto* on = node.as_boolean()) return on->get();
  Refuse(node, Named(key) + " must be true or false");
}

// Both bounds are inclusive, and only TOML integers pass: 3.0 is refused even when 3 is in range.
std::int64_t IntegerOf(const toml::node& node, std::string_view key, std::int64_t low,
                       std::int64_t high) {
  const auto* value = node.as_integer();
  if (!value || value->get() < low || value->get() > high)
    Refuse(node, Named(key) + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high));
  return value->get();
}

// A text FromHex cannot decode is refused before the capacity is checked.
std::string BytesOf(const toml::node& node, std::string_view key, std::size_t capacity) {
  const std::optional<std::string> bytes = FromHex(TextOf(node, key));
  if (!bytes) Refuse(node, Named(key) + " must be bytes in hexadecimal digits");
  if (bytes->size() > capacity)
    Refuse(node, Named(key) + " holds more than " + std::to_string(capacity) + " bytes");
  return *bytes;
}

// Exactly N bytes: fewer are refused here, and more were already refused by BytesOf.
template <std::size_t N>
std::array<std::uint8_t, N> ByteArrayOf(const toml::node& node, std::string_view key) {
  const std::string bytes = BytesOf(node, key, N);
  if (bytes.size() != N) Refuse(node, Named(key) + " must hold " + std::to_string(N) + " bytes");
  std::array<std::uint8_t, N> out{};
  std::transform(bytes.begin(), bytes.end(), out.begin(),
                 [](char c) { return static_cast<std::uint8_t>(c); });
  return out;
}

// The value of an option node: a text, or a number for the options that hold one.
std::string OptionValueOf(const toml::node& node, int field_node) {
  // An integer is accepted for options that TakesInteger names and for force-to, and a float only
  // for force-to; numbers are kept as decimal text, so force-to = 2.5 becomes "2.5" through
  // to_chars' shortest round-trip form. Every value, text or number, must then fit in 255 bytes.
  const std::string_view key = FieldOptionKey(field_node);
  std::string value;
  if (const auto* text = node.as_string()) {
    value = text->get();
  } else if (const auto* integer = node.as_integer();
             integer && (TakesInteger(field_node) || key == "force-to")) {
    value = std::to_string(integer->get());
  } else if (const auto* real = node.as_floating_point(); real && key == "force-to") {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, real->get());
    value.assign(buffer, end);
  } else {
    Refuse(node, Named(key) + (key == "force-to"          ? " must be a number or a text"
                               : TakesInteger(field_node) ? " must be a whole number or a text"
                                                          : " must be a text in double quotes"));
  }
  if (value.size() > 255) Refuse(node, Named(key) + " is longer than 255 bytes");
  return value;
}

template <typename Of>
int WordOf(const toml::node& node, std::string_view key, std::string_view what, Of of,
           const std::string& valid) {
  // On an unknown word, `valid` is split back on ", " into the words NearestWord compares; a near
  // word is offered as "did you mean", and otherwise the whole list is given.
  const std::string word = TextOf(node, key);
  if (const std::optional<int> found = of(word)) return *found;
  const std::string refusal =
      "unknown " + std::string(what) + " " + Named(word) + " in " + Named(key);
  std::vector<std::string_view> words;
  // The last word has no ", " after it: find gives npos, which is clamped to the size, and start
  // then passes the end, which ends the loop.
  for (std::size_t start = 0; start < valid.size();) {
    const std::size_t end = std::min(valid.find(", ", start), valid.size());
    words.push_back(std::string_view(valid).substr(start, end - start));
    start = end + 2;
  }
  if (const std::string_view nearest = NearestWord(word, words); !nearest.empty())
    Refuse(node, refusal + "; did you mean " + Named(nearest) + "?");
  Refuse(node, refusal + "; the " + std::string(what) + "s are: " + valid);
}

// The set of nodes a list of words names; a word that `taken_elsewhere` takes is left to it.
template <std::size_t N, typename Of>
std::array<bool, N> WordSetOf(
    const toml::node& node, std::string_view key, std::string_view what, Of of,
    const std::string& valid,
    const std::function<bool(std::string_view)>& taken_elsewhere = [](std::string_view) {
      return false;
    }) {
  // Returns one flag per node. Each word resolves through WordOf, so unknown words are refused as
  // they are there, and naming a node twice is refused even in another letter case, such as
  // "Points" and "points". Words that `taken_elsewhere` claims skip both checks;
  // ReadExpandedFields uses this for attribute columns, whose nodes lie beyond N.
  const toml::array* list = node.as_array();
  if (!list) Refuse(node, Named(key) + " must be a list of words, such as [\"a\", \"b\"]");
  std::array<bool, N> on{};
  for (const toml::node& item : *list) {
    // TextOf runs before the callback, so an item that is not a text is refused even if it could
    // have been claimed.
    if (taken_elsewhere(TextOf(item, key))) continue;
    const auto k = static_cast<std::size_t>(WordOf(item, key, what, of, valid));
    if (on[k]) Refuse(item, Named(TextOf(item, key)) + " is named twice in " + Named(key));
    on[k] = true;
  }
  return on;
}

// Every field node that is not a data field, that is each option word such as "x.prefix", used in
// the refusal lists of [window]'s field-node keys.
std::string OptionNodeWords() {
  std::string list;
  for (int node = 0; node < kFieldNodeCount; ++node) {
    if (IsDataField(node)) continue;
    if (!list.empty()) list.append(", ");
    list.append(FieldNodeWord(node));
  }
  return list;
}

// Option nodes follow their field directly in the numbering, so the scan stops at the next data
// field: for "z" this gives "name, export, prefix, decimals, force-to, caption".
std::string FieldOptionsOf(int field) {
  std::string list = "name, export";
  for (int node = field + 1; node < kFieldNodeCount && !IsDataField(node); ++node) {
    list.append(", ");
    list.append(FieldOptionKey(node));
  }
  return list + ", caption";
}

class TomlReader {
 public:
  // Starting from the default configuration is what gives every key left out its default value.
  TomlReader() : settings_(SettingsOf(DefaultConfiguration())) {}

  ConfigContent Read(const toml::table& root) {
    // A document with no keys, such as a blank or comment-only file, is refused as holding no
    // setting.
    if (root.empty()) throw Refusal{1, "holds no setting of a configuration"};
    // [window] names the attribute columns that [[fields]] makes: it is read last.
    const toml::table* window = nullptr;
    // ReadExtended both matches and reads its own keys, so its branch in this chain needs no body.
    for (const auto& [key, node] : root) {
      const std::string_view name = key.str();
      if (name == "extension") {
        settings_.extension = SlotTextOf(node, name, 10);
      } else if (name == "separator") {
        settings_.separator = WordOf(node, name, "separator", SeparatorOfWord, SeparatorWordList());
      } else if (name == "separator-other") {
        settings_.separator_other = SlotTextOf(node, name, 255);
      } else if (name == "header") {
        settings_.header = BoolOf(node, name);
      } else if (name == "blocks") {
        settings_.blocks = SlotTextOf(node, name, 255);
      } else if (name == "kinds") {
        settings_.kinds =
            WordSetOf<kEntityNodeCount>(node, name, "kind", EntityNodeOfWord, KindWordList());
      } else if (ReadExtended(name, node)) {
      } else if (name == "fields") {
        ReadFields(node);
      } else if (name == "window") {
        window = &TableOf(node, name);
      } else if (name == "stored") {
        ReadStored(TableOf(node, name));
      } else {
        Unknown(node, name, "");
      }
    }
    // Without [window], nothing is expanded or selected.
    if (window)
      ReadWindow(*window);
    else
      SetWindowDefaults();
    // Disabled states given in [window] are kept as given; otherwise they are computed from the
    // final checks, which is why this runs only after every key has been read.
    if (!disabled_kinds_) settings_.kind_disabled = RuleDisabledKinds(settings_);
    if (!disabled_fields_) settings_.field_disabled = RuleDisabledFields(settings_);
    return ContentOf(settings_, stored_);
  }

 private:
  // A key of the settings beyond the record; false for any other key.
  bool ReadExtended(std::string_view name, const toml::node& node) {
    DataFormat& format = settings_.extended.format;
    if (name == "quote") {
      format.quote = BoolOf(node, name);
    } else if (name == "mtext-plain") {
      format.mtext_plain = BoolOf(node, name);
    } else if (name == "line-ends") {
      // LineEndOf matches "lf" and "crlf" exactly, not in any case, and lf_line_ends is set only
      // for "lf", whose index is 1.
      format.lf_line_ends = WordOf(node, name, "line end", LineEndOf, "lf, crlf") == 1;
    } else if (name == "bom") {
      format.bom = BoolOf(node, name);
    } else if (name == "decimal-comma") {
      format.decimal_comma = BoolOf(node, name);
    } else if (name == "layers") {
      settings_.extended.layers = TextOf(node, name);
    } else if (name == "text-plain") {
      format.text_plain = BoolOf(node, name);
    } else if (name == "code-page") {
      // The stored name is the list's own entry at the index CodePageOf found, not the text as
      // written.
      settings_.extended.code_page = ChoosableCodePages()[static_cast<std::size_t>(
          WordOf(node, name, "code page", CodePageOf, CodePageList()))];
    } else if (name == "expand-blocks") {
      settings_.extended.expansion.expand_blocks = BoolOf(node, name);
    } else if (name == "expand-limit") {
      // The limit must be from 1 to ExpansionSettings::kHighestLimit.
      settings_.extended.expansion.limit =
          IntegerOf(node, name, 1, ExpansionSettings::kHighestLimit);
    } else {
      return false;
    }
    return true;
  }
  // Returns the index of the listed name equal to ChoosableCodePage(word), so the index matches
  // ChoosableCodePages for the caller.
  static std::optional<int> CodePageOf(std::string_view word) {
    const std::vector<std::string>& names = ChoosableCodePages();
    const auto found = std::find(names.begin(), names.end(), ChoosableCodePage(word));
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
  }
  static std::optional<int> LineEndOf(std::string_view word) {
    if (word == "crlf") return 0;
    if (word == "lf") return 1;
    return std::nullopt;
  }

  // `table` adds " in [window]" or a similar suffix to the message; at the root it is left empty.
  [[noreturn]] static void Unknown(const toml::node& node, std::string_view key,
                                   std::string_view table) {
    Refuse(node, "unknown key " + Named(key) +
                     (table.empty() ? std::string() : " in [" + std::string(table) + "]"));
  }

  // -1 is the no-selection value, the same one SelectedOf returns for an empty text.
  void SetWindowDefaults() {
    settings_.kind_expanded = {};
    settings_.field_expanded = {};
    settings_.selected_kind = -1;
    settings_.selected_field = -1;
  }

  // Builds the new field order from the [[fields]] entries as listed, then appends the record
  // fields not listed in the order field_order had them: listing only y and then x gives y, x,
  // then the rest unchanged. Attribute nodes of the earlier order are not carried over, so only
  // listed columns remain.
  void ReadFields(const toml::node& node) {
    const toml::array* list = node.as_array();
    if (!list) Refuse(node, "\"fields\" must be a list of [[fields]] tables");
    std::vector<int> order;
    for (const toml::node& item : *list) {
      const toml::table& entry = TableOf(item, "fields");
      const toml::node* name = entry.get("name");
      if (!name) Refuse(item, "a [[fields]] table needs a \"name\"");
      const std::string word = TextOf(*name, "name");
      // A name starting with "attrib:" in any case is read as a column before the field words are
      // tried, so it never reaches WordOf.
      if (const std::optional<std::string_view> tag = AttributeTagOfWord(word)) {
        order.push_back(ReadAttributeColumn(entry, *name, *tag));
        continue;
      }
      const int field =
          WordOf(*name, "name", "field", FieldOfWord, FieldWordList() + ", attrib:TAG");
      if (std::find(order.begin(), order.end(), field) != order.end())
        Refuse(*name, "the field " + Named(FieldNodeWord(field)) + " is listed twice");
      order.push_back(field);
      for (const auto& [key, value] : entry) {
        const std::string_view option = key.str();
        if (option == "name") continue;
        if (option == "export") {
          settings_.exported[static_cast<std::size_t>(field)] = BoolOf(value, option);
          continue;
        }
        if (option == "caption") {
          settings_.extended.captions[DataFieldPlace(field)] = TextOf(value, option);
          continue;
        }
        // The key is joined to the field's word and looked up. Because that lookup ignores case,
        // the found node's key is then compared exactly, so "Prefix" is refused while "prefix" is
        // accepted.
        const std::optional<int> node_of_option =
            FieldNodeOfWord(std::string(FieldNodeWord(field)) + "." + std::string(option));
        // Words are taken in any case, but keys are TOML's, which are exact.
        if (!node_of_option || FieldOptionKey(*node_of_option) != option)
          Refuse(value, "the field " + Named(FieldNodeWord(field)) + " has no option " +
                            Named(option) + "; its keys are: " + FieldOptionsOf(field));
        settings_.values[static_cast<std::size_t>(*node_of_option)] =
            OptionValueOf(value, *node_of_option);
      }
    }
    // The fields of the record not listed follow, in the order they had.
    for (const int field : settings_.field_order)
      if (!IsAttributeNode(field) && std::find(order.begin(), order.end(), field) == order.end())
        order.push_back(field);
    settings_.field_order = std::move(order);
  }

  // A [[fields]] table named attrib:TAG; returns the column's field node.
  int ReadAttributeColumn(const toml::table& entry, const toml::node& name, std::string_view tag) {
    // A repeated tag is refused when SameTag matches any column already read, and an empty tag is
    // refused first.
    std::vector<AttributeColumn>& columns = settings_.extended.attributes;
    if (tag.empty())
      Refuse(name, "the field " + Named(TextOf(name, "name")) + " needs a tag after attrib:");
    for (const AttributeColumn& column : columns)
      if (SameTag(column.tag, tag))
        Refuse(name, "the field " + Named(AttributeFieldWord(tag)) + " is listed twice");
    // The reference stays valid through the loop below, since nothing else is added to `columns`
    // meanwhile.
    AttributeColumn& column = columns.emplace_back(AttributeColumn{std::string(tag), {}, {}, true});
    // A flag is pushed alongside each column, so ReadExpandedFields can index attribute_expanded
    // by the column's number.
    settings_.attribute_expanded.push_back(false);
    for (const auto& [key, value] : entry) {
      const std::string_view option = key.str();
      if (option == "export") {
        column.exported = BoolOf(value, option);
      } else if (option == "prefix") {
        column.prefix = TextOf(value, option);
      } else if (option == "caption") {
        column.caption = TextOf(value, option);
      } else if (option != "name") {
        Refuse(value, "the field " + Named(AttributeFieldWord(tag)) + " has no option " +
                          Named(option) + "; its keys are: name, export, prefix, caption");
      }
    }
    // The new column is the last one, so its node is AttributeFieldNode of the last index.
    return AttributeFieldNode(columns.size() - 1);
  }

  // Only data fields pass, so an option word such as "x.prefix" is refused as a field name.
  static std::optional<int> FieldOfWord(std::string_view word) {
    const std::optional<int> node = FieldNodeOfWord(word);
    return node && IsDataField(*node) ? node : std::nullopt;
  }
  static std::optional<int> FieldNodeOf(std::string_view word) { return FieldNodeOfWord(word); }
  static std::string FieldNodeWords() { return FieldWordList() + ", " + OptionNodeWords(); }

  void ReadWindow(const toml::table& window) {
    // Expansion and selection are reset first, so keys left out of [window] mean nothing expanded
    // or selected, the same as having no table.
    SetWindowDefaults();
    for (const auto& [key, node] : window) {
      const std::string_view name = key.str();
      if (name == "expanded-kinds") {
        settings_.kind_expanded =
            WordSetOf<kEntityNodeCount>(node, name, "kind", EntityNodeOfWord, KindWordList());
      } else if (name == "expanded-fields") {
        ReadExpandedFields(node, name);
      } else if (name == "disabled-kinds") {
        settings_.kind_disabled =
            WordSetOf<kEntityNodeCount>(node, name, "kind", EntityNodeOfWord, KindWordList());
        disabled_kinds_ = true;
      } else if (name == "disabled-fields") {
        settings_.field_disabled =
            WordSetOf<kFieldNodeCount>(node, name, "field node", FieldNodeOf, FieldNodeWords());
        disabled_fields_ = true;
      } else if (name == "selected-kind") {
        settings_.selected_kind = SelectedOf(node, name, EntityNodeOfWord, KindWordList());
      } else if (name == "selected-field") {
        // A selection may name a caption or an attribute node, so it resolves through
        // DataNodeOfWord against the columns already read from [[fields]].
        const auto data_node = [this](std::string_view word) {
          return DataNodeOfWord(word, settings_.extended);
        };
        settings_.selected_field = SelectedOf(node, name, data_node, DataNodeWords());
      } else {
        Unknown(node, name, "window");
      }
    }
  }

  // The expanded data fields: nodes of the record, and attribute columns.
  void ReadExpandedFields(const toml::node& node, std::string_view key) {
    // The callback claims attribute column words, setting that column's flag and keeping them out
    // of the N record flags. Any other word, caption words included, goes to FieldNodeOf and is
    // refused if it names no field node.
    settings_.field_expanded = WordSetOf<kFieldNodeCount>(
        node, key, "field node", FieldNodeOf, FieldNodeWords(), [this](std::string_view word) {
          const std::optional<int> field = DataNodeOfWord(word, settings_.extended);
          if (!field || !IsAttributeField(*field)) return false;
          settings_.attribute_expanded[AttributeColumnOf(*field)] = true;
          return true;
        });
  }
  // The refusal list for selected-field: the field-node words, then each non-empty word from
  // kFieldNodeCount up to the node after the last column.
  std::string DataNodeWords() const {
    std::string list = FieldNodeWords();
    const int after_columns = AttributeFieldNode(settings_.extended.attributes.size());
    for (int node = kFieldNodeCount; node < after_columns; ++node) {
      const std::string word = DataNodeWord(node, settings_.extended);
      if (!word.empty()) list += ", " + word;
    }
    return list;
  }

  template <typename Of>
  static int SelectedOf(const toml::node& node, std::string_view key, Of of,
                        const std::string& valid) {
    // An empty text means no selection and returns -1 before any word is looked up.
    if (TextOf(node, key).empty()) return -1;
    return WordOf(node, key, "node", of, valid);
  }

  // Each key holds a raw value the readable keys cannot express, checked against the width it is
  // stored in: header must be 0..255 and separator-index anywhere in the int32 range.
  void ReadStored(const toml::table& stored) {
    for (const auto& [key, node] : stored) {
      const std::string_view name = key.str();
      if (name == "separator-index") {
        stored_.separator_index = static_cast<std::int32_t>(
            IntegerOf(node, name, std::numeric_limits<std::int32_t>::min(),
                      std::numeric_limits<std::int32_t>::max()));
      } else if (name == "header") {
        stored_.header = static_cast<std::uint8_t>(IntegerOf(node, name, 0, 255));
      } else if (name == "entity-checks") {
        stored_.entity_checks = ByteArrayOf<kEntityNodeCount>(node, name);
      } else if (name == "field-checks") {
        stored_.field_checks = ByteArrayOf<kFieldNodeCount>(node, name);
      } else if (name == "texts" || name == "tails") {
        ReadSlots(TableOf(node, name), name);
      } else if (name == "kind-nodes") {
        ReadNodes(TableOf(node, name), name, EntityNodeOfWord, stored_.kind_nodes);
      } else if (name == "field-nodes") {
        ReadNodes(TableOf(node, name), name, FieldNodeOf, stored_.field_nodes);
      } else {
        Unknown(node, name, "stored");
      }
    }
  }

  // Keys are slot words, and each value may hold at most that slot's capacity in bytes; the same
  // loop serves both texts and tails, choosing the array by the table's name.
  void ReadSlots(const toml::table& slots, std::string_view table) {
    for (const auto& [key, node] : slots) {
      const std::optional<int> slot = SlotOfWord(key.str());
      if (!slot) Unknown(node, key.str(), "stored." + std::string(table));
      const auto index = static_cast<std::size_t>(*slot);
      std::string bytes = BytesOf(node, key.str(), SlotCapacity(*slot));
      if (table == "texts")
        stored_.texts[index] = std::move(bytes);
      else
        stored_.tails[index] = std::move(bytes);
    }
  }

  template <std::size_t N, typename Of>
  static void ReadNodes(const toml::table& nodes, std::string_view table, Of of,
                        std::array<NodeBytes, N>& out) {
    // Keys name tree nodes through `of`, and each holds a table of values bounded by their stored
    // widths; states may not exceed node_state::kStored.
    for (const auto& [key, node] : nodes) {
      const std::optional<int> found = of(key.str());
      if (!found) Unknown(node, key.str(), "stored." + std::string(table));
      NodeBytes& bytes = out[static_cast<std::size_t>(*found)];
      for (const auto& [field, value] : TableOf(node, key.str())) {
        const std::string_view name = field.str();
        if (name == "height") {
          bytes.height = static_cast<std::uint32_t>(
              IntegerOf(value, name, 0, std::numeric_limits<std::uint32_t>::max()));
        } else if (name == "alignment") {
          bytes.alignment = static_cast<std::uint8_t>(IntegerOf(value, name, 0, 255));
        } else if (name == "check") {
          bytes.check = static_cast<std::uint8_t>(IntegerOf(value, name, 0, 255));
        } else if (name == "check-type") {
          bytes.check_type = static_cast<std::uint8_t>(IntegerOf(value, name, 0, 255));
        } else if (name == "states") {
          bytes.states = static_cast<std::uint16_t>(IntegerOf(value, name, 0, node_state::kStored));
        } else {
          Unknown(value, name, "stored." + std::string(table));
        }
      }
    }
  }

  ConfigSettings settings_;
  StoredBytes stored_;
  // Set when [window] gives the disabled states, so that Read keeps them instead of computing
  // them.
  bool disabled_kinds_ = false, disabled_fields_ = false;
};

}  // namespace

ConfigRead ParseConfigToml(std::string_view text, const std::string& path) {
  ConfigRead read;
  try {
    // toml++ reports a syntax error by throwing parse_error, which becomes kConfigNotToml with its
    // description and line; a Refusal becomes kConfigTomlRefused.
    const toml::table root = toml::parse(text, path);
    TomlReader reader;
    read.content = reader.Read(root);
  } catch (const toml::parse_error& parse_error) {
    read.failure =
        Failure{Failure::Kind::kConfigNotToml, path, std::string(parse_error.description()),
                static_cast<std::int64_t>(parse_error.source().begin.line)};
  } catch (const Refusal& refusal) {
    read.failure = Failure{Failure::Kind::kConfigTomlRefused, path, refusal.cause, refusal.line};
  }
  return read;
}

}  // namespace quorvex
