#!/usr/bin/env bash
# Runs the search benchmark on stores of one million demo products, then the
# basket benchmark (a 100-line basket priced by ap_Sepet, basket line writes),
# the order benchmark (an order from a 100-line basket; 32 terminals placing
# orders at once on PostgreSQL, with its checks), the time from an order's
# commit to the approval queue of another terminal showing it (PostgreSQL
# notifications), the account and aging benchmark (5,000 customers, one with
# 20,000 movements), the transfer of orders into the ERP (one 100-line
# order; 200 orders in bulk) and the whole program offscreen with the largest
# main group of the million-product stores loaded (resident memory):
#   scripts/bench.sh [FOLDER]          default /tmp/dernova-bench
# The SQLite store FOLDER/search1m.db is made on the first run and reused.
# PostgreSQL runs in a throw-away cluster under FOLDER/pg, so its store is
# made anew (about two minutes) on every run and removed at the end; the
# cluster keeps fsync and synchronous_commit on, as in production.  Run it
# on a quiet machine: the figures are wall-clock times.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
folder=${1:-/tmp/dernova-bench}
mkdir -p "$folder"
scripts/deps.sh
scripts/build.sh

trap '"$root/scripts/pg-throwaway.sh" stop "$folder/pg"' EXIT
port=$(PG_DURABLE=1 scripts/pg-throwaway.sh start "$folder/pg")
psql -h 127.0.0.1 -p "$port" -U dernova -d postgres -qc 'CREATE EXTENSION IF NOT EXISTS pg_trgm' >/dev/null 2>&1 || true

build/bin/bench_search --sqlite "$folder/search1m.db" --pg-port "$port" --pg-user dernova
build/bin/bench_basket --sqlite "$folder/basket100k.db" --pg-port "$port" --pg-user dernova
build/bin/bench_orders --sqlite "$folder/orders20k.db" --pg-port "$port" --pg-user dernova
build/bin/bench_notify --pg-port "$port" --pg-user dernova
build/bin/bench_aging --sqlite "$folder/aging5k.db"
psql -h 127.0.0.1 -p "$port" -U dernova -d postgres -qc 'CREATE DATABASE dernova_bench_aging' >/dev/null 2>&1 || true
build/bin/bench_aging --pg-port "$port" --pg-user dernova --pg-database dernova_bench_aging
build/bin/bench_transfer --sqlite "$folder/transfer20k.db" --pg-port "$port" --pg-user dernova
build/bin/bench_backoffice --sqlite "$folder/backoffice20k.db" --pg-port "$port" --pg-user dernova
mkdir -p "$folder/program-sqlite" "$folder/program-pg"
build/bin/dernova-admin migrate --sqlite "$folder/search1m.db"
build/bin/dernova-admin write-ini --ini "$folder/program-sqlite/Ayarlar.ini" --sqlite "$folder/search1m.db"
build/bin/bench_program --ini "$folder/program-sqlite/Ayarlar.ini"
build/bin/dernova-admin write-ini --ini "$folder/program-pg/Ayarlar.ini" --pg-host 127.0.0.1 --pg-port "$port" \
    --pg-user dernova --pg-database bench_search
build/bin/bench_program --ini "$folder/program-pg/Ayarlar.ini"
