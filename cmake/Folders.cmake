# Sets `variable` to every .cpp file below `folder`.
function(kesto_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library kesto_<folder> of src/<folder>, standing on the libraries that follow.
function(kesto_folder folder)
    kesto_sources(sources ${PROJECT_SOURCE_DIR}/src/${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/web/viewer/")
    if(sources)
        add_library(kesto_${folder} STATIC ${sources})
        target_link_libraries(kesto_${folder} PUBLIC ${ARGN})
    else()
        add_library(kesto_${folder} INTERFACE)
        target_link_libraries(kesto_${folder} INTERFACE ${ARGN})
    endif()
endfunction()
