#include "support/scratch_mounts.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorvex::testing {

ScratchMount::~ScratchMount() {
  // Detached, so that a file a failed test left open cannot keep the folder from going.
  if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
}

TmpfsMount::TmpfsMount(const std::string& size, bool read_only) {
  const std::string options = "size=" + size + ",mode=0755";
  const unsigned long flags = MS_NOSUID | MS_NODEV | (read_only ? MS_RDONLY : 0);
  mounted_ = mount("tmpfs", dir_.path().c_str(), "tmpfs", flags, options.c_str()) == 0;
  if (!mounted_) {
    why_not_ = "cannot mount a tmpfs here (";
    why_not_.append(std::strerror(errno));
    why_not_.append("); mounting needs root");
  }
}

FatMount::FatMount() {
  const std::string image = image_dir_.File("fat.img");
  // The folders are our own temporary ones, without quotes or blanks in their names.
  const std::string make = "truncate -s 8M " + image + " && PATH=$PATH:/usr/sbin:/sbin mkfs.vfat " +
                           image + " >/dev/null";
  const std::string mount =
      "fusefat -o rw+ " + image + " " + dir_.path().string() + " >/dev/null 2>&1";
  mounted_ = std::system(make.c_str()) == 0 && std::system(mount.c_str()) == 0;
  if (!mounted_)
    why_not_ = "cannot mount a FAT image here (needs dosfstools, fusefat and /dev/fuse)";
}

FatMount::~FatMount() {
  // Where the process may not unmount, FUSE's own tool may.
  if (mounted_ && umount2(dir_.path().c_str(), MNT_DETACH) != 0) {
    const std::string unmount = "fusermount -u -z " + dir_.path().string() + " >/dev/null 2>&1";
    if (std::system(unmount.c_str()) != 0) return;
  }
  mounted_ = false;
}

}  // namespace quorvex::testing
