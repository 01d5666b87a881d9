# orvex_layer(<target> <folder> [dependencies...])
# One library per layer folder, made of every .cpp in it and in its subfolders, which hold the
# layer's internals. The include root is src/, so code names its headers by layer
# ("model/SceneState.h", "expr/compiled/RowPlan.h"). A folder without sources yet becomes an
# interface library, so the layers above it can already use its headers.
function(orvex_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# orvex_test_suite(<target> <folder> [libraries...])
# One GoogleTest executable per test folder, made of every .cpp in it.
function(orvex_test_suite target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# orvex_picture_module(<target> <sources...>)
# A module orvex-cli loads for its pictures. Only the entry point is exported: the module's copies
# of the layers stay its own. Its own imports are bound as it is loaded, so that a module that
# lacks one is refused there with a message, while the program loads it lazily: the libraries
# beneath it then bind their calls when first made, as in any program linked to them, rather than
# all of them up front.
function(orvex_picture_module target)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,-z,now)
endfunction()
