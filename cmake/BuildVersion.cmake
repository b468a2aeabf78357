# Writes the header with the game's version and the commit it is built from (run at every build;
# the header only changes, and the one file that reads it only rebuilds, when the commit does).
# Inputs: SOURCE_DIR, OUTPUT, VERSION.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
set(version "${VERSION}")
if(NOT failed AND commit)
  string(APPEND version "+${commit}")
endif()
file(WRITE "${OUTPUT}.new" "#pragma once\n#define ZS_BUILD_VERSION \"${version}\"\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
