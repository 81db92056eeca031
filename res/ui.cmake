# The settings dialogs' pictures (types "BITMAP" and "CURSOR"), painted at
# build time by tools/gen_ui.cpp with gen_ui_fish.cpp and gen_ui_plants.cpp,
# and the tool that shows one dialog over the running tank for screenshots
# (tools/screenshot_dialogs.sh).

add_executable(tidelume_gen_ui
  ${CMAKE_SOURCE_DIR}/tools/gen_ui.cpp
  ${CMAKE_SOURCE_DIR}/tools/gen_ui_fish.cpp
  ${CMAKE_SOURCE_DIR}/tools/gen_ui_plants.cpp
  ${CMAKE_SOURCE_DIR}/platform/Rand.cpp)
target_compile_options(tidelume_gen_ui PRIVATE ${TIDELUME_WARNINGS})
# The software painter library comes from res/icons.cmake.
target_link_libraries(tidelume_gen_ui PRIVATE tidelume_painter)

set(TIDELUME_UI_PICTURES
  BITMAP 129 fish_sheet
  BITMAP 269 plant_sheet
  BITMAP 272 aquarium_background
  BITMAP 274 check_off
  BITMAP 275 check_on
  BITMAP 276 radio_on
  BITMAP 277 radio_off
  CURSOR 281 hand_cursor)

set(TIDELUME_UI_PICTURE_FILES "")
list(LENGTH TIDELUME_UI_PICTURES ui_list_length)
math(EXPR ui_last "${ui_list_length} - 1")
foreach(index RANGE 0 ${ui_last} 3)
  math(EXPR id_index "${index} + 1")
  math(EXPR name_index "${index} + 2")
  list(GET TIDELUME_UI_PICTURES ${index} ui_type)
  list(GET TIDELUME_UI_PICTURES ${id_index} ui_id)
  list(GET TIDELUME_UI_PICTURES ${name_index} ui_name)
  set(ui_file ${TIDELUME_GEN_DIR}/ui_${ui_name}.raw)
  list(APPEND TIDELUME_UI_PICTURE_FILES ${ui_file})
  tidelume_resource(${ui_type} ${ui_id} ${ui_file})
endforeach()

add_custom_command(
  OUTPUT ${TIDELUME_UI_PICTURE_FILES}
  COMMAND tidelume_gen_ui ${TIDELUME_GEN_DIR}
  DEPENDS tidelume_gen_ui
  COMMENT "Painting the settings dialogs' pictures"
  VERBATIM)

# Shows one settings dialog over the running tank and captures the screen.
add_executable(tidelume_show_dialog ${CMAKE_SOURCE_DIR}/tools/show_dialog.cpp)
target_compile_options(tidelume_show_dialog PRIVATE ${TIDELUME_WARNINGS})
target_link_libraries(tidelume_show_dialog PRIVATE tidelume_core ${X11_LIBRARIES})

# Lays each picture sheet's cells beside screenshots of their models
# (tools/compare_sheets.sh).
add_executable(tidelume_compare_sheets ${CMAKE_SOURCE_DIR}/tools/compare_sheets.cpp)
target_compile_options(tidelume_compare_sheets PRIVATE ${TIDELUME_WARNINGS})
target_link_libraries(tidelume_compare_sheets PRIVATE tidelume_core)
