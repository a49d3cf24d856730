#!/usr/bin/env bash
# Runs the search benchmark on stores of one million demo products:
#   scripts/bench.sh [FOLDER]          default /tmp/dernova-bench
# The SQLite store FOLDER/search1m.db is made on the first run and reused.
# PostgreSQL runs in a throw-away cluster under FOLDER/pg, so its store is
# made anew (about two minutes) on every run and removed at the end.  Run it
# on a quiet machine: the figures are wall-clock times.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
folder=${1:-/tmp/dernova-bench}
mkdir -p "$folder"
scripts/deps.sh
scripts/build.sh

trap '"$root/scripts/pg-throwaway.sh" stop "$folder/pg"' EXIT
port=$(scripts/pg-throwaway.sh start "$folder/pg")
psql -h 127.0.0.1 -p "$port" -U dernova -d postgres -qc 'CREATE EXTENSION IF NOT EXISTS pg_trgm' >/dev/null 2>&1 || true

build/bin/bench_search --sqlite "$folder/search1m.db" --pg-port "$port" --pg-user dernova
