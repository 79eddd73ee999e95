# The window, driven through its widgets on the offscreen platform. window_main.cpp
# creates the application object the window needs, with settings and recovery copies
# of the test program's own.
add_library(window_test_main STATIC window_main.cpp)
target_link_libraries(window_test_main PUBLIC tmb_window GTest::gtest)

add_executable(window_test window_test.cpp)
target_link_libraries(window_test PRIVATE window_test_main tmb_solver Qt6::Test)
target_compile_definitions(window_test PRIVATE TEMBARILOX_BUILD_DIR="${CMAKE_BINARY_DIR}")
gtest_discover_tests(window_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The window in English and in Japanese, the texts from the core, the menu's folder.
add_executable(language_test language_test.cpp)
target_link_libraries(language_test PRIVATE tmb_window Qt6::Test GTest::gtest)
target_compile_definitions(language_test PRIVATE TEMBARILOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(language_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Print and Export from the window: files read back with poppler's tools and QtSvg, a
# PDF printer in place of a real one.
add_executable(printwin_test printwin_test.cpp)
target_link_libraries(printwin_test PRIVATE window_test_main Qt6::Svg Qt6::Test)
gtest_discover_tests(printwin_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The recovery copy: kept, removed, and taken up after the window's process was killed.
add_executable(recovery_window_test recovery_window_test.cpp)
target_link_libraries(recovery_window_test PRIVATE tmb_window Qt6::Test GTest::gtest)
gtest_discover_tests(recovery_window_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# Slips of the window: the pointer after a clue, solver results that come too late.
add_executable(window_slips_test window_slips_test.cpp)
target_link_libraries(window_slips_test PRIVATE window_test_main Qt6::Test)
gtest_discover_tests(window_slips_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The author's assistant in the window: the live status, proposals, spare clues.
add_executable(authorwin_test authorwin_test.cpp)
target_link_libraries(authorwin_test PRIVATE window_test_main tmb_solver Qt6::Test)
gtest_discover_tests(authorwin_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The window by keyboard alone, and what assistive technology reads from it.
add_executable(keyboard_test keyboard_test.cpp)
target_link_libraries(keyboard_test PRIVATE window_test_main tmb_solver Qt6::Test)
gtest_discover_tests(keyboard_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The English catalogue checked whole: every text lupdate finds in the window's sources
# has exactly one finished translation, with no Japanese in it, and nothing else is
# translated. The first test writes lupdate's project file as update_translations does.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(TMB_LUPDATE_PROJECT ${CMAKE_BINARY_DIR}/window/.lupdate/tmb_window_project)
add_test(NAME catalogue_project
  COMMAND ${CMAKE_COMMAND} -DIN_FILE=${TMB_LUPDATE_PROJECT}.cmake
          -DOUT_FILE=${CMAKE_CURRENT_BINARY_DIR}/catalogue_project.json
          -P ${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/window)
set_tests_properties(catalogue_project PROPERTIES FIXTURES_SETUP catalogue)
add_test(NAME catalogue
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/check_catalogue.py
          ${PROJECT_SOURCE_DIR}/window/translations/tembarilox_en.ts
          $<TARGET_FILE:Qt6::lupdate> -project ${CMAKE_CURRENT_BINARY_DIR}/catalogue_project.json)
set_tests_properties(catalogue PROPERTIES FIXTURES_REQUIRED catalogue)
