/*
 * Turns the configuration options of the command line into changes of a `ConfigModel`.
 * `ApplyConfigOptions` first checks every given option (kinds, fields, captions, separator,
 * blocks, code page) and returns the first refusal before it changes anything, so a refused
 * command leaves the model as it was. Only then does it apply them, fields before captions so that
 * captions follow the new field order, and the output settings last through one copy of the
 * extended settings. A `FieldWordNodes` built before the checks carries the attribute tags that
 * `--fields` names from checking over to applying.
 */
#include "config/config_options.h"

#include <algorithm>
#include <vector>

#include "config/config_words.h"
#include "config/data_nodes.h"
#include "config/default_config.h"
#include "config/tree_tables.h"
#include "engine/drawing_encoding.h"
#include "engine/text_util.h"
#include "engine/utf8.h"

namespace quorvex {
namespace {

// Choices below this one are the fixed separators that the loop in `SeparatorOf` compares with a
// given text; this one is "Other".
constexpr int kOtherSeparator = 5;

// What --separator sets: a choice, and for "Other" the text, unless the configuration's own is
// kept.
struct SeparatorSetting {
  int choice = kOtherSeparator;
  // Left empty, the configuration's own "Other" text is kept.
  std::optional<std::string> other_text;
};

bool LettersOnly(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The separator that `given` asks for: "text:" and any text as the "Other" separator; a choice by
// its word in any case, "other" keeping the configuration's text; "\\t" for a tab; a choice by
// the text it writes; any other text that is not made of letters alone as the "Other" separator.
// Letters that are no word are refused, with the words.
std::optional<std::string> SeparatorOf(std::string_view given, SeparatorSetting& setting) {
  constexpr std::string_view kText = "TEXT:";
  // Up to five characters, uppercased, so "text:", "Text:" and "TEXT:" all match; "Text:;;" gives
  // "Other" with ";;".
  std::string prefix(given.substr(0, kText.size()));
  for (char& c : prefix)
    c = AsciiUpper(c);
  if (prefix == kText) {
    setting = {kOtherSeparator, std::string(given.substr(kText.size()))};
    return std::nullopt;
  }
  // The two characters backslash and t stand for the word "tab".
  if (const std::optional<int> choice = SeparatorOfWord(given == "\\t" ? "tab" : given)) {
    setting = {*choice, std::nullopt};
    return std::nullopt;
  }
  // A run of letters that is no word is refused rather than taken as text, so a literal "abc" must
  // be given as "text:abc".
  if (LettersOnly(given)) {
    const std::string_view nearest = NearestSeparatorWord(given);
    // The words are listed even with a guess: letters that are no word may have been meant as
    // the text itself, and the list shows that they are not taken so.
    std::string error = "unknown separator \"" + std::string(given) + "\" in --separator; ";
    // With a guess: `...; did you mean "tab"? The separators are: ...`; without one: `...; the
    // separators are: ...`.
    error += nearest.empty() ? "the" : "did you mean \"" + std::string(nearest) + "\"? The";
    return error + " separators are: " + SeparatorWordList() +
           "; for the text itself, give text:" + std::string(given);
  }
  // Any other text is "Other", unless it is exactly what a fixed choice writes; a later matching
  // choice overrides an earlier one.
  setting = {kOtherSeparator, std::string(given)};
  for (int choice = 0; choice < kOtherSeparator; ++choice)
    if (given == ResolvedSeparator(choice, {})) setting = {choice, std::nullopt};
  return std::nullopt;
}

// The words of a comma-separated list, blanks around them dropped.
std::vector<std::string> Words(std::string_view list) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    // When no comma is left, `comma - start` is still huge and `substr` takes the rest. "a, b ,c"
    // gives "a", "b", "c"; "a," gives "a" and an empty word.
    words.emplace_back(Trimmed(list.substr(start, comma - start)));
    if (comma == std::string_view::npos) return words;
    start = comma + 1;
  }
}

// The refusal of a word that names nothing: the nearest word when one is near, else them all.
std::string UnknownWord(std::string_view what, std::string_view word, std::string_view option,
                        std::string_view nearest, const std::string& valid) {
  std::string error = "unknown " + std::string(what) + " \"" + std::string(word) + "\" in " +
                      std::string(option) + "; ";
  if (!nearest.empty()) return error + "did you mean \"" + std::string(nearest) + "\"?";
  return error + "the " + std::string(what) + "s are: " + valid;
}

// The nodes a list names, or the usage error.
template <typename Of, typename Nearest>
std::optional<std::string> NodesOf(std::string_view list, std::string_view option,
                                   std::string_view what, Of of, Nearest nearest,
                                   const std::string& valid, std::vector<int>& nodes) {
  // Stops at the first unknown word or the first repeated node, so `nodes` may hold part of the
  // list. Two different words for the same node also count as named twice.
  for (const std::string& word : Words(list)) {
    const std::optional<int> node = of(word);
    if (!node) return UnknownWord(what, word, option, nearest(word), valid);
    if (std::find(nodes.begin(), nodes.end(), *node) != nodes.end())
      return "\"" + word + "\" is named twice in " + std::string(option);
    nodes.push_back(*node);
  }
  return std::nullopt;
}

void ApplyKinds(const std::vector<int>& named, ConfigModel& model) {
  const TExportConfig& defaults = DefaultConfiguration().record;
  // Each kind node is followed by its option nodes, kind+1 through kind+count, where count is its
  // child count less one: a kind at 10 with four children has options 11, 12 and 13.
  for (const int kind : kEntityKindNodes) {
    const int option_count = EntityChildCounts[static_cast<std::size_t>(kind)] - 1;
    auto is_named = [&](int node) {
      return std::find(named.begin(), named.end(), node) != named.end();
    };
    bool options_named = false;
    for (int option = kind + 1; option <= kind + option_count; ++option)
      options_named = options_named || is_named(option);
    // A kind is checked if it or any of its options is named; unnamed kinds are unchecked.
    const bool checked = is_named(kind) || options_named;
    model.SetChecked(ConfigTreeId::kEntity, kind, checked);
    if (!checked) continue;
    for (int option = kind + 1; option <= kind + option_count; ++option) {
      // Naming any option sets exactly the named options; naming only the kind restores its
      // options' defaults.
      model.SetChecked(ConfigTreeId::kEntity, option,
                       options_named
                           ? is_named(option)
                           : defaults.EntityChecks[static_cast<std::size_t>(option)] == 1);
    }
  }
}

std::size_t PositionOf(const ConfigModel& model, int field) {
  const TreeNodes& fields = model.trees().data;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].data == field) return i;
  // The list's size when the field is absent.
  return fields.size();
}

// The field nodes that the words of --fields name. The word of an attribute column names the
// column of its tag, and a tag that no column has yet the column that it is to get; those tags
// are kept, in the order named.
class FieldWordNodes {
 public:
  explicit FieldWordNodes(const ExtendedSettings& extended) {
    for (const AttributeColumn& column : extended.attributes)
      tags_.push_back(column.tag);
    // Counts the columns the configuration already has, so that `NewTags` returns only the added
    // tags.
    existing_ = tags_.size();
  }

  std::optional<int> operator()(std::string_view word) {
    const std::optional<std::string_view> tag = AttributeTagOfWord(word);
    // A plain field word names a node only if that node is a data field.
    if (!tag) {
      const std::optional<int> node = FieldNodeOfWord(word);
      return node && IsDataField(*node) ? node : std::nullopt;
    }
    if (tag->empty() || !IsUtf8(*tag)) return std::nullopt;
    std::size_t column = 0;
    while (column < tags_.size() && !SameTag(tags_[column], *tag))
      ++column;
    // A tag no column has gets the next column index; `ApplyFields` adds the new tags in this same
    // order before these nodes are used.
    if (column == tags_.size()) tags_.emplace_back(*tag);
    return AttributeFieldNode(column);
  }
  /// The tags of the columns to add.
  std::vector<std::string> NewTags() const { return {tags_.begin() + existing_, tags_.end()}; }

 private:
  std::vector<std::string> tags_;
  std::ptrdiff_t existing_ = 0;
};

void ApplyFields(const std::vector<int>& named, const std::vector<std::string>& new_tags,
                 ConfigModel& model) {
  // The new attribute columns are added first, so that the nodes naming them exist when they are
  // focused and moved.
  for (const std::string& tag : new_tags)
    model.AddAttributeColumn(tag);
  for (std::size_t i = 0; i < named.size(); ++i) {
    model.FocusDataNode(named[i]);
    // The fields named before `i` already hold positions 0 to i-1, so moving each one up to `i`
    // gives the named order: [7, 3] puts 7 first, then 3 second. The loop ends early if the field
    // cannot move up.
    while (PositionOf(model, named[i]) > i && model.MoveFieldUp()) {
    }
  }
  // The ids are copied first, so the loop does not walk the model's tree while `SetChecked`
  // changes it.
  std::vector<int> fields;
  for (const TreeNode& field : model.trees().data)
    fields.push_back(field.data);
  for (const int field : fields)
    model.SetChecked(ConfigTreeId::kData, field,
                     std::find(named.begin(), named.end(), field) != named.end());
}

// The exported fields in their order: the checked data fields.
std::vector<int> ExportedFields(const ConfigModel& model) {
  std::vector<int> exported;
  for (const TreeNode& field : model.trees().data)
    if (field.Checked()) exported.push_back(field.data);
  return exported;
}

void ApplyCaptions(const std::vector<std::string>& captions, ConfigModel& model) {
  const std::vector<int> exported = ExportedFields(model);
  // The i-th caption goes to the i-th exported field; fields beyond the captions keep theirs.
  for (std::size_t i = 0; i < captions.size() && i < exported.size(); ++i)
    model.AcceptTypedValue(CaptionNodeOf(exported[i]), captions[i]);
}

std::optional<std::string> TooLong(std::string_view option, std::string_view text,
                                   std::size_t capacity) {
  // The limit is in bytes, not characters.
  if (text.size() <= capacity) return std::nullopt;
  return "option " + std::string(option) + " takes at most " + std::to_string(capacity) + " bytes";
}

void ApplyOutputOptions(const ConfigOptions& options, ConfigModel& model) {
  ExtendedSettings extended = model.extended();
  DataFormat& format = extended.format;
  for (const auto& [given, setting] : {std::pair{options.quote, &format.quote},
                                       {options.mtext_plain, &format.mtext_plain},
                                       {options.lf_line_ends, &format.lf_line_ends},
                                       {options.bom, &format.bom},
                                       {options.decimal_comma, &format.decimal_comma},
                                       {options.text_plain, &format.text_plain}}) {
    // Only settings the command gives overwrite; the rest keep the configuration's values, and
    // `SetExtended` is called once with the whole copy.
    if (given) *setting = *given;
  }
  if (options.layers) extended.layers = *options.layers;
  if (options.code_page) extended.code_page = ChoosableCodePage(*options.code_page);
  if (options.expand_blocks) extended.expansion.expand_blocks = *options.expand_blocks;
  if (options.expand_limit) extended.expansion.limit = *options.expand_limit;
  model.SetExtended(extended);
}

}  // namespace

std::optional<std::string> CodePageRefusal(std::string_view given) {
  if (!ChoosableCodePage(given).empty()) return std::nullopt;
  return "unknown code page \"" + std::string(given) +
         "\" in --code-page; the code pages are: " + CodePageList();
}

std::optional<std::string> ApplyConfigOptions(const ConfigOptions& options, ConfigModel& model) {
  std::vector<int> kinds, fields;
  FieldWordNodes field_nodes(model.extended());
  if (options.kinds) {
    if (auto error = NodesOf(*options.kinds, "--kinds", "kind", EntityNodeOfWord, NearestKindWord,
                             KindWordList(), kinds))
      return error;
  }
  if (options.fields) {
    if (auto error = NodesOf(
            *options.fields, "--fields", "field",
            [&](std::string_view word) { return field_nodes(word); }, NearestFieldWord,
            FieldWordList() + ", attrib:TAG", fields))
      return error;
  }
  std::vector<std::string> captions;
  if (options.captions) {
    captions = Words(*options.captions);
    // With `--fields`, the named fields become the exported ones, so the captions are counted
    // against them; three captions for "--fields a,b" give "--captions gives 3 captions for 2
    // exported fields".
    const std::size_t exported = options.fields ? fields.size() : ExportedFields(model).size();
    if (captions.size() > exported)
      return "--captions gives " + std::to_string(captions.size()) + " captions for " +
             std::to_string(exported) + " exported fields";
    if (!std::all_of(captions.begin(), captions.end(),
                     [](const std::string& caption) { return IsUtf8(caption); }))
      return "the captions of --captions must be UTF-8 text";
  }
  SeparatorSetting separator;
  if (options.separator) {
    if (auto error = SeparatorOf(*options.separator, separator)) return error;
    // Only an "Other" text is measured; a fixed choice measures as empty.
    if (auto error = TooLong("--separator", separator.other_text.value_or(""), 255)) return error;
  }
  if (options.blocks) {
    // Blanks around the names do not count toward the 255 bytes.
    if (auto error = TooLong("--blocks", Trimmed(*options.blocks), 255)) return error;
  }

  if (options.code_page && ChoosableCodePage(*options.code_page).empty()) {
    return "unknown code page \"" + *options.code_page +
           "\" in --code-page; the code pages are: " + CodePageList();
  }

  // Fields are applied before captions, so `ApplyCaptions` sees the new exported order.
  if (options.kinds) ApplyKinds(kinds, model);
  if (options.fields) ApplyFields(fields, field_nodes.NewTags(), model);
  if (options.captions) ApplyCaptions(captions, model);
  if (options.separator) {
    model.SetSeparatorIndex(separator.choice);
    if (separator.other_text) model.SetSeparatorText(*separator.other_text);
  }
  if (options.decimals) {
    // One count is given to the X, Y and Z decimals alike, as typed text.
    for (const int node : {field_node::kXDecimals, field_node::kYDecimals, field_node::kZDecimals})
      model.AcceptTypedValue(node, std::to_string(*options.decimals));
  }
  if (options.header) model.SetIncludeHeader(*options.header);
  if (options.blocks) model.SetBlockNames(*options.blocks);
  if (options.extension) model.SetDataFileExtension(ExtensionOfOption(*options.extension));
  ApplyOutputOptions(options, model);
  return std::nullopt;
}

}  // namespace quorvex
