# selvar_library(NAME FOLDER [dependencies...]): the static library selvar_NAME of every source file under FOLDER,
# apart from the entry points: the programs' main.cpp and the JNI exports.
function(selvar_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/app/jni/")
    if(NOT sources)
        add_library(selvar_${name} INTERFACE)
        target_link_libraries(selvar_${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(selvar_${name} STATIC ${sources})
    target_link_libraries(selvar_${name} PUBLIC ${ARGN})
endfunction()

# selvar_program(NAME FOLDER [dependencies...]): the program of FOLDER/main.cpp.
function(selvar_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
