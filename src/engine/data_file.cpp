/*
 * Sends DataFile's buffered lines to a DataSink or to the Replacement that takes the data file's
 * place on Close; the buffer's first spill only raises its limit.
 */
#include "data_file.h"

namespace quorvex {

DataFile::~DataFile() {
  Close();
}

bool DataFile::Create(const std::string& path) {
  open_ = replacement_.Start(path);
  return open_;
}

void DataFile::Spill() {
  // The first spill writes nothing: lines go out only once the buffer passes kBufferSize bytes.
  if (limit_ < kBufferSize) {
    // Reserved at once, never grown step by step: every step would touch fresh pages.
    buffer_.reserve(kBufferSize + (kBufferSize >> 2));
    limit_ = kBufferSize;
    return;
  }
  Flush();
}

void DataFile::Flush() {
  if (sink_) {
    sink_->Write(buffer_);
    buffer_.clear();
    return;
  }
  replacement_.Write(buffer_);
  buffer_.clear();
}

void DataFile::WriteLines(std::string_view text, std::int64_t count) {
  Flush();
  replacement_.Write(text);
  lines_ += count;
}

bool DataFile::Close() {
  if (sink_) {
    Flush();
    sink_ = nullptr;
    return true;
  }
  if (!open_) return !Failed();
  // Cleared first, so the destructor's later Close only reports Failed().
  open_ = false;
  Flush();
  return replacement_.Finish(keep_existing_);
}

}  // namespace quorvex
