/*
 * Finds the colour forms file, parses it and keeps the result in function statics between calls.
 * Each call locates the path afresh and compares its stat figures with the stored ones, so an
 * unchanged file costs no read. The statics have no lock, so calls must not overlap.
 */
#include "ColourFormsFileReading.h"

#include <QFile>
#include <QStandardPaths>

#include <optional>

#include <sys/stat.h>

namespace tinctara {
namespace {

// What tells one version of the file from another without reading it.
struct FileVersion {
    QString path;
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;

    bool operator==(const FileVersion &other) const {
        return path == other.path && device == other.device && inode == other.inode &&
               size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

std::optional<FileVersion> VersionOf(const QString &path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileVersion{path, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

ColourFormsFileContents ReadFile(const QString &path) {
    ColourFormsFileContents contents;
    contents.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.readError = file.errorString();
        return contents;
    }
    contents.forms = ParseColourFormsFile(file.readAll().toStdString());
    return contents;
}

} // namespace

const ColourFormsFileContents &ReadColourFormsFile() {
    // The swatch menus ask at every opening: the file is read again only when it changed.
    static std::optional<FileVersion> readVersion;
    static ColourFormsFileContents read;
    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, ColourFormsFileName);
    if (path.isEmpty()) {
        read = {};
        // Without the reset, a file moved away and back unchanged would match the old version and
        // get the emptied contents.
        readVersion.reset();
        return read;
    }
    // Taken before the read, so that a write landing in between leaves an older version stored and
    // the next call reads again.
    const std::optional<FileVersion> version = VersionOf(path);
    // A failed read is retried at each call, since a change of permissions alone alters none of
    // the compared fields.
    if (!version || version != readVersion || !read.readError.isEmpty()) {
        read = ReadFile(path);
        readVersion = version;
    }
    return read;
}

} // namespace tinctara
