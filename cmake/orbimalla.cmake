# Helpers shared by the CMakeLists of the engine modules, the tests and the benchmarks.

# One static library per engine module (src/engine/<nombre>), named orbimalla_<nombre>.
# Every .cpp of the folder belongs to it; headers are included as "<nombre>/file.h".
function(orbimalla_modulo nombre)
  cmake_parse_arguments(M "" "" "DEPENDE" ${ARGN})
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(orbimalla_${nombre} STATIC ${fuentes})
  target_include_directories(orbimalla_${nombre} PUBLIC ${PROJECT_SOURCE_DIR}/src/engine)
  target_link_libraries(orbimalla_${nombre} PUBLIC ${M_DEPENDE})
  set_property(GLOBAL APPEND PROPERTY ORBIMALLA_MODULOS orbimalla_${nombre})
endfunction()

# One GoogleTest executable per test folder, test_<nombre>, from every .cpp of the folder.
# Each test case shows up in CTest on its own.
function(orbimalla_test nombre)
  cmake_parse_arguments(T "" "" "ENLAZA" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB fuentes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${nombre} ${fuentes})
  target_link_libraries(test_${nombre} PRIVATE ${T_ENLAZA} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(test_${nombre} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(test_${nombre} PRIVATE
    ORBIMALLA_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(test_${nombre} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
