# cmake -DMANIFEST=<build folder>/install_manifest.txt -P uninstall.cmake, which the build's
# uninstall target runs: removes every file that the build folder's last install laid down, as
# its manifest lists them, and nothing else. Folders stay, as other programs may share them.
if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "No install manifest ${MANIFEST}: nothing has been installed from this "
        "build folder (cmake --install writes the manifest), so there is nothing to remove.")
endif()
file(STRINGS "${MANIFEST}" installed)
foreach(file IN LISTS installed)
    if(IS_SYMLINK "${file}" OR EXISTS "${file}")
        message(STATUS "Removing: ${file}")
        file(REMOVE "${file}")
        if(IS_SYMLINK "${file}" OR EXISTS "${file}")
            message(FATAL_ERROR "Could not remove ${file}; an install made with sudo is removed "
                "with sudo too.")
        endif()
    else()
        message(STATUS "Already gone: ${file}")
    endif()
endforeach()
