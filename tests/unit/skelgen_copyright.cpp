// The copyright notice of `varnok --version`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "copyright_notice.h"
#include "settings.h"
#include "skels/copyright.h"

namespace {

// The padding follows every line break, the last one included, but does not stand before the first
// line. With three blanks the text therefore ends in a newline and three blanks.
std::string notice(const std::string &pad) {
  return "Copyright (C) " VARNOK_COPYRIGHT_YEARS "  " VARNOK_COPYRIGHT_HOLDER "\n" + pad +
         "varnok comes with NO WARRANTY, to the extent permitted by law; for the\n" + pad +
         "details read the file LICENSE that comes with its source code.\n" + pad +
         "varnok is free software: you may redistribute it under certain conditions,\n" + pad +
         "which are set out in the same file LICENSE.\n" + pad +
         "varnok is released under the " VARNOK_LICENSE_NAME " License.\n" + pad;
}

TEST(SkelgenCopyright, PrintCopyright) {
  testing::internal::CaptureStdout();
  // Expected without padding, so the notice begins every line at the left edge.
  print_copyright();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), notice(""));
}

TEST(SkelgenCopyright, IndentFollowsEveryLineBreak) {
  copyright_gen_class c;
  // Only the year is set here; the holder and the license name are expected in the output all the
  // same.
  c.set_year(VARNOK_COPYRIGHT_YEARS);
  std::ostringstream out;
  // The indent of 3 has to match the three blanks passed to notice() below.
  c.generate_copyright(out, 3);
  EXPECT_EQ(out.str(), notice("   "));
}

}  // namespace
