/*
 * Carries out block expansion. Expand resolves the top insert's block, then ExpandCells,
 * ExpandBlock and ExpandInsert recurse through array cells, block entities and nested inserts.
 * They share the transform stack, the open-block list and the path string, each pushed before a
 * step and restored after it. Weight works out, with memoization, how much of the limit a block's
 * whole expansion takes, so ExpandBlock can refuse a block before writing any of it. Parts of one
 * drawing expand with their own objects sharing the table; HoldsAfter and Append then check and
 * merge their use of the limit, their counts and their notices.
 */
#include "engine/blocks/block_expansion.h"

#include <algorithm>
#include <string>

#include "engine/dxf_conversion.h"
#include "engine/readers/entity_readers.h"

namespace quorvex {
namespace {

// Sums and products of weights stop just past the limit: nothing beyond it needs telling apart.
std::int64_t CappedSum(std::int64_t a, std::int64_t b, std::int64_t cap) {
  // Callers pass values no larger than cap, so the result stays at cap once it is reached.
  return std::min(a + b, cap);
}

std::int64_t CappedProduct(std::int64_t count, std::int64_t weight, std::int64_t cap) {
  // Compares count with cap / weight before multiplying, so no product past the cap is formed.
  // With cap 1001 and weight 3, a count of 500 exceeds 333 and gives 1001. A weight of 0 gives 0.
  return weight != 0 && count > cap / weight ? cap : std::min(count * weight, cap);
}

std::int32_t CellCount(std::int32_t count) {
  // A row or column count below 1 still places one cell.
  return std::max<std::int32_t>(count, 1);
}

std::string_view LayerOf(std::string_view own, std::string_view placing) {
  // Entities on layer "0" take the layer of the insert that places them.
  return own == "0" ? placing : own;
}

}  // namespace

BlockExpansion::BlockExpansion(const ExpansionSettings& settings,
                               const std::atomic<bool>& cancelled)
    : limit_(settings.limit), cancelled_(cancelled) {}

// Starts base_, used_ and peak_ at what the earlier parts took, so the limit check in ExpandBlock
// sees the drawing's running total.
BlockExpansion::BlockExpansion(const BlockExpansion& drawing, std::int64_t used)
    : limit_(drawing.limit_),
      cancelled_(drawing.cancelled_),
      table_(drawing.table_),
      base_(used),
      used_(used),
      peak_(used) {}

BlockExpansion::~BlockExpansion() = default;

bool BlockExpansion::HoldsAfter(const BlockExpansion& drawing) const {
  // True when this part started from exactly what drawing took, or when its largest need above its
  // start still fits after drawing's use. For example, with limit 100, base 40, peak 90 and
  // drawing at 60: 60 + 50 > 100, so false.
  return base_ == drawing.used_ || drawing.used_ + (peak_ - base_) <= limit_;
}

std::int64_t BlockExpansion::Append(const BlockExpansion& part) {
  // Only what the part added above its own base is added.
  used_ += part.used_ - part.base_;
  expanded_ += part.expanded_;
  std::int64_t told_again = 0;
  for (std::size_t i = 0; i < part.notices_.size(); ++i) {
    const BlockNotice& notice = part.notices_[i];
    // A notice already told here is dropped, and its undecoded characters are summed into the
    // return value instead.
    if (noticed_.emplace(notice.kind, BlockNameKey(notice.name)).second) {
      notices_.push_back(notice);
      notice_replaced_.push_back(part.notice_replaced_[i]);
    } else {
      told_again += static_cast<std::int64_t>(part.notice_replaced_[i]);
    }
  }
  return told_again;
}

void BlockExpansion::ReadBlocks(DxfConversion& conversion, std::int64_t entities_line) {
  table_ = std::make_shared<const BlockTable>(BlockTable::Read(conversion, entities_line));
}

void BlockExpansion::Expand(DxfConversion& conversion, std::string_view block_name,
                            std::string_view layer, const InsertPlacement& placement) {
  // The lookup is cached per spelling. A result of -1 marks a name not in the table; it is noticed
  // at each insert but told only once.
  auto [entry, added] = top_blocks_.try_emplace(block_name, -1);
  if (added) entry->second = table_->Find(conversion.DecodeBlockName(block_name).text);
  if (entry->second < 0) {
    Notice(conversion, BlockNotice::Kind::kNotDefined, block_name);
    return;
  }
  // A limit failure names the line of this top insert.
  top_line_ = conversion.EntityLine;
  path_.assign(block_name);
  // The count difference taken after the walk is what the block wrote, even when a stop ends the
  // walk early.
  const std::int64_t counted = conversion.TotalEntityCount;
  try {
    ExpandCells(conversion, entry->second, placement, 1, layer);
  } catch (const Failure& failure) {
    // Only the limit names the insert; other failures come from the entities of a block.
    failed_in_block_ = failure.kind != Failure::Kind::kExpansionLimit;
    throw;
  }
  expanded_ += conversion.TotalEntityCount - counted;
}

void BlockExpansion::ExpandCells(DxfConversion& conversion, std::int32_t block,
                                 const InsertPlacement& placement, int level,
                                 std::string_view layer) {
  // An array of a block that writes nothing takes no time, however many cells it has; any other
  // cell counts against the limit.
  if (Weight(block, level) == 0) return;
  const TVecteur& base = (*table_)[block].base;
  for (std::int32_t row = 0; row < CellCount(placement.rows); ++row) {
    for (std::int32_t column = 0; column < CellCount(placement.columns); ++column) {
      // The stop is checked before each cell.
      if (cancelled_.load(std::memory_order_relaxed)) return;
      // Each cell pushes its own transform and pops it after, so Placed sees exactly the inserts
      // above.
      transforms_.emplace_back(placement, base, column, row);
      ExpandBlock(conversion, block, level, layer);
      transforms_.pop_back();
    }
  }
}

void BlockExpansion::ExpandBlock(DxfConversion& conversion, std::int32_t block, int level,
                                 std::string_view layer) {
  const BlockDefinition& definition = (*table_)[block];
  // A block whose whole expansion is known is refused at once when it would pass the limit;
  // below a cycle, where it is not, each block is counted as it comes.
  const std::optional<std::int64_t> whole = Weight(block, level);
  // Below a cycle only the block's own weight is known, so only that is checked. With limit 1000,
  // used 900 and a whole weight of 150: 1050 > 1000 throws before any entity is written.
  peak_ = std::max(peak_, used_ + whole.value_or(definition.weight));
  if (used_ + whole.value_or(definition.weight) > limit_) {
    throw Failure{Failure::Kind::kExpansionLimit, {}, std::to_string(limit_), top_line_};
  }
  // Only the block's own weight is taken here; nested blocks add theirs as they are expanded.
  used_ += definition.weight;
  // open_ is what lets ExpandInsert find a block placed inside itself.
  open_.push_back(block);
  const BlockContent& content = definition.content;
  for (const RecordedEntity& entity : content.entities) {
    // Each entity restarts the sequence counter and sets its own line before anything is written
    // for it.
    conversion.SequenceCounter = conversion.SequenceStart();
    conversion.EntityLine = entity.line;
    // An entity that the layer filter leaves out is neither written nor counted, and an insert
    // it leaves out is not expanded, as in the ENTITIES section.
    if (!conversion.LayerPasses(LayerOf(entity.layer, layer))) continue;
    if (entity.insert >= 0) {
      ExpandInsert(conversion, content.inserts[static_cast<std::size_t>(entity.insert)], level,
                   layer);
      continue;
    }
    for (std::size_t i = entity.first_line; i < entity.first_line + entity.line_count; ++i) {
      const RecordedLine& line = content.lines[i];
      conversion.WriteComputedPoint(Placed(line.point), line.handle, LayerOf(line.layer, layer),
                                    line.entity_type, path_, line.text);
    }
    if (entity.kind >= 0) conversion.CountEntity(entity.kind);
  }
  // A block recorded with a failure writes the entities before it, then fails the conversion with
  // that failure.
  if (content.failure) {
    conversion.AdjustUndecodedCount(content.failure_undecoded);
    throw *content.failure;
  }
  open_.pop_back();
}

void BlockExpansion::ExpandInsert(DxfConversion& conversion, const RecordedInsert& insert,
                                  int level, std::string_view parent_layer) {
  const std::string_view layer = LayerOf(insert.layer, parent_layer);
  // The path grows by "/name" for this insert and is cut back after, whichever branch is taken.
  const std::size_t path_size = path_.size();
  path_.push_back('/');
  path_.append(insert.name);
  if (conversion.EntityChecked(entity_node::kBlocks)) {
    const DecodedText name = conversion.DecodeBlockName(insert.name);
    if (conversion.BlockPasses(name.text)) {
      WriteInsertLine(conversion, Placed(insert.point), insert.handle, layer, path_, name,
                      insert.text);
    }
  }
  // Undefined, self-containing and too-deep inserts have already written their own line above, but
  // are not expanded.
  if (insert.block < 0) {
    Notice(conversion, BlockNotice::Kind::kNotDefined, insert.name);
  } else if (std::find(open_.begin(), open_.end(), insert.block) != open_.end()) {
    Notice(conversion, BlockNotice::Kind::kContainsItself, insert.name);
  } else if (level == kExpansionLevels) {
    Notice(conversion, BlockNotice::Kind::kTooDeep, insert.name);
  } else {
    ExpandCells(conversion, insert.block, insert.placement, level + 1, layer);
  }
  path_.resize(path_size);
}

TVecteur BlockExpansion::Placed(TVecteur point) const {
  // transforms_ runs outermost first, so it is walked backward to apply the innermost transform
  // first.
  for (auto transform = transforms_.rbegin(); transform != transforms_.rend(); ++transform)
    point = transform->Apply(point);
  return point;
}

std::optional<std::int64_t> BlockExpansion::Weight(std::int32_t block, int level) {
  const BlockDefinition& definition = (*table_)[block];
  // A block that reaches a cycle has no whole weight; callers then use the block's own weight.
  if (definition.reaches_cycle) return std::nullopt;
  // The level never exceeds kExpansionLevels, so each pair of block and level gets its own key.
  const std::int64_t key = std::int64_t{block} * (kExpansionLevels + 1) + level;
  if (const auto known = weights_.find(key); known != weights_.end()) return known->second;
  // Capping at limit + 1 keeps any total past the limit distinct from one exactly at it.
  const std::int64_t cap = limit_ + 1;
  std::int64_t weight = std::min(definition.weight, cap);
  if (level < kExpansionLevels) {
    for (const RecordedInsert& insert : definition.content.inserts) {
      if (insert.block < 0) continue;
      const std::int64_t cells =
          std::int64_t{CellCount(insert.placement.columns)} * CellCount(insert.placement.rows);
      // For example, an own weight of 2 and one insert of a 3 by 4 array of a block weighing 5
      // give 2 + 12 × 5 = 62.
      weight = CappedSum(weight, CappedProduct(cells, *Weight(insert.block, level + 1), cap), cap);
    }
  }
  weights_.emplace(key, weight);
  return weight;
}

void BlockExpansion::Notice(DxfConversion& conversion, BlockNotice::Kind kind,
                            std::string_view name) {
  const DecodedText decoded = conversion.DecodeBlockName(name);
  // Notices are kept apart by kind and by the name's key, so the same name can be told once under
  // each kind.
  if (!noticed_.emplace(kind, BlockNameKey(decoded.text)).second) return;
  notices_.push_back({kind, std::string(decoded.text)});
  notice_replaced_.push_back(decoded.replaced);
  // The report writes the name once.
  conversion.AdjustUndecodedCount(static_cast<std::int64_t>(decoded.replaced));
}

}  // namespace quorvex
