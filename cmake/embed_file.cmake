# Turns a file into a C++ source that holds its bytes as a std::string_view,
# so the site's style sheet and script stay files to edit and lint while the
# program carries them. Run as
#   cmake -DINPUT=FILE -DOUTPUT=FILE.cpp -DNAME=VARIABLE -DHEADER=HEADER -P embed_file.cmake
# The bytes go in as they are: no line ending or encoding is changed.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# 32 bytes a line keeps the generated file readable in a diff or a debugger.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){32})" "\\1\n" bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
    "// Made at build time from ${source}; edit that file instead.\n"
    "#include \"${HEADER}\"\n\n"
    "namespace {\n"
    "constexpr char bytes[${size} + 1] = {\n${bytes}'\\0'};\n"
    "} // namespace\n\n"
    "const std::string_view ${NAME}(bytes, ${size});\n")
