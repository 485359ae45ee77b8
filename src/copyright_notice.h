// The notice printed after the version line of `varnok --version`.
#pragma once

void print_copyright();
