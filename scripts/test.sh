#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test on SQLite and on a
# throw-away PostgreSQL cluster started for this run and removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh
scripts/build.sh

pgdir=$(mktemp -d /tmp/dernova-pg.XXXXXX)
trap '"$root/scripts/pg-throwaway.sh" stop "$pgdir"' EXIT
port=$(scripts/pg-throwaway.sh start "$pgdir")
export DERNOVA_PG_HOST=127.0.0.1 DERNOVA_PG_PORT=$port DERNOVA_PG_USER=dernova DERNOVA_REQUIRE_PG=1
psql -h 127.0.0.1 -p "$port" -U dernova -d postgres -qc 'CREATE EXTENSION IF NOT EXISTS pg_trgm' >/dev/null 2>&1 || true

cd build
ctest --output-on-failure -j 2 "$@"
