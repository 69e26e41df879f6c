# The IDE's project reader.
target_link_libraries(FuzzProject PRIVATE tamrix_host)
