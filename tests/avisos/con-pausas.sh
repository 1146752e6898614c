#!/bin/bash
# Runs a test program of this folder again and again as con-lector.sh runs
# it, while the buses and the X server of each run stop at random moments
# for up to two seconds (one of them or several at once), as on a machine
# under load: a test that waits a fixed time for what the bus carries fails
# here sometimes; one that waits for a point the bus cannot outrun never
# does.  Only the processes of the runs it starts are stopped, and each goes
# on again.
#
#   con-pausas.sh RUNS FOLDER PROGRAM [ARGUMENTS...]
#
# Each run's output goes to FOLDER/run-N.log.  PAUSA_MAX (seconds, 2) is the
# longest stop, HUECO_MAX (seconds, 0.6) the longest time between two;
# CARGA=N keeps N processors busy meanwhile.
set -u
runs=$1
folder=$2
shift 2
lector="$(cd "$(dirname "$0")" && pwd)/con-lector.sh"
pausa_max=${PAUSA_MAX:-2}
hueco_max=${HUECO_MAX:-0.6}
mkdir -p "$folder"

busy=()
for ((c = 0; c < ${CARGA:-0}; ++c)); do
  (while :; do :; done) &
  busy+=($!)
done
trap 'for b in "${busy[@]}"; do kill "$b" 2>/dev/null; done' EXIT

descendants() {
  local p
  for p in $(ps -o pid= --ppid "$1"); do
    echo "$p"
    descendants "$p"
  done
}

# A run's session bus, its accessibility bus, its X server, and the
# accessibility registry, which the bus starts outside the run's tree: found
# by the run's own runtime folder.
stoppable() {
  local p folder=""
  for p in $(descendants "$1"); do
    case $(cat /proc/$p/comm 2>/dev/null) in
      dbus-daemon | Xvfb) echo "$p" ;;
    esac
    [ -n "$folder" ] ||
      folder=$( (tr '\0' '\n' </proc/$p/environ) 2>/dev/null | sed -n 's/^XDG_RUNTIME_DIR=//p')
  done
  [ -n "$folder" ] || return 0
  for p in $(pgrep -x at-spi2-registr); do
    if (tr '\0' '\n' </proc/$p/environ) 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$folder"; then
      echo "$p"
    fi
  done
}

seconds() { # a random time below $1 seconds
  awk -v m="$1" -v s="$RANDOM$RANDOM" 'BEGIN { srand(s); printf "%.3f", rand() * m }'
}

failed=0
stops=0
for ((i = 1; i <= runs; ++i)); do
  log="$folder/run-$i.log"
  timeout 900 "$lector" "$@" >"$log" 2>&1 &
  run=$!
  (
    n=0
    stopped=()
    trap 'kill -CONT "${stopped[@]}" 2>/dev/null; echo $n >"$log.stops"; exit 0' TERM
    while kill -0 "$run" 2>/dev/null; do
      sleep "$(seconds "$hueco_max")"
      mapfile -t all < <(stoppable "$run")
      ((${#all[@]})) || continue
      stopped=()
      for p in "${all[@]}"; do
        ((RANDOM % 2)) && stopped+=("$p")
      done
      ((${#stopped[@]})) || stopped=("${all[RANDOM % ${#all[@]}]}")
      kill -STOP "${stopped[@]}" 2>/dev/null
      sleep "$(seconds "$pausa_max")"
      kill -CONT "${stopped[@]}" 2>/dev/null
      stopped=()
      ((++n))
    done
    echo $n >"$log.stops"
  ) &
  stopper=$!
  wait "$run"
  status=$?
  kill -TERM "$stopper" 2>/dev/null
  wait "$stopper" 2>/dev/null
  n=$(cat "$log.stops" 2>/dev/null || echo 0)
  stops=$((stops + n))
  if [ "$status" = 0 ]; then
    echo "run $i: passed ($n stops)"
  else
    ((++failed))
    echo "run $i: FAILED ($n stops)"
    grep -E '^\[  FAILED  \] .*\(' "$log" | sed 's/^/    /'
  fi
done
echo "$failed of $runs runs failed; $stops stops in all"
[ "$failed" = 0 ]
