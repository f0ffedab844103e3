# The drawing calls every paint and layout walk makes: font creation, text
# extents and text out on an off-screen device context.
quill_bench(quill_bench_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_dc.cpp
            LIBS quill_platform_gui)
