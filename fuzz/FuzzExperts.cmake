# The IDE's reading of its settings.
target_link_libraries(FuzzExperts PRIVATE tamrix_host)
