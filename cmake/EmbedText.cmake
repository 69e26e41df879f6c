# Script mode: writes a C++ source that defines `const std::string_view SYMBOL` holding the bytes
# of INPUT exactly. Used at build time so that data files travel inside the binary.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=Name -DHEADER=path/to/decl.h -P EmbedText.cmake
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE ${OUTPUT}.tmp
  "// Generated from ${INPUT}; do not edit.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace { const char Data[] = {${bytes} '\\0'}; }\n\n"
  "const std::string_view ${SYMBOL}(Data, ${size});\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
