# The Debian package, made by `cpack -G DEB` in the build folder:
# zel_VERSION_amd64.deb. The libraries the executables link are found by
# dpkg-shlibdeps; the packages named in the dependencies are used without a
# link: the SQLite driver plugin, the Portuguese standard buttons and the
# fonts the reports name. The package has no maintainer scripts: removing it
# leaves every user's data folder as it was.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zel)
set(CPACK_PACKAGE_VENDOR "ZEL developers")
set(CPACK_PACKAGE_CONTACT "ZEL developers <zel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "automatic debit of clients' current accounts")
set(CPACK_PACKAGE_DESCRIPTION
    "ZEL is a desktop program in Brazilian Portuguese for a company that holds an
automatic-debit agreement with a bank. It registers companies and clients,
gathers debits into lots, writes each lot as a remittance file into the folder
of the bank's transfer program, processes the bank's return files, imports
clients and prints the lot's borderô, the return critique and the listings.
zel-batch runs the same jobs from the command line.")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
