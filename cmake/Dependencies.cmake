# Third-party libraries, each as an imported target.

find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_CLIENT_LIBRARY NAMES fbclient REQUIRED)
add_library(qor::firebird INTERFACE IMPORTED)
target_include_directories(qor::firebird INTERFACE ${FIREBIRD_INCLUDE_DIR})
target_link_libraries(qor::firebird INTERFACE ${FIREBIRD_CLIENT_LIBRARY})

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
