# Splits the source tree into the platform, engine and screens libraries by folder,
# so that adding a file never needs an edit here.

function(qor_collect_sources)
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  set(platform "")
  set(engine "")
  set(screens "")
  foreach(f ${all_sources})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
    if(rel STREQUAL "app/main.cpp")
      continue()
    elseif(rel MATCHES "(^|/)(screens|forms|widgets)/")
      list(APPEND screens ${f})
    elseif(rel MATCHES "^platform/")
      list(APPEND platform ${f})
    else()
      list(APPEND engine ${f})
    endif()
  endforeach()
  set(QOR_PLATFORM_SOURCES ${platform} PARENT_SCOPE)
  set(QOR_ENGINE_SOURCES ${engine} PARENT_SCOPE)
  set(QOR_SCREENS_SOURCES ${screens} PARENT_SCOPE)
endfunction()

# The DDL and seed scripts of the three databases travel inside the program
# as Qt resources under ":/schema/...".
function(qor_add_schema_resources target)
  file(GLOB_RECURSE schema_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/schema/*.sql)
  qt_add_resources(${target} qor_schema
    PREFIX "/"
    BASE ${CMAKE_SOURCE_DIR}
    FILES ${schema_files})
endfunction()
