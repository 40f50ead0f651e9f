# Fails when product code opens a file by itself instead of through engine::BoundedFile, which reads
# only regular files, up to a size, without blocking on a FIFO. Writes that replace a whole file are
# not matched; appending is (BoundedFile::Append opens only a regular file).
# Run as: cmake -DSOURCE_DIR=<repo> -P CheckFileReads.cmake
cmake_policy(SET CMP0007 NEW)

set(word_start "(^|[^A-Za-z0-9_])")
set(forbidden
    "${word_start}(std::)?(basic_)?i?fstream([^A-Za-z0-9_]|$)"
    "${word_start}(f|fre|fd|ov_f|_wf)open[ \t]*\\("
    "${word_start}(std::filesystem::|fs::)copy(_file)?[ \t]*\\("
    "O_RDONLY"
    "O_APPEND"
    "ios(_base)?::app"
    "${word_start}(IMG_Load|IMG_LoadTexture|TTF_OpenFont|TTF_OpenFontIndex|Mix_LoadWAV|Mix_LoadMUS|SDL_LoadFile|SDL_LoadBMP)[ \t]*\\("
    "SDL_RWFromFile"
    "png_image_begin_read_from_file"
    "sqlite3_open")

# The only other places that may open a file, each with its reason.
set(allowed
    # A directory opened to flush its entries after a rename; no contents are read.
    "engine/FileReplacement.cpp:O_RDONLY | O_DIRECTORY"
    # The data folder opened to lock it; no contents are read.
    "engine/DataFolderLock.cpp:O_RDONLY | O_DIRECTORY"
    # The database is SQLite's own file, opened and locked by SQLite.
    "services/local/SqliteDatabase.cpp:sqlite3_open_v2")

set(failures "")
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tools/*.h"
     "${SOURCE_DIR}/tools/*.cpp")
foreach(f IN LISTS files)
    file(RELATIVE_PATH rel "${SOURCE_DIR}/src" "${f}")
    if(rel MATCHES "^engine/BoundedFile\\.(h|cpp)$")
        continue()
    endif()
    # A line holding ";" comes as several elements; each is matched on its own.
    file(STRINGS "${f}" lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#[ \t]*include|//)")
            continue()
        endif()
        foreach(pattern IN LISTS forbidden)
            if(NOT line MATCHES "${pattern}")
                continue()
            endif()
            set(excused FALSE)
            foreach(entry IN LISTS allowed)
                string(FIND "${entry}" ":" colon)
                string(SUBSTRING "${entry}" 0 ${colon} allowed_file)
                math(EXPR from "${colon} + 1")
                string(SUBSTRING "${entry}" ${from} -1 allowed_text)
                string(FIND "${line}" "${allowed_text}" at)
                if(rel STREQUAL allowed_file AND NOT at EQUAL -1)
                    set(excused TRUE)
                endif()
            endforeach()
            if(NOT excused)
                string(STRIP "${line}" shown)
                string(APPEND failures "\n${rel}: ${shown}")
            endif()
            break()
        endforeach()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "a file is opened outside engine::BoundedFile:${failures}")
endif()
message(STATUS "file reads: ok")
