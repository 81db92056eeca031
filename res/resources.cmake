# Embedded resources: every entry is (type, id, file). Generators in tools/
# write the files into ${TIDELUME_GEN_DIR}; tools/embed.cpp turns the list into
# one C++ source holding each file deflated (resources of type "TLMX" are
# scrambled on their way out, into the ".ad" files).
#
# Adding an asset is one tidelume_resource() line, plus its generator output.

add_executable(tidelume_embed ${CMAKE_SOURCE_DIR}/tools/embed.cpp)
target_link_libraries(tidelume_embed PRIVATE ZLIB::ZLIB)

set(TIDELUME_RESOURCE_ARGS "")
set(TIDELUME_RESOURCE_FILES "")
macro(tidelume_resource TYPE ID FILE)
  list(APPEND TIDELUME_RESOURCE_ARGS ${TYPE} ${ID} ${FILE})
  list(APPEND TIDELUME_RESOURCE_FILES ${FILE})
endmacro()

# Generators register their outputs in the other res/*.cmake files.
file(GLOB TIDELUME_RESOURCE_LISTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM TIDELUME_RESOURCE_LISTS ${CMAKE_CURRENT_LIST_FILE})
foreach(list_file ${TIDELUME_RESOURCE_LISTS})
  include(${list_file})
endforeach()

# The res/*.cmake files may append generated sources of their own.
set(TIDELUME_RESOURCES_CPP ${TIDELUME_GEN_DIR}/embedded_resources.cpp)
list(APPEND TIDELUME_EMBEDDED_CPP ${TIDELUME_RESOURCES_CPP})
add_custom_command(
  OUTPUT ${TIDELUME_RESOURCES_CPP}
  COMMAND tidelume_embed ${TIDELUME_RESOURCES_CPP} ${TIDELUME_RESOURCE_ARGS}
  DEPENDS tidelume_embed ${TIDELUME_RESOURCE_FILES}
  COMMENT "Embedding resources"
  VERBATIM)

# The same list for the tests, which read every resource back against its file.
set(TIDELUME_RESOURCE_LIST ${TIDELUME_GEN_DIR}/embedded_resources.list)
string(REPLACE ";" "\n" resource_list_text "${TIDELUME_RESOURCE_ARGS}")
file(CONFIGURE OUTPUT ${TIDELUME_RESOURCE_LIST} CONTENT "${resource_list_text}\n")
