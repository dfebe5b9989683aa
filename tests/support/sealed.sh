# shellcheck shell=bash
# Sourced by the test scripts: the folders and the bus configuration of one test's own, as
# SealedFolders.h gives them to the test programs.

# seal_folders DIR: a fresh home, XDG folders and runtime folder under DIR, and none of the
# caller's session: no bus, no session manager, no display settings of Qt's.
seal_folders() {
    export HOME=$1/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
    export XDG_RUNTIME_DIR=$1/runtime
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" \
        "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/no-bus
    unset SESSION_MANAGER QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
        QT_ENABLE_HIGHDPI_SCALING QT_USE_PHYSICAL_DPI
}

# write_bus_config DIR: DIR/bus.conf, a bus that listens in DIR and starts on demand only the
# services of DIR/services.
write_bus_config() {
    mkdir -p "$1/services"
    sed "s|@FOLDER@|$1|g" "$(dirname "${BASH_SOURCE[0]}")/private-bus.conf" >"$1/bus.conf"
}
