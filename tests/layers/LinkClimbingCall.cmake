# cmake -DWORK=dir -DCOMPILER=c++ -DROOT=source-root -DLIBRARIES=a.a|b.a -P LinkClimbingCall.cmake
# Builds climb/ against the given libraries and passes only when the link misses the files/ function.
file(REMOVE_RECURSE ${WORK})
string(REPLACE "|" ";" libraries "${LIBRARIES}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/climb -B ${WORK} -G Ninja -DCMAKE_CXX_COMPILER=${COMPILER}
            -DTRV_SOURCE_DIR=${ROOT} "-DTRV_LIBRARIES=${libraries}"
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT configured EQUAL 0)
    message(FATAL_ERROR "The climbing project does not configure:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(built EQUAL 0)
    message(FATAL_ERROR "A device-layer object that calls into files/ linked against the device layer")
endif()
if(NOT out MATCHES "undefined reference to `FileExtension")
    message(FATAL_ERROR "The climbing project failed, but not for the missing files/ function:\n${out}")
endif()
