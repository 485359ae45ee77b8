/* Package texts of the tool's own command-line parser (cmdline.c and
   cmdline.h read them from here when HAVE_CONFIG_H is defined). */
#ifndef VARNOK_CONFIG_H
#define VARNOK_CONFIG_H

#include "settings.h"

#define PACKAGE VARNOK_PACKAGE
#define PACKAGE_NAME VARNOK_PACKAGE_NAME
#define VERSION VARNOK_VERSION

#endif
