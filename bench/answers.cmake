# A hint on a 252 x 252 board through the window, beside the solver's own hint on the
# same board (what tembarilox-cli hint does) measured in the same run.
if(TARGET tmb_window)
  add_executable(bench_answers answers_bench.cpp)
  target_link_libraries(bench_answers PRIVATE tmb_window tmb_solver tmb_files Qt6::Widgets
                                              benchmark::benchmark)
  target_compile_definitions(bench_answers
                             PRIVATE TEMBARILOX_SAMPLES="${PROJECT_SOURCE_DIR}/samples")
endif()
