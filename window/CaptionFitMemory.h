#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace tinctara {

// A stretch an earlier start found for a caption that had to be narrowed, with what the caption
// measured in it: its width, and the width it had to fit.
struct KeptFit {
    int stretch;
    int width;
    int available;
    bool operator==(const KeptFit &) const = default;
};

// The fits earlier starts found, kept in a small file in the cache folder. Each stretch a search
// tries loads a font of its own, which costs start-up time and memory; a remembered answer needs
// only the font that is shown. A file that is missing, unreadable or garbled only means searching
// again.
class CaptionFitMemory {
public:
    // The file in the user's cache folder.
    CaptionFitMemory();
    explicit CaptionFitMemory(QString path);

    std::optional<KeptFit> fitFor(const QString &key);
    // Keeps the answer, and writes the file when it changed.
    void remember(const QString &key, const KeptFit &fit);

private:
    void read();

    QString path_;
    bool read_ = false;
    QHash<QString, KeptFit> fits_;
};

} // namespace tinctara
