#include "dxf_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "file_time.h"
#include "mapped_file.h"
#include "regular_file.h"
#include "text_util.h"

namespace quorvex {
namespace {

// UTF-16 text (after its byte-order mark) as UTF-8; unpaired surrogates become the byte FF and
// a trailing odd byte is dropped.
std::string Utf16ToUtf8(const char* data, std::size_t size, bool big_endian) {
  std::string out;
  out.reserve(size);
  auto unit_at = [&](std::size_t i) -> char16_t {
    const auto a = static_cast<unsigned char>(data[i]), b = static_cast<unsigned char>(data[i + 1]);
    return static_cast<char16_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  };
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const char16_t unit = unit_at(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < size) {
      const char16_t low = unit_at(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (low - 0xDC00), out);
        i += 2;
        continue;
      }
    }
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      out.push_back('\xFF');
    } else {
      AppendUtf8(unit, out);
    }
  }
  return out;
}

struct LineEnds {
  std::int64_t lf = 0, cr = 0, crlf = 0;
};

// Counts LF and CR, and with `kPairs` the CR LF pairs too. The blocks are short enough for 8-bit
// counters, with which the compiler compares 16 bytes at a time: on the 100 MB drawing the count
// takes half the time of a loop with 64-bit counters, page faults of the first touch included
// (December 2025). Without the pairs, mapping and counting the 214 MB mixed drawing takes 40 ms
// against 49 ms (December 2026).
template <bool kPairs>
LineEnds CountLineEnds(const char* data, std::size_t size) {
  LineEnds ends;
  if (size == 0) return ends;
  // Every byte but the last is looked at together with the next one, for the CR LF pairs.
  for (std::size_t i = 0; i + 1 < size;) {
    const std::size_t block = std::min<std::size_t>(255, size - 1 - i);
    std::uint8_t lf = 0, cr = 0, crlf = 0;
    for (std::size_t k = i; k < i + block; ++k) {
      const bool is_cr = data[k] == '\r';
      lf = static_cast<std::uint8_t>(lf + (data[k] == '\n'));
      cr = static_cast<std::uint8_t>(cr + is_cr);
      if constexpr (kPairs)
        crlf = static_cast<std::uint8_t>(crlf + (is_cr & (data[k + 1] == '\n')));
    }
    ends.lf += lf;
    ends.cr += cr;
    ends.crlf += crlf;
    i += block;
  }
  ends.lf += data[size - 1] == '\n';
  ends.cr += data[size - 1] == '\r';
  return ends;
}

// CountLineEnds over `threads` stretches of the text at once, a CR LF across two of them included.
template <bool kPairs>
LineEnds CountLineEndsOn(const char* data, std::size_t size, unsigned threads) {
  if (threads <= 1 || size < threads) return CountLineEnds<kPairs>(data, size);
  const std::size_t stretch = size / threads;
  std::vector<LineEnds> counts(threads);
  const auto count = [&](unsigned i) {
    const std::size_t from = i * stretch;
    counts[i] = CountLineEnds<kPairs>(data + from, i + 1 == threads ? size - from : stretch);
  };
  std::vector<std::thread> helpers;
  for (unsigned i = 1; i < threads; ++i) {
    try {
      helpers.emplace_back(count, i);
    } catch (const std::system_error&) {
      count(i);
    }
  }
  count(0);
  for (std::thread& helper : helpers)
    helper.join();
  LineEnds ends;
  for (unsigned i = 0; i < threads; ++i) {
    ends.lf += counts[i].lf;
    ends.cr += counts[i].cr;
    ends.crlf += counts[i].crlf;
    const std::size_t cut = i * stretch;
    if (kPairs && i > 0 && data[cut - 1] == '\r' && data[cut] == '\n') ++ends.crlf;
  }
  return ends;
}

bool StartsWith(const char* data, std::size_t size, std::string_view prefix) {
  return size >= prefix.size() && std::memcmp(data, prefix.data(), prefix.size()) == 0;
}

}  // namespace

DxfLines::~DxfLines() {
  if (reader_.joinable()) reader_.join();
}

std::unique_ptr<DxfLines> DxfLines::Load(const std::string& path, std::string& reason,
                                         const DrawingReadHook& on_read, unsigned count_threads,
                                         bool read_beside) {
  const OpenedFile file = OpenRegularFile(path);
  if (file.fd < 0) {
    reason = file.not_regular ? NotRegularFileReason(file.folder) : std::strerror(file.error);
    return nullptr;
  }
  const int fd = file.fd;
  std::unique_ptr<DxfLines> lines(new DxfLines);
  struct stat info = {};
  bool ok = fstat(fd, &info) == 0;
  if (ok && info.st_size > 0) {
    lines->mapped_ = MappedFile::Map(fd, static_cast<std::size_t>(info.st_size));
  }
  if (ok && !lines->mapped_) {
    // Empty files, files that report no size and more maps than the handler keeps are read.
    char buffer[1 << 16];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
      lines->owned_.append(buffer, static_cast<std::size_t>(n));
    ok = n == 0;
  }
  if (!ok) reason = std::strerror(errno);
  close(fd);
  if (!ok) return nullptr;
  if (on_read) {
    const std::string_view bytes =
        lines->mapped_ ? std::string_view(lines->mapped_->data(), lines->mapped_->size())
                       : std::string_view(lines->owned_);
    const DrawingFile drawing{bytes, ModifiedNanoseconds(info)};
    try {
      if (read_beside) lines->reader_ = std::thread([on_read, drawing] { on_read(drawing); });
    } catch (const std::system_error&) {
      read_beside = false;
    }
    if (!read_beside) on_read(drawing);
  }
  const std::size_t size = lines->mapped_ ? lines->mapped_->size() : lines->owned_.size();
  lines->Index(size >= kParallelCountSize ? count_threads : 1);
  return lines;
}

std::unique_ptr<DxfLines> DxfLines::FromText(std::string_view text, unsigned count_threads) {
  std::unique_ptr<DxfLines> lines(new DxfLines);
  lines->owned_.assign(text);
  lines->Index(count_threads);
  return lines;
}

void DxfLines::Index(unsigned count_threads) {
  const char* data = mapped_ ? mapped_->data() : owned_.data();
  std::size_t size = mapped_ ? mapped_->size() : owned_.size();
  if (StartsWith(data, size, "\xFF\xFE") || StartsWith(data, size, "\xFE\xFF")) {
    byte_order_mark_ = UnicodeMark::kUtf16;
    if (reader_.joinable()) reader_.join();  // it reads the bytes that the decoded text replaces
    const bool big_endian = data[0] == '\xFE';
    std::string decoded = Utf16ToUtf8(data + 2, size - 2, big_endian);
    owned_.swap(decoded);
    mapped_.reset();
    data = owned_.data();
    size = owned_.size();
  } else if (StartsWith(data, size, "\xEF\xBB\xBF")) {
    byte_order_mark_ = UnicodeMark::kUtf8;
    data += 3;
    size -= 3;
  }
  begin_ = data;
  end_ = data + size;

  // A file whose first line ends in an LF most likely has no CR at all, and then every line end
  // is an LF: the LFs are counted without the pairs, and the CRs only to see that none is there.
  const char* const first_end =
      std::find_if(begin_, end_, [](char c) { return c == '\n' || c == '\r'; });
  LineEnds ends;
  if (first_end != end_ && *first_end == '\n')
    ends = CountLineEndsOn<false>(begin_, size, count_threads);
  if (first_end == end_ || *first_end == '\r' || ends.cr != 0)
    ends = CountLineEndsOn<true>(begin_, size, count_threads);
  cr_ = ends.cr != 0;
  lone_cr_ = ends.cr != ends.crlf;
  const std::int64_t breaks = ends.lf + ends.cr - ends.crlf;
  const bool ends_with_break = size > 0 && (end_[-1] == '\n' || end_[-1] == '\r');
  count_ = size == 0 ? 0 : breaks + (ends_with_break ? 0 : 1);
}

bool DxfLines::Changed() const {
  return mapped_ && mapped_->Changed();
}

}  // namespace quorvex
