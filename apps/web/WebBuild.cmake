# What the browser build needs that Debian's emscripten does not give: its
# compiler must never see /usr/include (glibc's headers break it), so the
# header-only libraries come through a private include folder, and GoogleTest
# is built from Debian's sources. Included from the top CMakeLists.txt.
set(EQ_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${EQ_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${EQ_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(eq_web_nlohmann INTERFACE)
target_include_directories(eq_web_nlohmann SYSTEM INTERFACE ${EQ_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS eq_web_nlohmann)
# stb sits in a folder of its own, which is safe to use as it is.
set(EQ_STB_INCLUDE_DIR /usr/include/stb CACHE PATH "stb headers")

# The save loader relies on catching; the coroutine library is the experimental one.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# The whole-program optimiser's smallest setting: a sixth off the wasm.
# Compiling at -Oz instead of -Os gains next to nothing, so the objects stay as
# they are. The game and the programs run under node (the runner, the tools)
# link alike, so the runner's scripts play what the page ships; the tests
# relink at -O1 (tests/CMakeLists.txt).
add_link_options(-Oz)

# Programs run under node (the tests, the runner, the tools) see the real file
# system and end with their exit status.
set(EQ_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1)
find_program(EQ_NODE node REQUIRED)
# node's own fetch cannot load a .wasm from a file path.
set(CMAKE_CROSSCOMPILING_EMULATOR ${EQ_NODE} --no-experimental-fetch)

set(EQ_BENCHMARKS OFF CACHE BOOL "" FORCE)
if(EQ_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# The page's program and content package are kept gzipped (site/game.wasm.gz,
# site/content.data.gz) and unpacked by the page: most hosts send a .wasm or
# .data file as it is, and gzipped they are a third of their size. Debian: gzip.
find_program(EQ_GZIP gzip REQUIRED)
set(EQ_GZIP_FILE ${EQ_GZIP} -9 -n -f)

# eq_web_content(target site folder [depends...]): the content folder as the
# page's preloaded package, site/content.data.gz with its loader site/content.js,
# each file once; notes for people and runner scripts stay out. The font is cut
# down to the characters the renderer bakes (engine/src/render/Font.cpp's
# ranges): a tenth of its size. The JSON goes without its comments and layout
# (compact_json.py): two fifths of it. The game's page and the browser tests'
# fixture pages share the one game build; the target's EQ_STAGE property names
# the folder that was packed. Debian: fonttools (pyftsubset).
set(EQ_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(EQ_PYFTSUBSET pyftsubset REQUIRED)
set(EQ_COMPACT_JSON ${CMAKE_CURRENT_LIST_DIR}/compact_json.py)
# The compiler only strips the white space from the scripts it writes; terser
# also shortens their local names and folds their code (global names, which the
# page and the two scripts share, and every property stay). Debian: terser.
find_program(EQ_TERSER terser REQUIRED)
set(EQ_MINIFY_JS ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${EQ_TERSER} --compress --mangle --output)
set(EQ_WEB_FONT fonts/DejaVuSans.ttf)
set(EQ_WEB_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2669-266D")
function(eq_web_content target site folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*)
  set(stage ${CMAKE_CURRENT_BINARY_DIR}/${target}-stage)
  add_custom_command(OUTPUT ${site}/content.data.gz ${site}/content.js
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${folder} ${stage}
    COMMAND ${EQ_PYFTSUBSET} ${folder}/${EQ_WEB_FONT} --unicodes=${EQ_WEB_FONT_CHARACTERS} --layout-features=
            --no-hinting --output-file=${stage}/${EQ_WEB_FONT}
    COMMAND ${Python3_EXECUTABLE} ${EQ_COMPACT_JSON} ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
    COMMAND ${Python3_EXECUTABLE} ${EQ_FILE_PACKAGER} ${site}/content.data --preload ${stage}@/content
            --exclude "*.md" "*.run" --js-output=${site}/content.js
    COMMAND ${EQ_MINIFY_JS} ${site}/content.js ${site}/content.js
    COMMAND ${EQ_GZIP_FILE} ${site}/content.data
    DEPENDS ${files} ${EQ_COMPACT_JSON} ${ARGN}
    COMMENT "Packing ${folder} for the page")
  add_custom_target(${target} ALL DEPENDS ${site}/content.data.gz ${site}/content.js)
  set_target_properties(${target} PROPERTIES EQ_STAGE ${stage})
endfunction()
