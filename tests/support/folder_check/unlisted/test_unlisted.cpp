// A test source whose folder has no CMakeLists.txt.
