# The frame icon, the popup menu icons and the tool cursors, painted at build
# time by tools/gen_icons.cpp.

# The software painter is shared by every picture generator.
add_library(tidelume_painter STATIC ${CMAKE_SOURCE_DIR}/tools/Painter.cpp)
target_include_directories(tidelume_painter PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tidelume_painter PRIVATE ${TIDELUME_WARNINGS})

add_executable(tidelume_gen_icons ${CMAKE_SOURCE_DIR}/tools/gen_icons.cpp)
target_compile_options(tidelume_gen_icons PRIVATE ${TIDELUME_WARNINGS})
target_link_libraries(tidelume_gen_icons PRIVATE tidelume_painter)

set(TIDELUME_ICON_DIR ${TIDELUME_GEN_DIR}/icons)
set(TIDELUME_ICON_OUTPUTS "")
foreach(entry ICON:128 ICON:133 ICON:137 ICON:175 ICON:180 ICON:232 ICON:375
              CURSOR:163 CURSOR:164 CURSOR:234)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 type)
  list(GET parts 1 id)
  string(TOLOWER ${type} prefix)
  set(file ${TIDELUME_ICON_DIR}/${prefix}_${id}.raw)
  list(APPEND TIDELUME_ICON_OUTPUTS ${file})
  tidelume_resource(${type} ${id} ${file})
endforeach()

add_custom_command(
  OUTPUT ${TIDELUME_ICON_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDELUME_ICON_DIR}
  COMMAND tidelume_gen_icons ${TIDELUME_ICON_DIR}
  DEPENDS tidelume_gen_icons
  COMMENT "Painting icons and cursors"
  VERBATIM)
