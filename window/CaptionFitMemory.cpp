#include "CaptionFitMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <array>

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

// Read once, at the first look-up.
void CaptionFitMemory::read() {
    read_ = true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // One answer a line: the stretch, the width and the available width, a tab, the key.
    while (!file.atEnd() && fits_.size() < MostKept) {
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n')) {
            bytes.chop(1);
        }
        const QString line = QString::fromUtf8(bytes);
        const qsizetype tab = line.indexOf('\t');
        const QStringList numbers = line.left(tab).split(' ');
        std::array<int, 3> values{};
        bool read = tab > 0 && numbers.size() == int(values.size());
        for (std::size_t i = 0; read && i < values.size(); ++i) {
            values[i] = numbers[qsizetype(i)].toInt(&read);
            read = read && values[i] > 0;
        }
        if (read && values[0] <= 100) {
            fits_.insert(line.mid(tab + 1), {values[0], values[1], values[2]});
        }
    }
}

std::optional<KeptFit> CaptionFitMemory::fitFor(const QString &key) {
    if (!read_) {
        read();
    }
    const auto found = fits_.constFind(key);
    return found == fits_.cend() ? std::nullopt : std::optional<KeptFit>(*found);
}

void CaptionFitMemory::remember(const QString &key, const KeptFit &fit) {
    if (fitFor(key) == fit) {
        return;
    }
    if (fits_.size() >= MostKept) {
        fits_.clear();
    }
    fits_.insert(key, fit);
    QDir().mkpath(QFileInfo(path_).path());
    QFile file(path_);
    // Losing the file costs only a search at the next start: failures are not reported.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (auto it = fits_.cbegin(); it != fits_.cend(); ++it) {
            file.write(QStringLiteral("%1 %2 %3\t")
                           .arg(it->stretch)
                           .arg(it->width)
                           .arg(it->available)
                           .toUtf8() +
                       it.key().toUtf8() + '\n');
        }
    }
}

} // namespace tinctara
