# Run at the end of the install: keeps the list of what was installed inside
# the install itself, each path relative to the prefix, so that the uninstall
# finds it from the prefix alone, whatever build folder installed it, and a
# copy of the prefix holds a list of its own files rather than the original's.
set(quorvane_list "lib/quorvane/installed-files.txt")
set(quorvane_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "/+$" "" quorvane_root "${quorvane_root}")
string(LENGTH "${quorvane_root}/" quorvane_length)
set(quorvane_paths)
foreach(quorvane_path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    string(SUBSTRING "${quorvane_path}" 0 ${quorvane_length} quorvane_head)
    if(NOT quorvane_head STREQUAL "${quorvane_root}/")
        message(FATAL_ERROR "Installed outside the prefix ${quorvane_root}: ${quorvane_path}")
    endif()
    string(SUBSTRING "${quorvane_path}" ${quorvane_length} -1 quorvane_path)
    list(APPEND quorvane_paths "${quorvane_path}")
endforeach()
list(APPEND quorvane_paths "${quorvane_list}")
list(REMOVE_DUPLICATES quorvane_paths)
list(JOIN quorvane_paths "\n" quorvane_text)
message(STATUS "Installing: ${quorvane_root}/${quorvane_list}")
file(WRITE "${quorvane_root}/${quorvane_list}" "${quorvane_text}\n")
