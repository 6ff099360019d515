# cadre_folder_library(<target> [EXCLUDE <regex>] DEPS <targets...>)
# A static library of every .cpp file in the calling folder (new files are
# picked up without editing the list), compiled with hidden visibility for
# linking into the plug-in.
function(cadre_folder_library target)
  cmake_parse_arguments(L "" "EXCLUDE" "DEPS;SOURCES" ${ARGN})
  if(L_SOURCES)
    set(sources ${L_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(L_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX "${L_EXCLUDE}")
    endif()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${CADRE_HIDDEN_FLAGS})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
endfunction()
