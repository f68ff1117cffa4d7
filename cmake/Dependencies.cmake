# Third-party libraries, each as an imported target.

find_path(FIREBIRD_INCLUDE_DIR firebird/Interface.h REQUIRED)
find_library(FIREBIRD_CLIENT_LIBRARY NAMES fbclient REQUIRED)
add_library(qor::firebird INTERFACE IMPORTED)
target_include_directories(qor::firebird INTERFACE ${FIREBIRD_INCLUDE_DIR})
target_link_libraries(qor::firebird INTERFACE ${FIREBIRD_CLIENT_LIBRARY})
