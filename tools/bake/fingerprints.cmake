# Writes one hash of the code for each folder of the baker. They go into the cache's keys, so that a change to the
# synthesiser rebakes the sounds and leaves the pictures alone.

file(GLOB_RECURSE files RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
foreach(name ${files})
    get_filename_component(folder ./${name} DIRECTORY)
    file(SHA1 ${CMAKE_CURRENT_LIST_DIR}/${name} hash)
    string(SHA1 hash_of_${folder} "${hash_of_${folder}}${hash}")
    list(APPEND folders ${folder})
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder ${folders})
    string(APPEND rows "{\"${folder}\", \"${hash_of_${folder}}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "${rows}")
