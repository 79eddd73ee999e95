if(TARGET tmb_view)
  add_executable(bench_view view_bench.cpp gui_main.cpp)
  target_link_libraries(bench_view PRIVATE tmb_view tmb_play Qt6::Gui benchmark::benchmark)
endif()
