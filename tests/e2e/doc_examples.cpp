// The examples of docs/description.md and docs/generated-api.md, run as the
// text shows them. Each fenced block whose language is vnk, c, h or console
// names its example after the language (```vnk tally):
//
//   vnk NAME      the description, known to the transcripts as NAME.vnk;
//                 the blocks of NAME/VARIANT make another program on it
//   c NAME        the example's main; an example without one uses `c default`
//   h NAME        lines that the header varnok writes for NAME holds
//   console NAME  a transcript: "$ " lines are commands, the lines up to the
//                 next command their output. `cat F` lays down the file F with
//                 the lines shown; `echo $?` shows the status of the command
//                 before it (0 when not shown); `varnok ...` runs the tool
//                 (its two streams together); `cc ...` compiles the
//                 example's program (no output), its -D options given to
//                 every compiler build and its -o naming the program; any
//                 other command runs the example's program, whose lines that
//                 begin with the command and ":" are its standard error, the
//                 others its standard output.
//
// The program is built from the description with the options of the
// transcript's varnok command that writes the parser (none when there is
// none) and the -D options of its cc command in every compiler mode of the
// harness, and runs each command.
#include <map>
#include <string>
#include <vector>

#include "e2e/program_harness.h"

namespace {

struct Command {
  int line;                        // in the document
  std::vector<std::string> words;  // the command, split as the shell would
  std::string output;              // the lines that follow it
  int status = 0;                  // from a following `echo $?`
};

struct Example {
  std::string doc;
  std::string name;
  std::string file;  // NAME.vnk, the base name's for NAME/VARIANT
  int line = 0;      // of its description
  std::string description;
  std::string main_c;
  std::vector<std::string> header_lines;
  std::vector<Command> commands;
};

// Blanks and tabs apart, quotes as in the shell (no escapes inside them).
std::vector<std::string> split_words(const std::string &s, bool &ok) {
  std::vector<std::string> words;
  std::string w;
  bool in_word = false;
  ok = true;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ' || c == '\t') {
      if (in_word) words.push_back(w);
      w.clear();
      in_word = false;
    } else if (c == '\'' || c == '"') {
      size_t end = s.find(c, i + 1);
      if (end == std::string::npos) {
        ok = false;
        return words;
      }
      w += s.substr(i + 1, end - i - 1);
      i = end;
      in_word = true;
    } else {
      w += c;
      in_word = true;
    }
  }
  if (in_word) words.push_back(w);
  return words;
}

std::string collapse(const std::string &s) {
  std::string r;
  for (char c : s) {
    if (c == ' ' || c == '\t') {
      if (!r.empty() && r.back() != ' ') r += ' ';
    } else {
      r += c;
    }
  }
  while (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

std::string doc_path(const std::string &doc) {
  return std::string(VARNOK_SRC_DIR) + "/docs/" + doc;
}

// Every example of one document; a malformed block is reported as a failure.
std::vector<Example> read_examples(const std::string &doc, std::vector<std::string> &faults) {
  std::vector<std::string> lines = e2e::split_lines(e2e::read_file(doc_path(doc)));
  std::map<std::string, Example> by_name;
  std::vector<std::string> order;
  std::string default_main;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, 3, "```") != 0) continue;
    const int at = static_cast<int>(i) + 1;
    bool ok;
    std::vector<std::string> info = split_words(lines[i].substr(3), ok);
    std::vector<std::string> body;
    for (++i; i < lines.size() && lines[i] != "```"; ++i) body.push_back(lines[i]);
    if (info.empty()) continue;
    const std::string &lang = info[0];
    if (lang != "vnk" && lang != "c" && lang != "h" && lang != "console") continue;
    const std::string where = doc + ":" + std::to_string(at);
    if (info.size() != 2) {
      faults.push_back(where + ": a " + lang + " block names no example");
      continue;
    }
    const std::string &name = info[1];
    std::string text;
    for (const std::string &l : body) text += l + "\n";
    if (lang == "c" && name == "default") {
      default_main = text;
      continue;
    }
    if (!by_name.count(name)) order.push_back(name);
    Example &ex = by_name[name];
    ex.doc = doc;
    ex.name = name;
    if (lang == "vnk") {
      if (!ex.description.empty()) faults.push_back(where + ": a second description of " + name);
      ex.description = text;
      ex.line = at;
    } else if (lang == "c") {
      ex.main_c = text;
    } else if (lang == "h") {
      for (const std::string &l : body)
        if (!collapse(l).empty()) ex.header_lines.push_back(collapse(l));
    } else {
      for (size_t k = 0; k < body.size(); ++k) {
        const int line = at + 1 + static_cast<int>(k);
        if (body[k].compare(0, 2, "$ ") == 0) {
          Command c;
          c.line = line;
          c.words = split_words(body[k].substr(2), ok);
          if (!ok || c.words.empty())
            faults.push_back(doc + ":" + std::to_string(line) + ": cannot split the command");
          if (c.words == std::vector<std::string>{"echo", "$?"}) {
            if (ex.commands.empty() || k + 1 >= body.size()) {
              faults.push_back(doc + ":" + std::to_string(line) + ": a lone echo $?");
            } else {
              ex.commands.back().status = std::atoi(body[k + 1].c_str());
              ++k;
            }
            continue;
          }
          ex.commands.push_back(c);
        } else if (ex.commands.empty()) {
          faults.push_back(doc + ":" + std::to_string(line) + ": output before any command");
        } else {
          ex.commands.back().output += body[k] + "\n";
        }
      }
    }
  }
  std::vector<Example> examples;
  for (const std::string &name : order) {
    Example ex = by_name[name];
    // NAME/VARIANT: another program on the description of NAME.
    const std::string base = name.substr(0, name.find('/'));
    ex.file = base + ".vnk";
    if (base != name && ex.description.empty() && by_name.count(base)) {
      ex.description = by_name[base].description;
      ex.line = by_name[base].line;
    }
    if (ex.description.empty()) {
      faults.push_back(doc + ": example " + name + " has no description");
      continue;
    }
    if (ex.main_c.empty()) ex.main_c = default_main;
    examples.push_back(ex);
  }
  return examples;
}

std::vector<Example> all_examples() {
  std::vector<Example> all;
  for (const char *doc : {"description.md", "generated-api.md"}) {
    std::vector<std::string> faults;
    std::vector<Example> examples = read_examples(doc, faults);
    if (examples.empty()) faults.push_back(std::string(doc) + ": no example");
    all.insert(all.end(), examples.begin(), examples.end());
    for (const std::string &f : faults) {
      Example broken;
      broken.doc = doc;
      broken.name = "fault";
      broken.description = f;  // reported by the test
      broken.line = -1;
      all.push_back(broken);
    }
  }
  return all;
}

// Names the example in a failure report.
void PrintTo(const Example &ex, std::ostream *os) {
  *os << ex.doc << ":" << ex.line << " " << ex.name;
}

class DocExamples : public testing::TestWithParam<Example> {};

bool is_varnok(const Command &c) { return c.words[0] == "varnok"; }

// The -D options of a `cc` command, quoted for the shell, and the program
// its -o names (empty without one).
std::string compile_defines(const Command &c, std::string &output_name) {
  std::string defines;
  for (size_t k = 1; k < c.words.size(); ++k) {
    if (c.words[k].compare(0, 2, "-D") == 0)
      defines += (defines.empty() ? "" : " ") + e2e::sh_quote(c.words[k]);
    else if (c.words[k] == "-o" && k + 1 < c.words.size())
      output_name = c.words[++k];
  }
  return defines;
}

TEST_P(DocExamples, RunAsTheTextShows) {
  const Example &ex = GetParam();
  ASSERT_NE(ex.line, -1) << ex.description;
  std::string id = ex.doc.substr(0, ex.doc.find('.')) + "_" + ex.name;
  for (char &c : id)
    if (c == '/') c = '_';
  const std::string dir = e2e::fresh_dir("docs/" + id);
  e2e::write_file(dir + "/" + ex.file, ex.description);

  std::vector<std::pair<std::string, std::string>> files;
  std::vector<std::string> flags;
  std::vector<e2e::Row> rows;
  std::string command, defines, compiled;
  for (const Command &c : ex.commands) {
    const std::string where = ex.doc + ":" + std::to_string(c.line);
    if (c.words[0] == "cc") {
      EXPECT_EQ(c.output, "") << where << ": a compile shows no output";
      defines = compile_defines(c, compiled);
    } else if (c.words[0] == "cat" && c.words.size() == 2) {
      files.emplace_back(c.words[1], c.output);
      e2e::write_file(dir + "/" + c.words[1], c.output);
    } else if (is_varnok(c)) {
      std::vector<std::string> args(c.words.begin() + 1, c.words.end());
      const e2e::Result r = e2e::varnok(args, "", dir);
      EXPECT_EQ(r.err + r.out, c.output) << where;
      EXPECT_EQ(r.status, c.status) << where;
      // The command that writes the parser gives the program's options.
      bool preview = false;
      for (const std::string &a : args) preview = preview || a.compare(0, 7, "--show-") == 0;
      if (r.status == 0 && !preview) {
        flags.clear();
        for (size_t k = 0; k < args.size(); ++k) {
          if (args[k] == "-i")
            ++k;
          else
            flags.push_back(args[k]);
        }
      }
    } else {
      if (command.empty()) command = c.words[0];
      EXPECT_EQ(c.words[0], command) << where << ": one program per example";
      std::string out, err;
      for (const std::string &l : e2e::split_lines(c.output))
        (l.compare(0, command.size() + 1, command + ":") == 0 ? err : out) += l + "\n";
      rows.emplace_back(where, std::vector<std::string>(c.words.begin() + 1, c.words.end()),
                        c.status, out, err, "", files);
    }
  }
  if (rows.empty() && ex.header_lines.empty()) return;

  const std::string work = "docs_" + id;
  e2e::Program program(work, ex.description, flags, ex.main_c, rows.empty());
  if (!command.empty()) program.command = command;
  if (!compiled.empty()) {
    EXPECT_EQ(compiled, command) << ex.doc << ", example " << ex.name << ": cc -o names "
                                 << compiled << ", the transcript runs " << command;
  }
  program.cflags = defines;
  e2e::check_program(program, rows);
  if (ex.header_lines.empty()) return;
  std::vector<std::string> header;
  for (const std::string &l : e2e::split_lines(
           e2e::read_file(std::string(VARNOK_WORK_DIR) + "/programs/" + work + "/cmdline.h")))
    header.push_back(collapse(l));
  for (const std::string &want : ex.header_lines) {
    bool found = false;
    for (const std::string &l : header) found = found || l.find(want) != std::string::npos;
    EXPECT_TRUE(found) << ex.doc << ", example " << ex.name << ": the header has no line with\n"
                       << want;
  }
}

std::string example_name(const testing::TestParamInfo<Example> &info) {
  std::string n = (info.param.doc == "description.md" ? "description_" : "api_") + info.param.name;
  for (char &c : n)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  if (info.param.line == -1) n += "_" + std::to_string(info.index);
  return n;
}

INSTANTIATE_TEST_SUITE_P(Docs, DocExamples, testing::ValuesIn(all_examples()), example_name);

}  // namespace
