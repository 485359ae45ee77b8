// Output files written under a temporary name and renamed into place.
#include "output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

staged_file::staged_file(const std::string &path_) : path(path_), target(path_) {}

staged_file::~staged_file() { discard(); }

void staged_file::discard() {
  if (out.is_open()) out.close();
  if (!temp.empty()) std::remove(temp.c_str());
  temp.clear();
}

bool staged_file::open() {
  struct stat st;
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    out.open(path, std::ios::out | std::ios::trunc);
  } else {
    mode_t mode;
    if (exists) {
      if (char *real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
      }
      mode = st.st_mode & 07777;
    } else {
      // The bits a newly created file would get.
      const mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    // The name is complete before the file exists, so that nothing can fail
    // between creating the file and noting that it must be removed.
    temp = target + ".XXXXXX";
    const int fd = ::mkstemp(&temp[0]);
    if (fd < 0) {
      temp.clear();
    } else {
      const bool ready = ::fchmod(fd, mode) == 0;
      ::close(fd);
      if (ready) out.open(temp, std::ios::out | std::ios::trunc);
    }
  }
  if (!out.is_open()) {
    discard();
    std::fprintf(stderr, "Error creating %s\n", path.c_str());
    return false;
  }
  return true;
}

bool staged_file::close() {
  out.close();
  if (out.fail()) {
    discard();
    std::fprintf(stderr, "Error writing %s\n", path.c_str());
    return false;
  }
  return true;
}

bool staged_file::commit() {
  if (temp.empty()) return true;
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    discard();
    std::fprintf(stderr, "Error writing %s\n", path.c_str());
    return false;
  }
  temp.clear();
  return true;
}

namespace {

// `path` with its directories resolved: the file itself when it exists,
// else its directory when that exists; else the text unchanged.
std::string resolved(const std::string &path) {
  if (char *real = ::realpath(path.c_str(), nullptr)) {
    std::string res = real;
    std::free(real);
    return res;
  }
  const std::string::size_type slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (char *real = ::realpath(dir.c_str(), nullptr)) {
    std::string res = std::string(real) + "/" + name;
    std::free(real);
    return res;
  }
  return path;
}

}  // namespace

bool same_file(const std::string &a, const std::string &b) {
  if (a == b) return true;
  struct stat sa, sb;
  if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return resolved(a) == resolved(b);
}
