/*
 * Maps the nodes of the entity and data trees to their words and back, through two fixed word
 * tables indexed by node number, with letter case ignored in table lookups. Data-tree words beyond
 * the record's field nodes, the caption nodes and attribute columns, are built from the tags in
 * ExtendedSettings, so DataNodeWord and DataNodeOfWord agree only when given the same `extended`.
 * The lists joined by ", " and the nearest-word helpers feed usage refusals and --help. The field
 * list is derived from kDataFieldNodes, so it offers fields alone and never their option nodes.
 */
#include "config/config_words.h"

#include <algorithm>
#include <array>

#include "config/data_nodes.h"
#include "config/nearest_word.h"
#include "engine/drawing_encoding.h"
#include "engine/export_config.h"
#include "engine/extended_settings.h"
#include "engine/text_util.h"

namespace quorvex {
namespace {

// The words joined by ", ".
template <typename Words>
std::string Joined(const Words& words) {
  // Separators go only between words: an empty range gives an empty text, and {"comma", "tab"}
  // gives "comma, tab".
  std::string list;
  for (const auto& word : words) {
    if (!list.empty()) list.append(", ");
    list.append(word);
  }
  return list;
}

// A word's position is the entity node it names, so the order must follow the entity node
// numbering; each kind's point options sit directly after the kind.
constexpr std::array<std::string_view, kEntityNodeCount> kEntityWords = {
    "points",       "circles",          "arcs",         "arcs.start",
    "arcs.end",     "arcs.center",      "ellipses",     "lines",
    "lines.start",  "lines.end",        "mtext",        "text",
    "polylines-2d", "polylines-2d.fit", "polylines-3d", "polylines-3d.fit",
    "splines",      "splines.control",  "splines.fit",  "faces",
    "faces.1",      "faces.2",          "faces.3",      "faces.4",
    "blocks"};

// A word's position is the field node it names; each data field is followed directly by its option
// nodes, each spelled as the field's word, a dot and the option key, which FieldOptionKey and the
// reader's FieldOptionsOf depend on.
constexpr std::array<std::string_view, kFieldNodeCount> kFieldWords = {"line-number",
                                                                       "line-number.prefix",
                                                                       "line-number.start",
                                                                       "x",
                                                                       "x.prefix",
                                                                       "x.decimals",
                                                                       "y",
                                                                       "y.prefix",
                                                                       "y.decimals",
                                                                       "z",
                                                                       "z.prefix",
                                                                       "z.decimals",
                                                                       "z.force-to",
                                                                       "entity-type",
                                                                       "entity-type.prefix",
                                                                       "layer",
                                                                       "layer.prefix",
                                                                       "handle",
                                                                       "handle.prefix",
                                                                       "block-name",
                                                                       "block-name.prefix",
                                                                       "text",
                                                                       "text.prefix",
                                                                       "label",
                                                                       "label.prefix",
                                                                       "label.text",
                                                                       "sequence",
                                                                       "sequence.prefix",
                                                                       "sequence.start",
                                                                       "group",
                                                                       "group.prefix",
                                                                       "group.start"};

// Both sides go through AsciiUpper, so only letter case may differ; the four-iterator std::equal
// also requires equal lengths, so "x" never matches "x.prefix".
bool SameWord(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}
// Matched in any letter case by AttributeTagOfWord, but always written in lower case by
// AttributeFieldWord.
constexpr std::string_view kAttributePrefix = "attrib:";
// Appended to a field's or attribute column's word to name its caption node.
constexpr std::string_view kCaptionKey = ".caption";

// A linear scan returning the index of the first match, which is the node or choice number because
// the tables are indexed by it.
template <std::size_t N>
std::optional<int> Find(const std::array<std::string_view, N>& words, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i)
    if (SameWord(words[i], word)) return static_cast<int>(i);
  return std::nullopt;
}

// Only the words of the data fields, in kDataFieldNodes' order: "x" is included but "x.prefix" is
// not, so FieldWordList and NearestFieldWord offer fields only.
std::array<std::string_view, kDataFieldCount> DataFieldWords() {
  std::array<std::string_view, kDataFieldCount> words;
  std::transform(kDataFieldNodes.begin(), kDataFieldNodes.end(), words.begin(),
                 [](int node) { return kFieldWords[static_cast<std::size_t>(node)]; });
  return words;
}

}  // namespace

// An index outside 0..kEntityNodeCount-1 gives an empty word instead of reading past the table.
std::string_view EntityNodeWord(int entity_node) {
  return entity_node >= 0 && entity_node < kEntityNodeCount
             ? kEntityWords[static_cast<std::size_t>(entity_node)]
             : std::string_view();
}

// The same bounds rule over 0..kFieldNodeCount-1.
std::string_view FieldNodeWord(int field_node) {
  return field_node >= 0 && field_node < kFieldNodeCount
             ? kFieldWords[static_cast<std::size_t>(field_node)]
             : std::string_view();
}

std::optional<int> EntityNodeOfWord(std::string_view word) {
  return Find(kEntityWords, word);
}

std::optional<int> FieldNodeOfWord(std::string_view word) {
  return Find(kFieldWords, word);
}

// The result is the choice's place in kSeparatorWords: "TAB" gives 3, "Other" gives 5.
std::optional<int> SeparatorOfWord(std::string_view word) {
  return Find(kSeparatorWords, word);
}

bool IsDataField(int field_node) {
  return std::find(kDataFieldNodes.begin(), kDataFieldNodes.end(), field_node) !=
         kDataFieldNodes.end();
}

bool IsKind(int entity_node) {
  return std::find(kEntityKindNodes.begin(), kEntityKindNodes.end(), entity_node) !=
         kEntityKindNodes.end();
}

// For "z.force-to" this is "force-to", the text after the first dot; a data field such as "z" has
// no dot and gives an empty key, as does an index out of range.
std::string_view FieldOptionKey(int field_node) {
  const std::string_view word = FieldNodeWord(field_node);
  const std::size_t dot = word.find('.');
  return dot == std::string_view::npos ? std::string_view() : word.substr(dot + 1);
}

// Every entity word, point options such as "arcs.start" included, since --kinds takes both.
std::string KindWordList() {
  return Joined(kEntityWords);
}

std::string CodePageList() {
  return Joined(ChoosableCodePages());
}

std::string FieldWordList() {
  return Joined(DataFieldWords());
}

std::string SeparatorWordList() {
  return Joined(kSeparatorWords);
}

std::string_view NearestKindWord(std::string_view word) {
  return NearestWord(word, kEntityWords);
}

std::string_view NearestFieldWord(std::string_view word) {
  return NearestWord(word, DataFieldWords());
}

std::string_view NearestSeparatorWord(std::string_view word) {
  return NearestWord(word, kSeparatorWords);
}

// The tag is not checked: an empty tag gives "attrib:" alone.
std::string AttributeFieldWord(std::string_view tag) {
  std::string word(kAttributePrefix);
  word.append(tag);
  return word;
}

// The prefix is compared byte by byte in upper case, so "ATTRIB: Name" gives the tag "Name",
// trimmed but in its own case. "attrib:" alone gives an empty tag rather than nullopt; refusing it
// is left to the caller, as ReadAttributeColumn does.
std::optional<std::string_view> AttributeTagOfWord(std::string_view word) {
  if (word.size() < kAttributePrefix.size()) return std::nullopt;
  for (std::size_t i = 0; i < kAttributePrefix.size(); ++i)
    if (AsciiUpper(word[i]) != AsciiUpper(kAttributePrefix[i])) return std::nullopt;
  return Trimmed(word.substr(kAttributePrefix.size()));
}

std::string DataNodeWord(int node, const ExtendedSettings& extended) {
  // Record nodes take their table word directly.
  if (IsRecordNode(node)) return std::string(FieldNodeWord(node));
  if (!IsAttributeNode(node)) {
    // Any other non-attribute node is read as a caption node, named "FIELD.caption" only when the
    // field it belongs to is a data field.
    const int field = FieldOfCaptionNode(node);
    return IsDataField(field) ? std::string(FieldNodeWord(field)) + std::string(kCaptionKey)
                              : std::string();
  }
  const std::size_t column = AttributeColumnOf(node);
  // A column index past the tags held gives an empty word, which DataNodeOfWord never matches.
  if (column >= extended.attributes.size()) return {};
  std::string word = AttributeFieldWord(extended.attributes[column].tag);
  // A column's caption node gets ".caption", its field node stays "attrib:TAG", and any other node
  // of the column gets ".prefix".
  if (IsCaptionNode(node)) {
    word.append(kCaptionKey);
  } else if (!IsAttributeField(node)) {
    word.append(".prefix");
  }
  return word;
}

std::optional<int> DataNodeOfWord(std::string_view word, const ExtendedSettings& extended) {
  // Record words are found first through the case-ignoring table lookup.
  if (const std::optional<int> node = FieldNodeOfWord(word)) return node;
  // Caption and attribute words are then rendered node by node, from the caption node of the first
  // data field up to the node after the last attribute column, and compared exactly, so
  // "attrib:Name.caption" must match in case. Empty renderings are never matched.
  const int first_caption = CaptionNodeOf(kDataFieldNodes.front());
  const int after_columns = AttributeFieldNode(extended.attributes.size());
  for (int node = first_caption; node < after_columns; ++node)
    if (!word.empty() && DataNodeWord(node, extended) == word) return node;
  return std::nullopt;
}

}  // namespace quorvex
