// Output files that are never left half-written.
#ifndef VARNOK_OUTPUT_FILE_H
#define VARNOK_OUTPUT_FILE_H

#include <fstream>
#include <ostream>
#include <string>

// An output file that takes its name only once it is complete. It is written
// under a temporary name in its target's directory and renamed over the
// target by commit(); until then an older file of that name stays as it was.
// A temporary file that was not committed is removed with the object, also
// when an exception unwinds the writer.
//
// A target that exists and is no regular file (a device, a pipe) is written
// in place; a symbolic link is followed, so the link stays and its target is
// replaced.
class staged_file {
 public:
  explicit staged_file(const std::string &path);
  ~staged_file();
  staged_file(const staged_file &) = delete;
  staged_file &operator=(const staged_file &) = delete;

  // Creates the file to write; false, after "Error creating %s", when it
  // cannot be created.
  bool open();
  std::ostream &stream() { return out; }
  // Closes the file; false, after "Error writing %s", when a write failed.
  bool close();
  // Puts the written file in place of the target; false, after
  // "Error writing %s", when that fails.
  bool commit();

 private:
  void discard();

  std::string path;    // the target as named, for the messages
  std::string target;  // the file that is replaced
  std::string temp;    // the temporary file; empty when there is none
  std::ofstream out;
};

// Whether the paths `a` and `b` name one file: the same text, one existing
// file (through links, "." or "..", or as two links to it), or one name in
// one existing directory.
bool same_file(const std::string &a, const std::string &b);

#endif
