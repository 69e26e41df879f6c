# The form loading that formtool render uses.
target_sources(FuzzFormRender PRIVATE ${CMAKE_SOURCE_DIR}/tools/formtool/FormLoad.cpp)
target_link_libraries(FuzzFormRender PRIVATE tamrix_registry)
tamrix_include_folders(FuzzFormRender PRIVATE tools/formtool)
