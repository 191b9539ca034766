# The same cross build as mingw-w64-x86_64.cmake, with the MinGW runtime linked as DLLs: the
# desktop program shares one C++ runtime with Qt's DLLs, which are built that way.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
