// Writing the C++ class of one parsed template: its header and definition.
#ifndef VARNOK_SKELGEN_EMIT_H
#define VARNOK_SKELGEN_EMIT_H

#include <string>
#include <vector>

#include "template.h"

namespace skelgen {

struct ClassText {
  std::string header;      // skels/<name>.h
  std::string definition;  // skels/<name>.cpp
};

// Builds the class <name>_gen_class; throws TemplateError when a name is used
// as two kinds of field or cannot be a C++ member.
ClassText emit_class(const std::string &name, const std::vector<Node> &nodes);

}  // namespace skelgen

#endif
