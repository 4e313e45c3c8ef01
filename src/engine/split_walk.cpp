#include "split_walk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "blocks/block_expansion.h"
#include "entity_parts.h"

namespace quorvex {
namespace {

// A part of the entities and, once converted, what its conversion gave.
struct Part {
  enum class State { kWaiting, kRunning, kDone };
  State state = State::kWaiting;
  const char* start = nullptr;  // nullptr: no part starts in its stretch
  const char* limit = nullptr;  // where the next part starts
  const char* end = nullptr;    // where its walk ended
  std::int64_t lines = 0;       // the lines walked
  WalkEnd walk_end = WalkEnd::kFinished;
  std::optional<Failure> failure;           // its line counted from the part's start
  bool failure_in_blocks = false;           // or its line is one of the BLOCKS section
  std::optional<BlockExpansion> expansion;  // of its inserts, when blocks are expanded
  std::string data;
  std::int64_t data_lines = 0;
  std::vector<DxfConversion::CounterMark> marks;
  std::array<std::int64_t, kEntityKindCount> entity_counts{};
  std::int64_t entities = 0;
  std::vector<std::string> tally_names;
  std::vector<std::int64_t> tally_counts;
  std::vector<std::size_t> tally_replaced;
  std::int64_t undecoded = 0;
  // Its texts met a code page that the system cannot decode, and were read as DefaultEncoding.
  bool default_encoding = false;
};

// Serves the calling thread's window while it converts a part: the positions are the part's own.
class PendingMessagesOnly final : public ProgressDisplay {
 public:
  explicit PendingMessagesOnly(ProgressDisplay& progress) : progress_(progress) {}
  void ShowAndRepaint() override {}
  void SetLabel(std::string_view) override {}
  void SetMaximum(std::int64_t) override {}
  void SetPosition(std::int64_t) override {}
  void ProcessPendingMessages() override { progress_.ProcessPendingMessages(); }

 private:
  ProgressDisplay& progress_;
};

// `data` with each marked counter moved on by the lines or entities before its part.
void SetCounters(std::string& data, const std::vector<DxfConversion::CounterMark>& marks,
                 std::int64_t line_base, std::int64_t group_base, std::string& scratch) {
  scratch.clear();
  std::size_t from = 0;
  for (const DxfConversion::CounterMark& mark : marks) {
    scratch.append(data, from, mark.end - mark.length - from);
    char digits[24];
    const std::int64_t value = mark.value + (mark.group ? group_base : line_base);
    scratch.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    from = mark.end;
  }
  scratch.append(data, from);
  data.swap(scratch);
}

class SplitWalk {
 public:
  SplitWalk(DxfConversion& whole, DataFile& data_file, const SplitWalkSetup& setup)
      : whole_(whole),
        data_file_(data_file),
        setup_(setup),
        begin_(whole.Cursor.pos),
        text_end_(whole.Lines.TextEnd()),
        part_size_(std::max<std::size_t>(setup.settings.part_size, 1)),
        parts_((static_cast<std::size_t>(text_end_ - begin_) + part_size_ - 1) / part_size_),
        expected_(begin_),
        line_base_(whole.Cursor.line) {}

  WalkEnd Run() {
    WalkEnd end = WalkEnd::kFinished;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      end = Coordinate(lock);
      stop_ = true;
    }
    abandoned_ = true;
    ready_.notify_all();
    for (std::thread& helper : helpers_)
      helper.join();
    if (failure_) throw *failure_;
    return end;
  }

 private:
  // The calling thread: writes the parts in order, converts parts while it waits for the next,
  // takes more threads as the budget frees them.
  WalkEnd Coordinate(std::unique_lock<std::mutex>& lock) {
    PendingMessagesOnly own_progress(setup_.progress);
    while (written_ < parts_.size()) {
      AddHelpers();
      Part& head = parts_[written_];
      if (head.state == Part::State::kDone) {
        lock.unlock();
        const std::optional<WalkEnd> ended = WriteHead(head, own_progress);
        lock.lock();
        if (ended) return *ended;
        ++written_;
        ready_.notify_all();
        continue;
      }
      const bool cancelled = setup_.cancelled.load();
      if (cancelled && head.state == Part::State::kWaiting) return WalkEnd::kCancelled;
      if (!cancelled && MayStart()) {
        Convert(lock, own_progress);
        continue;
      }
      ready_.wait_for(lock, std::chrono::milliseconds(10));
      lock.unlock();
      setup_.progress.ProcessPendingMessages();
      lock.lock();
    }
    return WalkEnd::kFinished;
  }

  bool MayStart() const {
    return !stop_ && next_ < parts_.size() && next_ < written_ + 2 * (1 + helpers_.size());
  }

  void AddHelpers() {
    while (helpers_.size() + 1 < parts_.size() - written_ && setup_.budget.TryTake()) {
      try {
        helpers_.emplace_back([this] { Help(); });
      } catch (const std::system_error&) {
        setup_.budget.Give();  // fewer threads give the same result
        return;
      }
    }
  }

  void Help() {
    NullProgressDisplay progress;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      ready_.wait(lock, [&] { return stop_ || next_ >= parts_.size() || MayStart(); });
      if (!MayStart() || setup_.cancelled.load()) break;
      Convert(lock, progress);
    }
    lock.unlock();
    setup_.budget.Give();
  }

  // Converts the next part, the lock released meanwhile.
  void Convert(std::unique_lock<std::mutex>& lock, ProgressDisplay& progress) {
    const std::size_t index = next_++;
    Part& part = parts_[index];
    part.state = Part::State::kRunning;
    std::string buffer = TakeBuffer();
    lock.unlock();
    part.start = index == 0 ? begin_ : StretchStart(index);
    if (part.start) {
      part.limit = text_end_;
      for (std::size_t next = index + 1; next < parts_.size(); ++next) {
        if (const char* start = StretchStart(next)) {
          part.limit = start;
          break;
        }
      }
      ConvertPart(part, part.start, std::move(buffer), progress, 0);
    }
    lock.lock();
    part.state = Part::State::kDone;
    ready_.notify_all();
  }

  const char* StretchStart(std::size_t index) const {
    const char* const from = begin_ + index * part_size_;
    return FindPartStart(
        whole_.Lines, from,
        from + std::min<std::size_t>(part_size_, static_cast<std::size_t>(text_end_ - from)));
  }

  std::string TakeBuffer() {
    if (buffers_.empty()) return {};
    std::string buffer = std::move(buffers_.back());
    buffers_.pop_back();
    return buffer;
  }

  // Converts the entities from `start` up to the part's limit into `part`, with `expansion_used`
  // of the expansion's limit counted as taken before it.
  void ConvertPart(Part& part, const char* start, std::string buffer, ProgressDisplay& progress,
                   std::int64_t expansion_used) {
    DataFile memory;
    memory.HoldInMemory();
    if (whole_.DataFileOf().LineEnd() == "\n") memory.UseLfLineEnds();
    buffer.clear();
    memory.buffer().swap(buffer);
    DxfConversion conversion(whole_.Config, whole_.Tables, whole_.Lines, memory, whole_.Format(),
                             whole_.Attributes());
    conversion.BlockFilterText = whole_.BlockFilterText;
    if (whole_.Expansion) {
      part.expansion.emplace(*whole_.Expansion, expansion_used);
      conversion.Expansion = &*part.expansion;
    }
    conversion.LayerFilterText = whole_.LayerFilterText;
    conversion.SetEncoding(setup_.encoding);
    conversion.SetSequenceStart(whole_.SequenceStart());
    conversion.LineCounter = 0;
    conversion.GroupCounter = 0;
    conversion.MarkCounters();
    conversion.Cursor = {start, 0};
    part.start = start;
    part.failure.reset();
    part.failure_in_blocks = false;
    try {
      part.walk_end =
          WalkEntities(conversion, part.limit, {setup_.cancelled, abandoned_}, progress);
    } catch (const Failure& failure) {
      part.failure = failure;
      part.failure_in_blocks = part.expansion && part.expansion->FailedInBlock();
    }
    part.end = conversion.Cursor.pos;
    part.lines = conversion.Cursor.line;
    part.data.swap(memory.buffer());
    part.data_lines = memory.lines();
    part.marks = std::move(conversion.CounterMarks);
    // Of a line that failed, the counters were written before it was taken back.
    while (!part.marks.empty() && part.marks.back().end > part.data.size())
      part.marks.pop_back();
    part.entity_counts = conversion.EntityCounts;
    part.entities = conversion.TotalEntityCount;
    part.tally_names = std::move(conversion.BlockTallyNames);
    part.tally_counts = std::move(conversion.BlockTallyCounts);
    part.tally_replaced = std::move(conversion.BlockTallyReplaced);
    part.undecoded = conversion.UndecodedCount();
    part.default_encoding = conversion.EncodingName() != setup_.encoding.name;
  }

  // Writes the head part and adds its counts; returns how the walk ends when it ends here.
  std::optional<WalkEnd> WriteHead(Part& head, ProgressDisplay& progress) {
    if (!head.start) return std::nullopt;  // its stretch lies within the part before
    BlockExpansion* const expansion = whole_.Expansion;
    if (head.start != expected_ || (expansion && !head.expansion->HoldsAfter(*expansion))) {
      // The part before ended elsewhere (it ran on past this start, or this was no entity), or
      // this one would have reached the expansion's limit elsewhere after it.
      ConvertPart(head, expected_, std::move(head.data), progress,
                  expansion ? expansion->Used() : 0);
    }
    if (!head.marks.empty()) {
      SetCounters(head.data, head.marks, whole_.LineCounter, whole_.GroupCounter, scratch_);
    }
    data_file_.WriteLines(head.data, head.data_lines);
    whole_.LineCounter += head.data_lines;
    whole_.GroupCounter += head.entities;
    for (std::size_t kind = 0; kind < head.entity_counts.size(); ++kind)
      whole_.EntityCounts[kind] += head.entity_counts[kind];
    whole_.TotalEntityCount += head.entities;
    // A name that the tally holds already was written in the report, and counted, once.
    std::int64_t undecoded = head.undecoded;
    for (std::size_t i = 0; i < head.tally_names.size(); ++i) {
      undecoded -= static_cast<std::int64_t>(head.tally_replaced[i]);
      whole_.TallyBlock({head.tally_names[i], head.tally_replaced[i]}, head.tally_counts[i]);
    }
    if (expansion) undecoded -= expansion->Append(*head.expansion);
    whole_.AddUndecoded(undecoded);
    // As one walk's decoder would from its first text in the code page on.
    if (head.default_encoding) whole_.SetEncoding(DefaultEncoding());
    const std::int64_t first_line = line_base_;
    line_base_ += head.lines;
    expected_ = head.end;
    setup_.progress.SetPosition(line_base_);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      head.data.clear();
      buffers_.push_back(std::move(head.data));
    }
    if (head.failure) {
      failure_ = std::move(head.failure);
      if (failure_->line > 0 && !head.failure_in_blocks) failure_->line += first_line;
      return WalkEnd::kFinished;
    }
    if (head.walk_end == WalkEnd::kCancelled) return WalkEnd::kCancelled;
    if (data_file_.Failed()) return WalkEnd::kFinished;  // reported when the file is closed
    return std::nullopt;
  }

  DxfConversion& whole_;
  DataFile& data_file_;
  const SplitWalkSetup& setup_;
  const char* const begin_;
  const char* const text_end_;
  const std::size_t part_size_;
  std::vector<Part> parts_;
  // Of the calling thread: where the part to write next must start, and the 0-based line there.
  const char* expected_;
  std::int64_t line_base_;
  std::string scratch_;
  std::optional<Failure> failure_;
  std::atomic<bool> abandoned_{false};

  std::mutex mutex_;  // guards what follows
  std::condition_variable ready_;
  std::size_t next_ = 0;     // the next part to convert
  std::size_t written_ = 0;  // the next part to write
  bool stop_ = false;
  std::vector<std::thread> helpers_;
  std::vector<std::string> buffers_;  // for parts to come, so that their pages are touched once
};

}  // namespace

WalkEnd WalkEntitiesSplit(DxfConversion& whole, DataFile& data_file, const SplitWalkSetup& setup) {
  return SplitWalk(whole, data_file, setup).Run();
}

}  // namespace quorvex
