# `cpack` in a build folder makes one Debian package from the install rules. Its library
# dependencies are read off the built binary by dpkg-shlibdeps rather than listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tinctara)
set(CPACK_PACKAGE_VENDOR "The Tinctara developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Work with colour values in three notations")
set(CPACK_PACKAGE_DESCRIPTION "Takes a colour as three decimal components, one 24-bit decimal \
value or six hexadecimal digits, shows it in all three notations and in a swatch, derives a \
tuned colour with a brightness slider and appends both to sample logs in the working directory.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tinctara developers <tinctara@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text boxes' face is matched to this Japanese Gothic font when it is there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-ipafont-gothic)
include(CPack)
