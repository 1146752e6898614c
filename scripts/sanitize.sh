#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer in build-sanitize/, and runs every
# test there as test.sh does.  Ends non-zero on a failed test and on any report
# of the sanitizers, the test programs' own and those of the programs they
# start (the help viewer, mirdal, brolin...).  Run on demand: it is slow.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
scripts/install-deps.sh

build=$raiz/build-sanitize
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMIRDAL_TEST_TIMEOUT_FACTOR=4 >/dev/null
cmake --build "$build" -j"$(nproc)"

# Every report ends the process that makes it, and is written to a file of
# its own in $informes (named after the program and its pid), whoever started
# that process and whatever it did with its standard error.  An allocation's
# stack keeps only the function that allocated (malloc_context_size=2): a
# library named in the suppressions leaves out the leaks of its own code, and
# never one of the project's code that the library called.
informes=$build/sanitizer-reports
rm -rf "$informes"
mkdir -p "$informes"
comunes="halt_on_error=1:abort_on_error=1:print_summary=1:log_exe_name=1"
export ASAN_OPTIONS="$comunes:detect_leaks=1:malloc_context_size=2:log_path=$informes/asan"
export UBSAN_OPTIONS="$comunes:print_stacktrace=1:log_path=$informes/ubsan"
export LSAN_OPTIONS="suppressions=$raiz/scripts/sanitize-leaks.supp:print_suppressions=0"

inicio=$SECONDS
estado=0
(cd "$build" && ctest --output-on-failure -j"$(nproc)") || estado=$?
minutos=$(((SECONDS - inicio) / 60))

# The reports: the files that hold one (a file may hold a notice only: the
# help viewer's memory cap reached), and the reports in the tests' output
# (UBSan writes there all but its summary line; and a process started without
# the options above writes its whole report there).
patron='runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: [A-Za-z]*Sanitizer|Sanitizer CHECK failed'
salida=$build/Testing/Temporary/LastTest.log
en_archivos=0
for f in $(find "$informes" -type f | sort); do
  echo "==== $f"
  cat "$f"
  if grep -qE "$patron" "$f"; then
    en_archivos=$((en_archivos + 1))
  fi
done
en_salida=$(grep -cE "$patron" "$salida" || true)
if ((en_salida)); then
  echo "==== in the tests' output ($salida):"
  grep -nE -A12 "$patron" "$salida" | head -200
fi
echo "sanitize.sh: ctest ended with $estado after $minutos min;" \
  "sanitizer reports: $en_archivos in $informes, $en_salida lines in the tests' output"
if ((estado != 0 || en_archivos != 0 || en_salida != 0)); then
  exit 1
fi
