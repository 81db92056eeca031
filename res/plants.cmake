# Plant and decoration models: the mesh tables, generated as one C++ source
# compiled into the core library, and the plant pictures (TLMX 2000 + N).

add_executable(tidelume_gen_plant_meshes ${CMAKE_SOURCE_DIR}/tools/gen_plants_meshes.cpp)
target_compile_options(tidelume_gen_plant_meshes PRIVATE ${TIDELUME_WARNINGS})
target_include_directories(tidelume_gen_plant_meshes PRIVATE ${CMAKE_SOURCE_DIR})
set(TIDELUME_PLANT_MESHES_CPP ${TIDELUME_GEN_DIR}/plant_meshes.cpp)
add_custom_command(
  OUTPUT ${TIDELUME_PLANT_MESHES_CPP}
  COMMAND tidelume_gen_plant_meshes ${TIDELUME_PLANT_MESHES_CPP}
  DEPENDS tidelume_gen_plant_meshes
  COMMENT "Generating plant mesh tables"
  VERBATIM)
list(APPEND TIDELUME_EMBEDDED_CPP ${TIDELUME_PLANT_MESHES_CPP})

add_executable(tidelume_gen_plants2_meshes ${CMAKE_SOURCE_DIR}/tools/gen_plants2_meshes.cpp)
target_compile_options(tidelume_gen_plants2_meshes PRIVATE ${TIDELUME_WARNINGS})
target_include_directories(tidelume_gen_plants2_meshes PRIVATE ${CMAKE_SOURCE_DIR})
set(TIDELUME_PLANTS2_MESHES_CPP ${TIDELUME_GEN_DIR}/plants2_meshes.cpp)
add_custom_command(
  OUTPUT ${TIDELUME_PLANTS2_MESHES_CPP}
  COMMAND tidelume_gen_plants2_meshes ${TIDELUME_PLANTS2_MESHES_CPP}
  DEPENDS tidelume_gen_plants2_meshes
  COMMENT "Generating the second plant family's mesh tables"
  VERBATIM)
list(APPEND TIDELUME_EMBEDDED_CPP ${TIDELUME_PLANTS2_MESHES_CPP})

add_executable(tidelume_gen_plant_pictures ${CMAKE_SOURCE_DIR}/tools/gen_plants_pictures.cpp)
target_compile_options(tidelume_gen_plant_pictures PRIVATE ${TIDELUME_WARNINGS})
set(TIDELUME_PLANT_PICTURE_DIR ${TIDELUME_GEN_DIR}/plants)
set(TIDELUME_PLANT_PICTURES "")
foreach(number 0 2 3 4 5 8 9 12 13 15 16 17)
  list(APPEND TIDELUME_PLANT_PICTURES ${TIDELUME_PLANT_PICTURE_DIR}/cao${number}.bmp)
endforeach()
add_custom_command(
  OUTPUT ${TIDELUME_PLANT_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDELUME_PLANT_PICTURE_DIR}
  COMMAND tidelume_gen_plant_pictures ${TIDELUME_PLANT_PICTURE_DIR}
  DEPENDS tidelume_gen_plant_pictures
  COMMENT "Painting plant pictures"
  VERBATIM)
foreach(number 0 2 3 4 5 8 9 12 13 15 16 17)
  math(EXPR id "2000 + ${number}")
  tidelume_resource(TLMX ${id} ${TIDELUME_PLANT_PICTURE_DIR}/cao${number}.bmp)
endforeach()
