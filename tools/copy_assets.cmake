# Files that go into the cooked folder as they are: the fonts and everything under assets/packed/.

# plumerin_copy_asset(SOURCE DESTINATION) copies one file whenever the source changes.
function(plumerin_copy_asset source destination out)
  get_filename_component(folder "${destination}" DIRECTORY)
  add_custom_command(
    OUTPUT "${destination}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${destination}"
    DEPENDS "${source}"
    VERBATIM)
  set(${out} ${${out}} "${destination}" PARENT_SCOPE)
endfunction()

set(copied_assets)
foreach(font /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "Font ${font} is missing; install fonts-quicksand and fonts-dejavu-core.")
  endif()
  get_filename_component(font_file "${font}" NAME)
  plumerin_copy_asset("${font}" "${PLUMERIN_COOKED_ASSETS_DIR}/Fonts/${font_file}" copied_assets)
endforeach()

set(packed_dir "${PROJECT_SOURCE_DIR}/assets/packed")
file(GLOB_RECURSE packed_sources CONFIGURE_DEPENDS "${packed_dir}/*")
foreach(source ${packed_sources})
  file(RELATIVE_PATH relative "${packed_dir}" "${source}")
  plumerin_copy_asset("${source}" "${PLUMERIN_COOKED_ASSETS_DIR}/${relative}" copied_assets)
endforeach()

add_custom_target(plumerin_copied_assets DEPENDS ${copied_assets})
add_dependencies(plumerin_assets plumerin_copied_assets)
