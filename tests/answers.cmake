# Answers the player can act on, the palettes, and the board at a device pixel ratio
# of 2; driven through the window on the offscreen platform.
add_executable(answers_test answers_test.cpp)
target_link_libraries(answers_test PRIVATE window_test_main tmb_solver Qt6::Test)
gtest_discover_tests(answers_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_executable(answers_scale_test answers_scale_test.cpp)
target_link_libraries(answers_scale_test PRIVATE tmb_window Qt6::Test GTest::gtest)
gtest_discover_tests(answers_scale_test DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2")
