# The window, driven through its widgets on the offscreen platform. The test program
# has its own main, which creates the application object the window needs.
add_executable(window_test window_test.cpp)
target_link_libraries(window_test PRIVATE tmb_window tmb_solver Qt6::Test GTest::gtest)
target_compile_definitions(window_test PRIVATE TEMBARILOX_BUILD_DIR="${CMAKE_BINARY_DIR}")
gtest_discover_tests(window_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The window in English and in Japanese, the texts from the core, the menu's folder.
add_executable(language_test language_test.cpp)
target_link_libraries(language_test PRIVATE tmb_window Qt6::Test GTest::gtest)
target_compile_definitions(language_test PRIVATE TEMBARILOX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
gtest_discover_tests(language_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# The window by keyboard alone, and what assistive technology reads from it.
add_executable(keyboard_test keyboard_test.cpp)
target_link_libraries(keyboard_test PRIVATE tmb_window tmb_solver Qt6::Test GTest::gtest)
gtest_discover_tests(keyboard_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
