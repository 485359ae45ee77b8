/* The tool's own fixed settings. Plain macros so that both the C++ tool and
   its C command-line parser can use them. */
#ifndef VARNOK_SETTINGS_H
#define VARNOK_SETTINGS_H

/* The tool's version: its own version line and the banners of generated files. */
#define VARNOK_VERSION "1.0.0"

/* Package texts of the tool's own command line. */
#define VARNOK_PACKAGE "varnok"
#define VARNOK_PACKAGE_NAME "ZEB varnok"

/* Copyright notice printed by --version. */
#define VARNOK_COPYRIGHT_YEARS "2026"
#define VARNOK_COPYRIGHT_HOLDER "the varnok developers"
#define VARNOK_AUTHOR "the varnok developers"
#define VARNOK_LICENSE_NAME "MIT"

/* Where reports go, and the maintainer line printed after the tool's help. */
#define VARNOK_HOME_PAGE "https://varnok.example.org/"
#define VARNOK_MAINTAINER_LINE \
  "Maintained by the varnok developers; report bugs at " VARNOK_HOME_PAGE "issues"

#endif
