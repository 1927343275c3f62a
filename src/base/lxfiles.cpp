/*
 * Wraps the POSIX file calls the program needs: existence checks, folder creation, listings,
 * whole-file reads, crash-safe writes, and the standard folders (program, working, user data,
 * private temp). Failures come back as false, an empty string or an empty optional, never as
 * exceptions. ReadWholeFile keeps its errno in a per-thread variable that LastFileError turns into
 * text, so the text must be asked for on the same thread, before another read. WriteFileAtomic
 * first checks through MayReplaceFile and UserMayWrite, so it refuses a read-only target before
 * touching anything.
 */
#include "base/lxfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lx {

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path, uint32_t mode) {
  if (path.empty()) return false;
  if (DirectoryExists(path)) return true;
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  const size_t slash = p.find_last_of('/');
  // Parents are made first, by recursion, and stopping at slash 0 keeps the root "/" out of it.
  // For "/a/b/c/" with only /a present, /a/b is made, then /a/b/c. The parent's result is ignored:
  // DirectoryExists below has the last word.
  if (slash != std::string::npos && slash > 0) ForceDirectories(p.substr(0, slash), mode);
  if (mkdir(p.c_str(), static_cast<mode_t>(mode)) == 0) return true;
  // A mkdir that failed because another process made the folder meanwhile still counts as success
  // here.
  return DirectoryExists(p);
}

std::string RealFolder(const std::string& path) {
  // With a null buffer realpath allocates the result with malloc, hence the free below.
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return std::string();
  std::string folder = real;
  free(real);
  if (!DirectoryExists(folder)) return std::string();
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool UserMayWrite(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  // The superuser may write anything; what it made read-only still says it should not.
  if (geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  // AT_EACCESS checks with the effective user and group, as an actual open would.
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

namespace {
std::vector<std::string> ListEntries(const std::string& folder, bool wantDirs) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  // readdir gives names in no set order; the sort below makes each listing the same every time.
  while (dirent* e = readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string full = folder;
    if (!full.empty() && full.back() != '/') full += '/';
    full += name;
    // Both checks follow links, so a link to a folder lists as a sub-folder, while a broken link,
    // a socket or a device goes in neither list.
    if (wantDirs ? DirectoryExists(full) : FileExists(full)) names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

std::vector<std::string> ListSubfolders(const std::string& folder) {
  return ListEntries(folder, true);
}

std::vector<std::string> ListFiles(const std::string& folder) {
  return ListEntries(folder, false);
}

namespace {
// Per thread, so a read on one thread does not change the error text another thread sees.
thread_local int lastReadErrno = 0;

std::nullopt_t ReadFailed(int error, bool* missing) {
  lastReadErrno = error;
  // ENOTDIR means some part of the path is a file, so it counts as missing too.
  if (missing) *missing = error == ENOENT || error == ENOTDIR;
  return std::nullopt;
}
}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, bool* missing) {
  // Cleared first, so a caller sees false after a successful read.
  if (missing) *missing = false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadFailed(errno, missing);
  struct stat st {};
  // Opening a folder read-only succeeds, so folders, pipes and devices are refused here. A failed
  // fstat leaves st zeroed and errno set. A pipe leaves errno possibly 0, which becomes EINVAL.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
    close(fd);
    return ReadFailed(error ? error : EINVAL, missing);
  }
  std::string bytes;
  char buffer[65536];
  // Reads until read returns 0 instead of trusting the size from fstat, so a file that grows while
  // it is read is taken whole. Interrupted reads are retried.
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      close(fd);
      return ReadFailed(error, missing);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return bytes;
}

std::string LastFileError() {
  return std::strerror(lastReadErrno);
}

bool MayReplaceFile(const std::string& path) {
  struct stat st {};
  // A missing file may be created. Any other stat failure, such as EACCES on a parent, refuses.
  if (stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
  return UserMayWrite(path);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes) {
  if (!MayReplaceFile(path)) return false;
  struct stat target {};
  // Only a regular file passes its mode on; a new file keeps the temp file's 0644 minus the umask.
  const bool replacing = stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
  const std::string temp = path + ".tmp";
  // O_NOFOLLOW makes a link planted at the .tmp name fail the open instead of being written
  // through. O_TRUNC clears a temp file left over from an earlier failed write.
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  bool ok = !replacing || fchmod(fd, target.st_mode & 0777) == 0;
  size_t done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes counts as failure, since retrying it could loop forever.
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // The data reaches the disk before the rename, so after a crash the name holds either the old
  // file or the complete new one.
  if (ok && fsync(fd) != 0) ok = false;
  if (close(fd) != 0) ok = false;
  // The temp file sits in the target's own folder, so the rename stays within one file system and
  // replaces the target in one step.
  if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) unlink(temp.c_str());
  return ok;
}

bool DeleteFile(const std::string& path) {
  return unlink(path.c_str()) == 0;
}

std::string ProgramPath() {
  char buffer[4096];
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n));
}

std::string ProgramFolder() {
  const std::string exe = ProgramPath();
  const size_t slash = exe.find_last_of('/');
  // "/usr/bin/prog" gives "/usr/bin/". A failed readlink gives an empty path, which has no slash
  // and so gives "./".
  return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

std::string WorkingFolder() {
  char buffer[4096];
  if (!getcwd(buffer, sizeof buffer)) return std::string("./");
  std::string dir = buffer;
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string UserDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (xdg && xdg[0] == '/') {
    std::string folder = xdg;
    if (folder.back() != '/') folder += '/';
    return folder;
  }
  std::string home;
  // A relative or unset HOME falls back to the home folder in the password database.
  if (const char* env = std::getenv("HOME"); env && env[0] == '/') {
    home = env;
  } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
    home = user->pw_dir;
  }
  // Also rejects a relative pw_dir.
  if (home.empty() || home[0] != '/') return std::string();
  if (home.back() != '/') home += '/';
  return home + ".local/share/";
}

bool EnsurePrivateFolder(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  // EEXIST is accepted because the lstat check below decides whether the existing entry will do.
  // The umask can only remove bits, so a new folder never gets more than 0700.
  if (mkdir(p.c_str(), 0700) != 0 && errno != EEXIST) {
    // A missing parent: create the parents (ordinary folders), then the private one.
    const size_t slash = p.find_last_of('/');
    // The parents get ForceDirectories' default 0755; only the last folder is private.
    if (slash == std::string::npos || !ForceDirectories(p.substr(0, slash + 1)) ||
        mkdir(p.c_str(), 0700) != 0)
      return false;
  }
  struct stat st {};
  // lstat: a symbolic link planted under the name is refused, never followed.
  if (lstat(p.c_str(), &st) != 0) return false;
  // Owned by the real user and with no group or other bits. Any other existing entry is refused.
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

std::string PrivateTempFolder(const std::string& base) {
  std::string root = base;
  if (root.empty()) root = "/tmp";
  if (root.back() != '/') root += '/';
  // Base "/tmp" and uid 1000 give "/tmp/_lxvptmp-1000/": one folder per user, so users of a shared
  // base never share one.
  const std::string folder = root + "_lxvptmp-" + std::to_string(getuid()) + "/";
  return EnsurePrivateFolder(folder) ? folder : std::string();
}

}  // namespace lx
