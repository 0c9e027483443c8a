# The browser build's third-party libraries, compiled here from the Debian sources that tools/web-sources.sh
# unpacked into UPNEST_WEB_SOURCES (emscripten's prebuilt cache has none of them, and no port may be built).
# Each is then found by the same find_package call as on a native build: a redirect file stands in for the
# package's own CMake files, so the engine's CMake lists stay as they are.
set(UPNEST_WEB_SOURCES "" CACHE PATH "Unpacked Debian sources of the third-party libraries")
if(NOT IS_DIRECTORY "${UPNEST_WEB_SOURCES}/zlib")
  message(FATAL_ERROR "UPNEST_WEB_SOURCES must name the folder tools/web-sources.sh filled")
endif()
set(web_src ${UPNEST_WEB_SOURCES})

function(upnest_web_redirect package text)
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${package}-config.cmake "${text}\n")
endfunction()

# Third-party code compiles without our warnings.
function(upnest_web_third_party target)
  target_compile_options(${target} PRIVATE -w)
endfunction()

add_library(upnest_web_zlib STATIC
  adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c infback.c inffast.c inflate.c
  inftrees.c trees.c uncompr.c zutil.c)
get_target_property(zlib_sources upnest_web_zlib SOURCES)
list(TRANSFORM zlib_sources PREPEND ${web_src}/zlib/)
set_property(TARGET upnest_web_zlib PROPERTY SOURCES ${zlib_sources})
target_include_directories(upnest_web_zlib SYSTEM PUBLIC ${web_src}/zlib)
target_compile_definitions(upnest_web_zlib PRIVATE HAVE_UNISTD_H)
upnest_web_third_party(upnest_web_zlib)

# libpng's configuration header is the one its sources ship for builds without its configure step.
set(png_config_dir ${CMAKE_BINARY_DIR}/third_party/libpng)
configure_file(${web_src}/libpng/scripts/pnglibconf.h.prebuilt ${png_config_dir}/pnglibconf.h COPYONLY)
set(png_sources png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c
  pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c)
list(TRANSFORM png_sources PREPEND ${web_src}/libpng/)
add_library(upnest_web_png STATIC ${png_sources})
target_include_directories(upnest_web_png SYSTEM PUBLIC ${web_src}/libpng ${png_config_dir})
target_compile_definitions(upnest_web_png PRIVATE PNG_ARM_NEON_OPT=0)
target_link_libraries(upnest_web_png PUBLIC upnest_web_zlib)
upnest_web_third_party(upnest_web_png)
add_library(PNG::PNG ALIAS upnest_web_png)
upnest_web_redirect(png "set(PNG_FOUND TRUE)")

# FreeType with its own CMake list, on the zlib above (its own copy would clash with it), every other
# optional dependency off (the game draws TrueType outlines only).
upnest_web_redirect(zlib "set(ZLIB_FOUND TRUE)\nset(ZLIB_LIBRARIES upnest_web_zlib)\nset(ZLIB_INCLUDE_DIRS ${web_src}/zlib)")
set(FT_DISABLE_ZLIB OFF CACHE BOOL "" FORCE)
set(SKIP_INSTALL_ALL ON)  # nothing of the browser build is installed
foreach(dependency BZIP2 PNG HARFBUZZ BROTLI)
  set(FT_DISABLE_${dependency} ON CACHE BOOL "" FORCE)
endforeach()
add_subdirectory(${web_src}/freetype ${CMAKE_BINARY_DIR}/third_party/freetype EXCLUDE_FROM_ALL)
upnest_web_third_party(freetype)
if(NOT TARGET Freetype::Freetype)
  add_library(Freetype::Freetype ALIAS freetype)
endif()
upnest_web_redirect(freetype "set(Freetype_FOUND TRUE)")

file(GLOB_RECURSE box2d_sources ${web_src}/box2d/src/*.cpp)
add_library(upnest_web_box2d STATIC ${box2d_sources})
target_include_directories(upnest_web_box2d SYSTEM PUBLIC ${web_src}/box2d/include PRIVATE ${web_src}/box2d/src)
upnest_web_third_party(upnest_web_box2d)
add_library(box2d::box2d ALIAS upnest_web_box2d)
file(READ ${web_src}/box2d/CMakeLists.txt box2d_list)
string(REGEX MATCH "VERSION ([0-9.]+)" box2d_version_text "${box2d_list}")
set(box2d_version ${CMAKE_MATCH_1})
upnest_web_redirect(box2d "set(box2d_FOUND TRUE)")
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/box2d-config-version.cmake
  "set(PACKAGE_VERSION ${box2d_version})\nset(PACKAGE_VERSION_COMPATIBLE TRUE)\n")

# Bullet's two libraries the collision world links, each from its one-file build; single precision, as
# Debian's package is built.
add_library(LinearMath STATIC ${web_src}/bullet/src/btLinearMathAll.cpp)
add_library(BulletCollision STATIC ${web_src}/bullet/src/btBulletCollisionAll.cpp)
foreach(target LinearMath BulletCollision)
  target_include_directories(${target} SYSTEM PRIVATE ${web_src}/bullet/src)
  upnest_web_third_party(${target})
endforeach()
target_link_libraries(BulletCollision PUBLIC LinearMath)
upnest_web_redirect(bullet "
set(BULLET_FOUND TRUE)
set(BULLET_DEFINITIONS \"\")
set(BULLET_ROOT_DIR \"${web_src}/bullet\")
set(BULLET_INCLUDE_DIRS src)
set(BULLET_LIBRARY_DIRS \"\")
set(BULLET_LIBRARIES BulletCollision LinearMath)")

# Debian's header-only libraries, as they are. Only their own folders are put on the include path: the
# rest of /usr/include belongs to the native C library.
set(web_headers ${CMAKE_BINARY_DIR}/third_party/include)
file(MAKE_DIRECTORY ${web_headers})
foreach(header_dir glm rapidjson)
  file(CREATE_LINK /usr/include/${header_dir} ${web_headers}/${header_dir} SYMBOLIC)
endforeach()
add_library(upnest_web_glm INTERFACE)
target_include_directories(upnest_web_glm SYSTEM INTERFACE ${web_headers})
add_library(glm::glm ALIAS upnest_web_glm)
upnest_web_redirect(glm "set(glm_FOUND TRUE)")
upnest_web_redirect(rapidjson "set(RapidJSON_FOUND TRUE)\nset(RAPIDJSON_INCLUDE_DIRS ${web_headers})")
