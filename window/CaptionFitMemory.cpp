#include "CaptionFitMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tinctara {
namespace {

constexpr char FileName[] = "caption-fit";
// Enough for every caption at every scale the window is shown at; a file grown past it, by a
// font or caption change at each start, is begun anew.
constexpr qsizetype MostKept = 64;

} // namespace

CaptionFitMemory::CaptionFitMemory()
    : CaptionFitMemory(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                           .filePath(FileName)) {}

CaptionFitMemory::CaptionFitMemory(QString path) : path_(std::move(path)) {}

// Read at the first caption that needs it, so that a window whose captions all fit reads nothing.
void CaptionFitMemory::read() {
    read_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // One answer a line: the stretch, a tab, the key.
    while (!file.atEnd() && stretches_.size() < MostKept) {
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n')) {
            bytes.chop(1);
        }
        const QString line = QString::fromUtf8(bytes);
        const qsizetype tab = line.indexOf('\t');
        bool number = false;
        const int stretch = line.left(tab).toInt(&number);
        if (tab > 0 && number && stretch > 0 && stretch <= 100) {
            stretches_.insert(line.mid(tab + 1), stretch);
        }
    }
}

std::optional<int> CaptionFitMemory::stretchFor(const QString &key) {
    if (!read_) {
        read();
    }
    const auto found = stretches_.constFind(key);
    return found == stretches_.cend() ? std::nullopt : std::optional<int>(*found);
}

void CaptionFitMemory::remember(const QString &key, int stretch) {
    if (stretchFor(key) == stretch) {
        return;
    }
    if (stretches_.size() >= MostKept) {
        stretches_.clear();
    }
    stretches_.insert(key, stretch);
    QDir().mkpath(QFileInfo(path_).path());
    QFile file(path_);
    // Losing the file costs only a search at the next start: failures are not reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (auto it = stretches_.cbegin(); it != stretches_.cend(); ++it) {
            file.write(QString::number(it.value()).toUtf8() + '\t' + it.key().toUtf8() + '\n');
        }
    }
}

} // namespace tinctara
