# shellcheck shell=bash
# Sourced by the end-to-end test: what the sample logs must hold after each press of Alt+R.
# Every record is CR LF, then the comment line, the input line and the output line, each ended
# by CR LF. The comment line ends in the Japanese short date and long time, which depend on the
# clock: each record's stamp must name a second from the press to the moment it was seen.

: "${scratch:?sample_log.sh is sourced after session.sh}"
# The program's working directory, where the logs appear; the test sets it before it starts it.
workdir=

log_files=(ColorSMP.TXT ColorSMP.CSV)
expected_records=()
record_windows=()

# expect_record COMMENT INLINE OUTLINE: the record the next press must append. @WHEN@ stands
# for the stamp, which is checked on its own.
expect_record() {
    local record
    printf -v record '\r\n%s,@WHEN@\r\n%s\r\n%s\r\n' "$1" "$2" "$3"
    expected_records+=("$record")
}

# press_write_to_log COMMAND...: runs the command that presses Write to Log, then waits until
# the second file has grown by a record.
press_write_to_log() {
    local before=0 pressed_at
    [[ -e $workdir/ColorSMP.CSV ]] && before=$(stat -c %s "$workdir/ColorSMP.CSV")
    pressed_at=$(date +%s)
    "$@"
    wait_until 10 csv_grew_beyond "$before" ||
        fail "Write to Log pressed by '$*' did not append to ColorSMP.CSV in $workdir"
    record_windows+=("$pressed_at $(date +%s)")
}

csv_grew_beyond() {
    [[ -e $workdir/ColorSMP.CSV ]] && (($(stat -c %s "$workdir/ColorSMP.CSV") > $1))
}

# The stamps "YYYY/MM/DD,H:MM:SS" that the seconds FROM to TO give in the ja_JP forms (CLDR's
# medium time does not pad the hour).
stamps_between() {
    local second
    for ((second = $1; second <= $2; second++)); do
        date -d "@$second" '+%Y/%m/%d,%-H:%M:%S'
    done
}

stamp_pattern='[0-9]{4}/[0-9]{2}/[0-9]{2},[0-9]{1,2}:[0-9]{2}:[0-9]{2}'

# expect_logs: both files hold exactly the records expected so far, byte for byte.
expect_logs() {
    local name file stamps index window seconds
    for name in "${log_files[@]}"; do
        file=$workdir/$name
        [[ -f $file ]] || fail "$name was not created in the working directory"
        mapfile -t stamps < <(grep -aoE "$stamp_pattern"$'\r$' "$file" | tr -d '\r')
        ((${#stamps[@]} == ${#expected_records[@]})) ||
            fail "$name holds ${#stamps[@]} dated comment lines, expected ${#expected_records[@]}: $(dump "$file")"
        for index in "${!stamps[@]}"; do
            window=${record_windows[index]}
            # time() reads the kernel's coarse clock, which may still show the second before.
            seconds=$(stamps_between $((${window% *} - 1)) "${window#* }")
            grep -qxF -- "${stamps[index]}" <<<"$seconds" ||
                fail "$name record $((index + 1)): stamp ${stamps[index]} is not a second from the press to its appearance (ja_JP YYYY/MM/DD,H:MM:SS; pressed at $(date -d "@${window% *}" +%T), seen at $(date -d "@${window#* }" +%T))"
        done
        printf '%s' "${expected_records[@]}" >"$scratch/expected"
        sed -E "s#$stamp_pattern"$'\r$#@WHEN@\r#' "$file" >"$scratch/actual"
        cmp -s "$scratch/expected" "$scratch/actual" ||
            fail "$name differs from the expected records (@WHEN@ = the stamp):"$'\n'"expected: $(dump "$scratch/expected")"$'\n'"actual:   $(dump "$scratch/actual")"
    done
}

# A file's text on one line, CR and LF shown as \r and \n.
dump() {
    sed -z 's/\r/\\r/g; s/\n/\\n/g' "$1"
}
