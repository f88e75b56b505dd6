# `cpack -G DEB` in a Release build: one Debian package of the whole suite. Debian's own
# dpkg-shlibdeps finds the libraries the programs link; the rest they need at run time is
# named here: the Chinese font every window draws with and Qt's Chinese translations of its
# own dialogs.

set(CPACK_PACKAGE_NAME "${SUITE_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${SUITE_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${SUITE_DEVELOPER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chinese GB machine-element design: keys, springs, splines, gear trains, threads")
set(CPACK_PACKAGE_DESCRIPTION
    "Five desktop programs for mechanical designers, in Simplified Chinese, with the tables and formulas of the Chinese GB standards: Mecora designs standard keys and helical springs; Splinex computes involute splines; Cogalloc allocates the tooth counts of a gear train; Tripeg gives the sizes and gauges of a metric thread; Keybear checks the bearing stress of a flat key.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SUITE_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")

include(CPack)
