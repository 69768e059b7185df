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
#   folder<TAB>-<TAB><path>        (a folder this install made; "." is the prefix)
# The folders come last, each before the one it is in, so the uninstall
# empties them in that order. Which folders the install made was seen before
# it began (InstallFolders.cmake); a folder that no install rule names but
# that lies in one it made (a subfolder of an installed folder) was made too.
# The install script sets no policies; include() keeps these to this file.
cmake_policy(VERSION 3.21)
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

set(quorvane_made)
foreach(quorvane_path IN LISTS quorvane_paths quorvane_list)
    get_filename_component(quorvane_folder "${quorvane_path}" DIRECTORY)
    set(quorvane_below)
    while(NOT quorvane_folder STREQUAL "" AND NOT quorvane_folder IN_LIST QUORVANE_FOLDERS_PRESENT
          AND NOT quorvane_folder IN_LIST QUORVANE_FOLDERS_MADE)
        list(APPEND quorvane_below "${quorvane_folder}")
        get_filename_component(quorvane_folder "${quorvane_folder}" DIRECTORY)
    endwhile()
    if(quorvane_folder IN_LIST QUORVANE_FOLDERS_MADE)
        list(APPEND quorvane_made ${quorvane_below})
    endif()
endforeach()
foreach(quorvane_folder IN LISTS QUORVANE_FOLDERS_MADE)
    set(quorvane_file "$ENV{DESTDIR}${quorvane_prefix}/${quorvane_folder}")
    if(IS_DIRECTORY "${quorvane_file}" AND NOT IS_SYMLINK "${quorvane_file}")
        list(APPEND quorvane_made "${quorvane_folder}")
    endif()
endforeach()
list(REMOVE_DUPLICATES quorvane_made)
# Deepest first: more slashes, then the name, so the order is the same every time.
set(quorvane_keyed)
foreach(quorvane_folder IN LISTS quorvane_made)
    string(REGEX REPLACE "[^/]" "" quorvane_slashes "${quorvane_folder}")
    string(LENGTH "${quorvane_slashes}" quorvane_depth)
    if(quorvane_folder STREQUAL ".")
        set(quorvane_depth -1)
    endif()
    math(EXPR quorvane_key "1000 - ${quorvane_depth}")
    list(APPEND quorvane_keyed "${quorvane_key}\t${quorvane_folder}")
endforeach()
list(SORT quorvane_keyed COMPARE NATURAL)
foreach(quorvane_entry IN LISTS quorvane_keyed)
    string(REGEX REPLACE "^[0-9]+\t" "" quorvane_folder "${quorvane_entry}")
    string(APPEND quorvane_text "folder\t-\t${quorvane_folder}\n")
endforeach()
message(STATUS "Installing: $ENV{DESTDIR}${quorvane_prefix}/${quorvane_list}")
file(WRITE "$ENV{DESTDIR}${quorvane_prefix}/${quorvane_list}" "${quorvane_text}")
file(CHMOD "$ENV{DESTDIR}${quorvane_prefix}/${quorvane_list}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
