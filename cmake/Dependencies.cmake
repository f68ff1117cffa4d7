# Third-party libraries, each as an imported target.

find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_CLIENT_LIBRARY NAMES fbclient REQUIRED)
add_library(qor::firebird INTERFACE IMPORTED)
target_include_directories(qor::firebird INTERFACE ${FIREBIRD_INCLUDE_DIR})
target_link_libraries(qor::firebird INTERFACE ${FIREBIRD_CLIENT_LIBRARY})

# Spreadsheets: .xlsx writing, .xlsx reading (zip + XML) and .xls reading.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
add_library(qor::spreadsheet INTERFACE IMPORTED)
target_link_libraries(qor::spreadsheet INTERFACE
  PkgConfig::XLSXWRITER PkgConfig::LIBZIP PkgConfig::PUGIXML PkgConfig::FREEXL)
# QR codes printed on reports (libqrencode) and the other bar codes (libzint).
find_path(QRENCODE_INCLUDE_DIR qrencode.h REQUIRED)
find_library(QRENCODE_LIBRARY NAMES qrencode REQUIRED)
add_library(qor::qrencode INTERFACE IMPORTED)
target_include_directories(qor::qrencode INTERFACE ${QRENCODE_INCLUDE_DIR})
target_link_libraries(qor::qrencode INTERFACE ${QRENCODE_LIBRARY})

find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY NAMES zint REQUIRED)
add_library(qor::zint INTERFACE IMPORTED)
target_include_directories(qor::zint INTERFACE ${ZINT_INCLUDE_DIR})
target_link_libraries(qor::zint INTERFACE ${ZINT_LIBRARY})

# Raw output to character printers through the print spooler (CUPS).
find_package(Cups REQUIRED)
add_library(qor::cups INTERFACE IMPORTED)
target_link_libraries(qor::cups INTERFACE Cups::Cups)

# Password hashing (Argon2id).
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
add_library(qor::sodium INTERFACE IMPORTED)
target_link_libraries(qor::sodium INTERFACE PkgConfig::SODIUM)
# HTTPS requests and SMTP sending (libcurl built on OpenSSL); OpenSSL's cipher for the
# secrets kept in the settings.
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
add_library(qor::curl INTERFACE IMPORTED)
target_link_libraries(qor::curl INTERFACE CURL::libcurl)
add_library(qor::crypto INTERFACE IMPORTED)
target_link_libraries(qor::crypto INTERFACE OpenSSL::Crypto)

# The HTTPS server of the tests (Debian builds it as a library with OpenSSL, zlib and
# brotli support; its header must see the same definitions).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(qor::httplib INTERFACE IMPORTED)
target_link_libraries(qor::httplib INTERFACE PkgConfig::CPPHTTPLIB OpenSSL::SSL OpenSSL::Crypto)
