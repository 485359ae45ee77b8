// The notice printed after the version line of `varnok --version`.
#ifndef VARNOK_COPYRIGHT_NOTICE_H
#define VARNOK_COPYRIGHT_NOTICE_H

void print_copyright();

#endif
