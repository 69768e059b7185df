# Run at the end of the install: keeps the list of what was installed inside
# the install itself, each path relative to the prefix, so that the uninstall
# finds it from the prefix alone, whatever build folder installed it, and a
# copy of the prefix holds a list of its own files rather than the original's.
# CMake names the files without DESTDIR; what the install steps of our own
# added may carry it.
#
# Each line also says what the file was when this install put it there: the
# SHA-256 of its bytes, or the target of a link. The uninstall removes only
# a file that still is what this install made; one that another installer
# (dpkg, a later build) has put in its place since is not this install's.
#   file<TAB><sha256><TAB><path>
#   link<TAB><target><TAB><path>
#   list<TAB>-<TAB><path>          (the list itself)
set(quorvane_list "lib/quorvane/installed-files.txt")
string(REGEX REPLACE "/+$" "" quorvane_prefix "${CMAKE_INSTALL_PREFIX}")
string(LENGTH "${quorvane_prefix}/" quorvane_prefix_length)
string(LENGTH "$ENV{DESTDIR}" quorvane_destdir_length)
set(quorvane_paths)
foreach(quorvane_path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    if(quorvane_destdir_length GREATER 0)
        string(SUBSTRING "${quorvane_path}" 0 ${quorvane_destdir_length} quorvane_head)
        if(quorvane_head STREQUAL "$ENV{DESTDIR}")
            string(SUBSTRING "${quorvane_path}" ${quorvane_destdir_length} -1 quorvane_path)
        endif()
    endif()
    string(SUBSTRING "${quorvane_path}" 0 ${quorvane_prefix_length} quorvane_head)
    if(NOT quorvane_head STREQUAL "${quorvane_prefix}/")
        message(FATAL_ERROR "Installed outside the prefix ${quorvane_prefix}: ${quorvane_path}")
    endif()
    string(SUBSTRING "${quorvane_path}" ${quorvane_prefix_length} -1 quorvane_path)
    list(APPEND quorvane_paths "${quorvane_path}")
endforeach()
list(REMOVE_ITEM quorvane_paths "${quorvane_list}")
list(REMOVE_DUPLICATES quorvane_paths)
set(quorvane_text "")
foreach(quorvane_path IN LISTS quorvane_paths)
    set(quorvane_file "$ENV{DESTDIR}${quorvane_prefix}/${quorvane_path}")
    if(IS_SYMLINK "${quorvane_file}")
        file(READ_SYMLINK "${quorvane_file}" quorvane_target)
        string(APPEND quorvane_text "link\t${quorvane_target}\t${quorvane_path}\n")
    elseif(EXISTS "${quorvane_file}" AND NOT IS_DIRECTORY "${quorvane_file}")
        file(SHA256 "${quorvane_file}" quorvane_sum)
        string(APPEND quorvane_text "file\t${quorvane_sum}\t${quorvane_path}\n")
    endif()
endforeach()
string(APPEND quorvane_text "list\t-\t${quorvane_list}\n")
message(STATUS "Installing: $ENV{DESTDIR}${quorvane_prefix}/${quorvane_list}")
file(WRITE "$ENV{DESTDIR}${quorvane_prefix}/${quorvane_list}" "${quorvane_text}")
file(CHMOD "$ENV{DESTDIR}${quorvane_prefix}/${quorvane_list}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
