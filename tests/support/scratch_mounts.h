#pragma once

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace quorvex::testing {

/// A small file system mounted on a fresh folder for the life of the object, to meet a full
/// disk, a read-only file system or one without hard links for real. Only a process that may
/// mount (root, as in CI) gets one; others skip the test with `why_not`.
class ScratchMount {
 public:
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why_not() const { return why_not_; }
  const std::filesystem::path& path() const { return dir_.path(); }
  std::string File(const std::string& name) const { return dir_.File(name); }

 protected:
  ScratchMount() = default;
  ~ScratchMount();

  TempDir dir_;
  bool mounted_ = false;
  std::string why_not_;
};

/// A tmpfs of `size` as mount(8) takes it ("1m"), read-only with `read_only`.
class TmpfsMount : public ScratchMount {
 public:
  explicit TmpfsMount(const std::string& size, bool read_only = false);
};

/// A FAT file system of a few megabytes, as on a USB stick: no hard links, no ownership. Mounted
/// through FUSE with fusefat (dosfstools makes it).
class FatMount : public ScratchMount {
 public:
  FatMount();
  ~FatMount();

 private:
  TempDir image_dir_;
};

}  // namespace quorvex::testing
