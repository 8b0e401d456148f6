#!/usr/bin/env bash
# Checks the formatting, builds everything with warnings as errors and runs
# every test; then every test again under the sanitizers, and the fuzzers:
# their kept inputs, then a bounded run of each. Last, the Windows program:
# cross-built, its suites and the delivered zip and installer tried under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh clang-format

# A C++ file that .clang-format would change fails the run.
unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files -z '*.cpp' '*.h')
if ((${#unformatted[@]})); then
    printf 'Not formatted as .clang-format says (run clang-format -i): %s\n' "${unformatted[@]}" >&2
    exit 1
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BENCHMARKS=ON -DVELMORA_WARNINGS_AS_ERRORS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer (gcc);
# any finding fails the test. LeakSanitizer stays on: the tests show no leaks.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON -DVELMORA_BENCHMARKS=OFF \
    -DVELMORA_WARNINGS_AS_ERRORS=ON
cmake --build build-asan -j"$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# The fuzz targets, built with clang and libFuzzer. CTest replays the seeds and
# every kept regression input; then each target runs for a bounded time. A
# failing input is left in build-fuzz/crashes/.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
    -DVELMORA_BENCHMARKS=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzzers
ctest --test-dir build-fuzz -L fuzz --output-on-failure
fuzz_seconds=${VELMORA_FUZZ_SECONDS:-60}
# New corpus entries go to a tmpfs where there is one; the seeds the build
# made from the shipped data join the committed ones.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/crashes
for fuzzer in fuzz_zip_archive fuzz_document_store; do
    mkdir -p "$scratch/$fuzzer"
    echo "Fuzzing $fuzzer for $fuzz_seconds s"
    if ! TMPDIR="$scratch" "build-fuzz/fuzz/$fuzzer" -max_total_time="$fuzz_seconds" -timeout=25 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$fuzzer-" "$scratch/$fuzzer" "fuzz/corpus/$fuzzer" \
        $(ls -d "build-fuzz/fuzz/seeds/$fuzzer" 2>/dev/null) \
        >"$scratch/$fuzzer.log" 2>&1; then
        tail -n 80 "$scratch/$fuzzer.log"
        echo "$fuzzer failed: its input is in build-fuzz/crashes/; keep it in fuzz/regressions/$fuzzer/ with the fix" >&2
        exit 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$scratch/$fuzzer.log" || true
done

# The Windows build, all its stages (scripts/build-windows.sh). A cold machine
# builds Qt for Windows into the user's cache first; later runs reuse it.
bash scripts/build-windows.sh
