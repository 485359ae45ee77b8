// The notice printed after the version line of `varnok --version`.
#include "copyright_notice.h"

#include <iostream>

#include "settings.h"
#include "skels/copyright.h"

void print_copyright() {
  copyright_gen_class notice;
  notice.set_year(VARNOK_COPYRIGHT_YEARS);
  notice.generate_copyright(std::cout, 0);
}
