# The skin pieces of the skinned windows, the own-picture check icons and the
# tool palette's touch and camera icons, painted at build time by
# tools/gen_ui9.cpp (the painter library comes from res/icons.cmake).

add_executable(tidelume_gen_ui9 ${CMAKE_SOURCE_DIR}/tools/gen_ui9.cpp)
target_compile_options(tidelume_gen_ui9 PRIVATE ${TIDELUME_WARNINGS})
target_link_libraries(tidelume_gen_ui9 PRIVATE tidelume_painter)

set(TIDELUME_UI9_DIR ${TIDELUME_GEN_DIR}/ui9)
set(TIDELUME_UI9_OUTPUTS "")
foreach(entry BITMAP:142 BITMAP:143 BITMAP:144 BITMAP:147 BITMAP:148
              ICON:183 ICON:184 ICON:160 ICON:136)
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 type)
  list(GET parts 1 id)
  string(TOLOWER ${type} prefix)
  set(file ${TIDELUME_UI9_DIR}/${prefix}_${id}.raw)
  list(APPEND TIDELUME_UI9_OUTPUTS ${file})
  tidelume_resource(${type} ${id} ${file})
endforeach()

add_custom_command(
  OUTPUT ${TIDELUME_UI9_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDELUME_UI9_DIR}
  COMMAND tidelume_gen_ui9 ${TIDELUME_UI9_DIR}
  DEPENDS tidelume_gen_ui9
  COMMENT "Painting the window skin and the palette icons"
  VERBATIM)
