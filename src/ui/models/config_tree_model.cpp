/*
 * Presents one configuration tree of a ConfigModel to Qt views as a two-level item model, with
 * top-level nodes that hold option nodes as children. Each index carries a node's datum as its
 * internal id, and FindNode maps that id back to the node, its parent and its top-level row. The
 * data tree shows two columns (caption and options) and the other tree shows one. Check states and
 * typed values go to the ConfigModel through setData. The styling setters emit dataChanged over
 * all rows so views repaint, and aboutToReset and reset must be called as a pair around any change
 * to the nodes.
 */
#include "ui/models/config_tree_model.h"

#include <string_view>

#include "config/tree_tables.h"

namespace quorvex::ui {
namespace {

constexpr int kCaptionColumn = 0;
constexpr int kOptionsColumn = 1;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

quintptr IdOf(int node) {
  return static_cast<quintptr>(node);
}

}  // namespace

ConfigTreeModel::ConfigTreeModel(ConfigModel& model, ConfigTreeId tree, QObject* parent)
    : QAbstractItemModel(parent), model_(model), tree_(tree) {}

// A child's row is its offset in its parent's children array, so a node at children.data() + 2
// gets row 2. A top-level node takes its row from place.top. An unknown node or a column out of
// range gives an invalid index.
QModelIndex ConfigTreeModel::indexOfNode(int node, int column) const {
  const NodePlace<const TreeNode> place = FindNode(nodes(), node);
  if (!place.node || column < 0 || column >= columnCount()) return {};
  const auto row =
      place.parent ? place.node - place.parent->children.data() : static_cast<qsizetype>(place.top);
  return createIndex(static_cast<int>(row), column, IdOf(node));
}

// -1 marks the root, which setData refuses.
int ConfigTreeModel::nodeAt(const QModelIndex& index) const {
  return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

void ConfigTreeModel::setIcons(const QList<QVariant>& icons) {
  icons_ = icons;
  // Only top-level rows are signalled, because data() gives a decoration only to them.
  allRowsChanged(kCaptionColumn, kCaptionColumn, {Qt::DecorationRole}, false);
}

void ConfigTreeModel::setBoldFont(const QVariant& font) {
  bold_font_ = font;
  // Option rows are skipped, because the bold font applies only to checked top-level nodes.
  allRowsChanged(kCaptionColumn, columnCount() - 1, {Qt::FontRole}, false);
}

void ConfigTreeModel::setOptionsBackground(const QVariant& brush) {
  options_background_ = brush;
  // Option rows are included, because the options column's background is shown on every row of the
  // data tree.
  if (isDataTree()) allRowsChanged(kOptionsColumn, kOptionsColumn, {Qt::BackgroundRole}, true);
}

void ConfigTreeModel::nodeChanged(int node) {
  const QModelIndex first = indexOfNode(node);
  if (!first.isValid()) return;
  emit dataChanged(first, first.siblingAtColumn(columnCount() - 1));
}

// Must be followed by reset(), or the views stay blocked in a model reset.
void ConfigTreeModel::aboutToReset() {
  beginResetModel();
}

void ConfigTreeModel::reset() {
  endResetModel();
}

QModelIndex ConfigTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (!hasIndex(row, column, parent)) return {};
  // hasIndex has already checked the row against rowCount, so indexing nodes() directly stays in
  // range.
  if (!parent.isValid())
    return createIndex(row, column, IdOf(nodes()[static_cast<std::size_t>(row)].data));
  // hasIndex checked the row against the parent's option nodes, so the parent is a top-level node.
  const TreeNode& top = *FindNode(nodes(), nodeAt(parent)).node;
  return createIndex(row, column, IdOf(top.children[static_cast<std::size_t>(row)].data));
}

QModelIndex ConfigTreeModel::parent(const QModelIndex& child) const {
  const NodePlace<const TreeNode> place = FindNode(nodes(), nodeAt(child));
  if (!place.node || !place.parent) return {};
  // The parent index always sits in the caption column, since rowCount gives children only there.
  return createIndex(static_cast<int>(place.top), kCaptionColumn, IdOf(place.parent->data));
}

int ConfigTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(nodes().size());
  if (parent.column() != kCaptionColumn) return 0;
  const NodePlace<const TreeNode> place = FindNode(nodes(), nodeAt(parent));
  // Option nodes never have children, so the tree is two levels deep at most.
  if (!place.node || place.parent) return 0;
  return static_cast<int>(place.node->children.size());
}

int ConfigTreeModel::columnCount(const QModelIndex& /*parent*/) const {
  return isDataTree() ? 2 : 1;
}

QVariant ConfigTreeModel::data(const QModelIndex& index, int role) const {
  const NodePlace<const TreeNode> place = FindNode(nodes(), nodeAt(index));
  if (!place.node) return {};
  // The entity tables are indexed by node datum; a datum outside them is shown as nothing, as
  // the data tree's texts show a node of no column.
  const int node = place.node->data;
  // The entity tree's datum indexes EntityCaptions and EntityHints, so it must stay below
  // kEntityNodeCount.
  if (node < 0 || (!isDataTree() && node >= kEntityNodeCount)) return {};
  const bool top_level = place.parent == nullptr;
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return text(place, column);
    case Qt::CheckStateRole:
      if (column != kCaptionColumn || place.node->check_type != kCheckBox) return {};
      // The value is an int so that views read it as a Qt::CheckState.
      return static_cast<int>(place.node->Checked() ? Qt::Checked : Qt::Unchecked);
    case Qt::ToolTipRole:
      return toolTip(node);
    case Qt::DecorationRole:
      return column == kCaptionColumn && top_level ? icon(place) : QVariant();
    case Qt::FontRole:
      return top_level && place.node->Checked() ? bold_font_ : QVariant();
    case Qt::BackgroundRole:
      return isDataTree() && column == kOptionsColumn ? options_background_ : QVariant();
    default:
      return {};
  }
}

QVariant ConfigTreeModel::text(const NodePlace<const TreeNode>& place, int column) const {
  const int node = place.node->data;
  if (!isDataTree()) return FromUtf8(EntityCaptions[static_cast<std::size_t>(node)]);
  if (column == kCaptionColumn) return FromUtf8(DataNodeCaption(node, model_.extended()));
  return FromUtf8(DataNodeValue(node, model_.record(), model_.extended()));
}

QVariant ConfigTreeModel::toolTip(int node) const {
  if (!isDataTree()) return FromUtf8(EntityHints[static_cast<std::size_t>(node)]);
  return FromUtf8(DataNodeHint(node, model_.extended()));
}

QVariant ConfigTreeModel::icon(const NodePlace<const TreeNode>& place) const {
  // Entity kinds show the icon of their kind index, which is their place among the kinds.
  const qsizetype number = isDataTree() ? (IsCustomDataField(place.node->data) ? 0 : 1)
                                        : static_cast<qsizetype>(place.top);
  return number < icons_.size() ? icons_[number] : QVariant();
}

bool ConfigTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const int node = nodeAt(index);
  if (node < 0) return false;
  if (role == Qt::CheckStateRole) {
    if (index.column() != kCaptionColumn) return false;
    // Any state other than Checked, PartiallyChecked included, is stored as unchecked.
    const bool on = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
    return model_.SetChecked(tree_, node, on);
  }
  if (role != Qt::EditRole || !isDataTree() || !model_.CanEditCell(node, index.column()))
    return false;
  const QByteArray text = value.toString().toUtf8();
  const TypedValueOutcome outcome = model_.AcceptTypedValue(
      node, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  // Only a refusal is reported to the user. The view takes the value only when it was stored, so
  // any other outcome is dropped silently.
  if (outcome.status == TypedValueStatus::kRefused) emit valueRefused(FromUtf8(outcome.refusal));
  return outcome.status == TypedValueStatus::kStored;
}

Qt::ItemFlags ConfigTreeModel::flags(const QModelIndex& index) const {
  const NodePlace<const TreeNode> place = FindNode(nodes(), nodeAt(index));
  if (!place.node) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsSelectable;
  if (!place.node->Has(node_state::kDisabled)) flags |= Qt::ItemIsEnabled;
  if (index.column() == kCaptionColumn && place.node->check_type == kCheckBox)
    flags |= Qt::ItemIsUserCheckable;
  if (isDataTree() && model_.CanEditCell(place.node->data, index.column()))
    flags |= Qt::ItemIsEditable;
  // This lets views skip asking option rows for children.
  if (place.parent) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

QModelIndex ConfigTreeModel::buddy(const QModelIndex& index) const {
  // Editing a caption opens the editor of its options cell when that cell is editable, and
  // otherwise the index itself is edited.
  const QModelIndex options = index.siblingAtColumn(kOptionsColumn);
  if (index.column() == kCaptionColumn && options.isValid() &&
      flags(options).testFlag(Qt::ItemIsEditable))
    return options;
  return index;
}

QVariant ConfigTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only the data tree has headers, because the entity tree's single column needs none.
  if (!isDataTree() || orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kCaptionColumn:
      return QStringLiteral("Data name");
    case kOptionsColumn:
      return QStringLiteral("Options");
    default:
      return {};
  }
}

void ConfigTreeModel::allRowsChanged(int first, int last, const QList<int>& roles,
                                     bool with_options) {
  const int rows = rowCount();
  if (rows == 0) return;
  // One signal covers all top-level rows. Option rows need one signal per parent, because a
  // dataChanged range must share a single parent.
  emit dataChanged(index(0, first), index(rows - 1, last), roles);
  if (!with_options) return;
  for (int row = 0; row < rows; ++row) {
    const QModelIndex top = index(row, kCaptionColumn);
    const int options = rowCount(top);
    if (options > 0) emit dataChanged(index(0, first, top), index(options - 1, last, top), roles);
  }
}

}  // namespace quorvex::ui
