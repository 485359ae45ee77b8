# Templates compiled by skelgen into classes (skels/<name>.h, skels/<name>.cpp
# in the build tree). Adding a template: put its text in src/skels/ and its
# name in VARNOK_SKELS.
set(VARNOK_SKELS)
set(VARNOK_SKEL_SOURCES)
set(VARNOK_SKEL_DIR ${CMAKE_BINARY_DIR}/gen)
