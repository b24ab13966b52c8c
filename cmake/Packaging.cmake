# The Debian package (scripts/package): cpack -G DEB gives tarvelo_<version>_<arch>.deb.
# Its library dependencies come from dpkg-shlibdeps; the Japanese font and Qt's Japanese
# texts are named here, as no library links them, and so are the libraries that read the
# inspection certificate (QR symbols, PDF pages, the serial scanner), so that the package
# says what it needs even where dpkg-shlibdeps is not run.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tarvelo")
set(CPACK_PACKAGE_CONTACT "Tarvelo developers <dev@tarvelo.jp>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wheel and tyre change check for tyre shops (Tarvelo 2005)")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarvelo developers <dev@tarvelo.jp>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n, libqt6svg6, libzxing2, libpoppler-qt6-3, libqt6serialport6"
)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary first and indents each of these lines by one blank.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tarvelo 2005 is for car owners and tyre shops in Japan who plan to change
wheels and tyres. Enter the wheels and tyres before and after the change and
the fender clearance measured at each corner; it tells whether the
speedometer stays within the vehicle-inspection band, whether the tyres stay
inside the fenders, how far each tyre moves inward, and an overall verdict.
.
The windows are in Japanese. Inputs and results are kept in local files,
results can be printed or saved as PDF, and the command-line tool
tarvelo-cli runs the same analysis for scripts and batch work.")

include(CPack)
