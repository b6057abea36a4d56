# tarvo_add_test_folders(): adds every folder beside support/ of the current
# source folder. Each holds one subsystem's tests; one without its
# CMakeLists.txt stops the configuration rather than losing its tests unseen.
function(tarvo_add_test_folders)
    file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(dir IN LISTS entries)
        if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${dir} OR dir STREQUAL "support")
            continue()
        endif()
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            message(FATAL_ERROR "Test folder ${dir} has no CMakeLists.txt: its tests would not run")
        endif()
        add_subdirectory(${dir})
    endforeach()
endfunction()
