# Tests of the drawing surface and the board rendering. They draw text, which needs
# a GUI application: drawing_app.cpp runs one on the offscreen platform.
set(TMB_TEST_LIBS tmb_drawing Qt6::Gui)
tmb_test(drawing_test drawing_test.cpp projection_test.cpp drawing_app.cpp)

if(TARGET tmb_view)
  set(TMB_TEST_LIBS tmb_view tmb_play Qt6::Gui)
  tmb_test(view_test view_test.cpp drawing_app.cpp)
endif()

if(TARGET tembarilox-cli AND EXISTS ${CMAKE_SOURCE_DIR}/cli/Render.cpp)
  set(TMB_TEST_LIBS tmb_play Qt6::Gui)
  tmb_test(render_cli_test render_cli_test.cpp)
  target_compile_definitions(render_cli_test PRIVATE TEMBARILOX_CLI="$<TARGET_FILE:tembarilox-cli>")
  add_dependencies(render_cli_test tembarilox-cli)
endif()
